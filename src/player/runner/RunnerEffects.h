#pragma once

#include "platform/core/Colour.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/SceneObject.h"

/// The runner's particle effects. They live with the scene, each on an object of its own that starts out hidden.
struct RunnerEffects {
    using Effect = Handle<ParticleSystem>;

    /// Rides on the model and carries the effects that go wherever it goes.
    Handle<SceneObject> particleHolder;
    Effect feetCloudParticle, speedLineParticles, HillSpeedParticlesObject;

    /// The glow of a running power-up; its particles are on its first child.
    Handle<SceneObject> PowerupParticles;
    Effect SmokeParticles, CoinParticles, DeathParticles, PunchParticles, GrindSparkParticles, PunchThroughLightning,
        TunnelBoostExplosion, StarExplosion, SplashParticleEffect, SlideParticles, StumbleParticles,
        speedBoostParticles;
    std::vector<Effect> SplashParticles;

    static RunnerEffects Assemble(SceneObject& parent);
    /// Moves the effects that keep a fixed offset from the runner.
    void Follow(Vec3 position) const;
    /// Hides the effects that would not end by themselves.
    void HideLasting() const;

    /// For an effect that lasts until it is hidden.
    static void Show(const Effect& effect, bool shown = true) { effect->Object().SetActive(shown); }
    /// For an effect that ends by itself: plays it from the start.
    static void Burst(const Effect& effect);
    static void BurstAt(const Effect& effect, Vec3 position);
};
