#pragma once

#include "platform/scene/Component.h"
#include "world/obstacles/VKObstacleDefinition.h"

/// On an obstacle's root: how the runner falls over it and what it sounds like. The model sets the defaults, and a
/// tile may replace them for one placement.
class ObstacleOverride : public Component {
public:
    using AnimationType = VKObstacleDefinition::AnimationType;
    using HitSound = VKObstacleDefinition::HitSound;
    using IdleSound = VKObstacleDefinition::IdleSound;

    AnimationType animationToPlay = AnimationType::DEFAULT;
    AnimationType DefaultAnimationToPlay = AnimationType::DEFAULT;
    HitSound hitSoundToPlay = HitSound::DEFAULT;
    HitSound DefaultHitSoundToPlay = HitSound::DEFAULT;
    IdleSound idleSoundToPlay = IdleSound::DEFAULT;
    IdleSound DefaultIdleSoundToPlay = IdleSound::DEFAULT;

    void ResetAnimationToDefault() { animationToPlay = DefaultAnimationToPlay; }
    void ResetHitSoundToDefault() { hitSoundToPlay = DefaultHitSoundToPlay; }
    void ResetIdleSoundToDefault() { idleSoundToPlay = DefaultIdleSoundToPlay; }
};
