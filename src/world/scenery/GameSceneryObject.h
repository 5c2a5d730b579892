#pragma once

#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

class stCell;

/// A part of a cell's model that travels towards the runner, or across the track, while the runner crosses that cell.
class GameSceneryObject : public Component {
public:
    /// Set when the model is given to a cell.
    std::weak_ptr<stCell> CurrentCell;
    bool IsMoving = false;
    bool IsOnCrossroad = false;
    /// The share of the cell's length that it travels.
    float OffsetMultiplier = 1;
    Vec3 PositionOffset;
    /// Degrees a second about its own x axis.
    float Rotation = 0;
    std::string AnimationToPlayOnStart, AnimationToPlayOnActivate;

    /// From the cell's far end at 0 to its near end at 1.
    void UpdatePositionForTime(float time);

private:
    void StartStep() override;
    void FrameStep() override;
    void Play(const std::string& clip) const;
};
