#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

/// Slides the texture of its object's mesh along v.
class ScrollTexture : public Component {
public:
    float scrollSpeed = 50;
    float offset = 0;

private:
    void FrameStep() override;
};

/// Slides the textures of all the water planes in its model in step.
class WaterGroup : public Component {
public:
    float waveSpeed = 0;
    Vec2 waveDirection;
    /// What the planes are called.
    std::string nameToFind;
    std::vector<Handle<SceneObject>> waterWavePlains;

private:
    void StartStep() override;
    void LateStep() override;
    void FindPlanes(SceneObject& object);
};

/// Shows one of several objects at a time, in turn.
class FlashSprite : public Component {
public:
    std::vector<Handle<SceneObject>> ButtonsToFlashBetween;
    float TimeBetweenFlashes = 0.5f;

private:
    void StartStep() override;
    void FrameStep() override;
    void ShowCurrentFrame() const;

    float timeSinceFlash = 0;
    size_t currentFrame = 0;
};
