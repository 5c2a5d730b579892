#pragma once

#include <vector>

#include "missions/random/MissionObject.h"

/// The player's three random missions. A run advances the rows of the pause screen; what they earn is banked and paid
/// when the run ends.
class MissionManager : public Component {
public:
    static inline Handle<MissionManager> instance;

    /// Fills the lists of the pause screen and the missions screen with their rows.
    static void Assemble(SceneObject& ingameList, SceneObject& menuList);
    /// Harder missions come up as the best score rises.
    static MissionRecord GetRandomMission();

    std::vector<Handle<MissionObject>> ingameMissionObjects;
    std::vector<Handle<MissionObject>> menuMissionObjects;

    void AddProgress(MissionCode missionType, int progress);
    void Bank(int coins, int xp);
    /// Stores the run's progress and pays the bank.
    void ApplyEndofRunRewards();
    /// Drops and stores what counts for a single run only; follows the above however the run has ended.
    void ResetSingleRunProgress();

private:
    struct Reward {
        int coins = 0, xp = 0;
    };

    void CreationStep() override;
    void OnFocusChanged(bool hasFocus) override;
    void OnQuit() override;

    void RefreshMenuObjects();

    Reward endofRunRewards;
};
