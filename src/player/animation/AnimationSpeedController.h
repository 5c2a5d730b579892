#pragma once

#include <vector>

#include "platform/scene/Component.h"

class AnimationSpeed;

/// Freezes the clips of every object with an AnimationSpeed during a pause, and slows them with the tutorial.
class AnimationSpeedController : public Component {
public:
    /// Each enters and removes itself.
    static inline std::vector<AnimationSpeed*> AnimationPauseList;

private:
    void FrameStep() override;

    bool paused = false;
    float currentSpeed = 1;
};
