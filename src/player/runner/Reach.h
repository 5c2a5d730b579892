#pragma once

#include "world/pickups/PowerUpObject.h"

/// Pickups are tested against boxes around the runner's feet, given as half sizes, and not by rays.
namespace Reach {

inline const Vec3 Coins{1}, Magnet{10}, PowerUps{1, 1, 2}, CoinRings{0.45f, 0.65f, 1.8f};
inline const Vec3 ChestCards{0.05f, 1, 0.25f}, ShoppingItems{0.05f, 2, 1}, EventTokens{0.05f, 1, 1};

inline bool IsWithin(Vec3 runner, Vec3 item, Vec3 reach) {
    return glm::all(glm::lessThanEqual(glm::abs(runner - item), reach));
}

/// False for one that has lost its model.
inline bool Touches(Vec3 runner, const PowerUpObject& powerUp) {
    return powerUp.mesh && powerUp.mesh->m_CachedTransform &&
           IsWithin(runner, powerUp.mesh->transform().Position(), PowerUps);
}

}  // namespace Reach
