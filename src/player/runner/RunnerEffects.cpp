/*
 * Builds the runner's particle effects as hidden scene objects and later places, shows, hides or
 * restarts them. Those under particleHolder move with it, so Follow leaves them alone and sets
 * positions only for some of the loose ones. Assemble must have filled the handles before the
 * other methods use them.
 */
#include "player/runner/RunnerEffects.h"

#include "platform/scene/Scenes.h"

namespace {

// The object is hidden before it gets its particle system, so nothing shows until Show or Burst.
// The result is a plain pointer that doesn't own the effect.
ParticleSystem* AddEffect(const std::string& name, SceneObject& parent) {
    SceneObject& object = SceneObject::Create(name, &parent);
    object.SetActive(false);
    return &object.Add<ParticleSystem>(name);
}

}  // namespace

RunnerEffects RunnerEffects::Assemble(SceneObject& parent) {
    const Scenes::Assembly assembly;
    SceneObject& holder = SceneObject::Create("particleHolder", &parent);
    SceneObject& loose = SceneObject::Create("Effects", &parent);
    SceneObject& glow = SceneObject::Create("PowerupGlow", &loose);
    glow.SetActive(false);
    // The child is switched on under its hidden parent, so turning the glow itself on or off is
    // enough. It must stay the first child, where the power-up code looks for the particles to
    // colour.
    Show(AddEffect("PowerupParticles", glow));
    // Designated initialisers must keep the order in which the struct declares its fields, so a
    // new effect goes in the same place in both.
    return {
        .particleHolder = &holder,
        .feetCloudParticle = AddEffect("feetCloudParticle", holder),
        .speedLineParticles = AddEffect("speedLineParticles", holder),
        .HillSpeedParticlesObject = AddEffect("HillSpeedParticlesObject", holder),
        .PowerupParticles = &glow,
        .SmokeParticles = AddEffect("SmokeParticles", loose),
        .CoinParticles = AddEffect("CoinParticles", loose),
        .DeathParticles = AddEffect("DeathParticles", loose),
        .PunchParticles = AddEffect("PunchParticles", loose),
        .GrindSparkParticles = AddEffect("GrindSparkParticles", loose),
        .PunchThroughLightning = AddEffect("PunchThroughLightning", loose),
        .TunnelBoostExplosion = AddEffect("TunnelBoostExplosion", loose),
        .StarExplosion = AddEffect("StarExplosion", loose),
        .SplashParticleEffect = AddEffect("SplashParticleEffect", loose),
        .SlideParticles = AddEffect("SlideParticles", loose),
        .StumbleParticles = AddEffect("StumbleParticles", loose),
        .speedBoostParticles = AddEffect("speedBoostParticles", loose),
        .SplashParticles = {AddEffect("SplashParticles", loose)},
    };
}

void RunnerEffects::Follow(Vec3 position) const {
    // Offsets are added to the runner's position without any rotation: at (0, 0, 10) the glow sits
    // at (0, 0.5, 9.5) and the tunnel explosion at (0, 1.5, 11.5).
    const Vec3 chest = position + Vec3(0, 0.5f, 0);
    PowerupParticles->SetPosition(chest + Vec3(0, 0, -0.5f));
    PunchThroughLightning->Object().SetPosition(chest);
    StarExplosion->Object().SetPosition(chest);
    speedBoostParticles->Object().SetPosition(chest);
    CoinParticles->Object().SetPosition(chest);
    StumbleParticles->Object().SetPosition(chest + Axis::Forward);
    SplashParticleEffect->Object().SetPosition(position);
    SlideParticles->Object().SetPosition(position + Vec3(0, 0.1f, 0));
    TunnelBoostExplosion->Object().SetPosition(position + Vec3(0, 1.5f, 1.5f));
}

void RunnerEffects::HideLasting() const {
    PowerupParticles->SetActive(false);
    // A new effect that runs until it is hidden has to be added to this list, or it will outlast
    // this call.
    for (const Effect& effect : {speedLineParticles, speedBoostParticles, HillSpeedParticlesObject, GrindSparkParticles,
                                 PunchThroughLightning, SlideParticles}) {
        Show(effect, false);
    }
}

void RunnerEffects::Burst(const Effect& effect) {
    // Shown first because effects start out hidden. The object stays active afterwards, so it is
    // the restart that makes a second burst play.
    Show(effect);
    effect->Restart();
}

void RunnerEffects::BurstAt(const Effect& effect, Vec3 position) {
    // Moved before the restart, so that the burst begins at the new place.
    effect->Object().SetPosition(position);
    Burst(effect);
}
