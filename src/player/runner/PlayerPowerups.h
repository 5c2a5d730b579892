#pragma once

#include "platform/scene/SceneObject.h"

class HelmetController;
class JetpackController;
enum class PowerUpType;

/// Collects the power-up on the runner's cell, and runs the timers of the magnet, the two multipliers and the double
/// jump, which live in GameData. One is made for every run.
class PlayerPowerups {
public:
    bool CanDoubleJump = false;

    /// `glow` is shown while the magnet or a multiplier runs; its first child has the particles.
    void Start(HelmetController* helmet, JetpackController* jetpack, SceneObject& glow);
    void UpdatePowerUpCollisions(Vec3 position);
    void UpdatePowerups(float dT);

private:
    void Collect(PowerUpType type);
    void UpdateGlowingPowerups(float dT);
    void UpdateDoubleJump(float dT);

    Handle<HelmetController> helmetController;
    Handle<JetpackController> jetpackController;
    Handle<SceneObject> m_Glow;
};
