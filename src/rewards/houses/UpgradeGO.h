#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

class ClipPlayer;
class ParticleSystem;

/// The model of a house, whose parts are built up by one clip for each step.
class UpgradeGO : public Component {
public:
    struct Upgrades {
        std::string Label;
        Handle<ClipPlayer> Animator;
        /// Both by step.
        std::vector<std::string> Animations;
        std::vector<bool> CurrentlyActive;
        /// May be none.
        Handle<ParticleSystem> SmokeParticles;
    };

    std::vector<Upgrades> m_Upgrades;

    /// Shows the finished steps as finished.
    void RebuildHouse() const;
    /// Builds a step, behind a puff of smoke.
    void UpdateObject(int UpgradeNumber, int ObjectNumber, bool disableLastObject);
    Routine StartAnimShortly(int UpgradeNumber, int ObjectNumber);

    static void PlayAnimation(ClipPlayer& animation, const std::string& name);
    static void PlayAnimationFromLastFrame(ClipPlayer& animation, const std::string& name);

private:
    void StartStep() override { RebuildHouse(); }
};
