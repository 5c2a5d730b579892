#pragma once

#include <vector>

#include "platform/animation/ClipPlayer.h"
#include "platform/core/Math.h"
#include "world/obstacles/VKObstacleType.h"

/// An obstacle of a tile: what it is, where it stands, and the path it follows.
struct VKObstacleDefinition {
    enum class AnimationType { HIT_LARGE, HIT_MOVING, HIT_DUCK, HIT_JUMP, DEFAULT, HIT_BANANA, SWIM };
    enum class HitSound { DEFAULT, HIT_BUS, HIT_WOOD, HIT_SIGN };
    enum class IdleSound { DEFAULT, BUS_STATIONARY, BUS_MOVING };

    VKObstacleType Type = VKObstacleType::AVOID1;
    /// Relative to the cell's centre; the first places the obstacle.
    std::vector<Vec3> PositionNodes;
    std::vector<Vec3> RotationNodes;
    WrapMode NodeWrapMode = WrapMode::Once;
    float MovementSpeed = 0;
    float RotationSpeed = 0;
    /// How near the runner must be, along z, for the obstacle to move and to turn.
    float MovementActivationDistance = 0;
    float RotationActivationDistance = 0;
    /// Coins that travel with the obstacle, as offsets from it.
    std::vector<Vec3> CoinLocations;

    /// DEFAULT leaves the choice to the model.
    AnimationType animationToPlay = AnimationType::DEFAULT;
    HitSound hitSoundToPlay = HitSound::DEFAULT;
    IdleSound idleSoundToPlay = IdleSound::DEFAULT;
};
