/*
 * Keeps flags for the steps of each part of a house model and plays the clips that belong to them.
 * RebuildHouse puts flagged steps straight into their final pose, while UpdateObject flags a new
 * step and starts a routine that shows smoke, waits and then plays the clip.
 */
#include "rewards/houses/UpgradeGO.h"

#include "menus/stack/NMenuManager.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/SceneObject.h"

void UpgradeGO::RebuildHouse() const {
    for (const Upgrades& upgrade : m_Upgrades) {
        // A flag without a clip, or a clip without a flag, is passed over.
        for (size_t step = 0; step < std::min(upgrade.CurrentlyActive.size(), upgrade.Animations.size()); ++step) {
            if (upgrade.CurrentlyActive[step]) PlayAnimationFromLastFrame(*upgrade.Animator, upgrade.Animations[step]);
        }
    }
}

void UpgradeGO::UpdateObject(int UpgradeNumber, int ObjectNumber, bool) {
    std::vector<bool>& steps = m_Upgrades.at(UpgradeNumber).CurrentlyActive;
    steps.at(ObjectNumber) = true;
    if (ObjectNumber > 0) steps[ObjectNumber - 1] = false;
    StartRoutine(StartAnimShortly(UpgradeNumber, ObjectNumber));
}

Routine UpgradeGO::StartAnimShortly(int UpgradeNumber, int ObjectNumber) {
    // A copy, because m_Upgrades may change during the wait and a reference could then dangle.
    const Upgrades upgrade = m_Upgrades.at(UpgradeNumber);
    if (ObjectNumber > 0 && upgrade.SmokeParticles) {
        upgrade.SmokeParticles->Object().SetActive(true);
        upgrade.SmokeParticles->Restart();
    } else {
        NMenuManager::Manager->PlayCameraSmoke();
    }
    // The wait depends on the step alone: a later step without its own smoke uses the camera's and
    // still waits 2 seconds.
    co_await Seconds(ObjectNumber > 0 ? 2 : 1);
    PlayAnimation(*upgrade.Animator, upgrade.Animations.at(ObjectNumber));
}

void UpgradeGO::PlayAnimation(ClipPlayer& animation, const std::string& name) {
    animation.Stop();
    animation.Play(name);
}

void UpgradeGO::PlayAnimationFromLastFrame(ClipPlayer& animation, const std::string& name) {
    // Starting at the clip's end shows the finished pose without the movement. The state is
    // touched only if the clip could be played.
    if (animation.Play(name)) animation.State(name)->time = animation.State(name)->length;
}
