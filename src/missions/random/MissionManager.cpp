/*
 * Keeps two sets of rows over the same stored missions, one for the pause screen and one for the
 * menu, and moves progress and rewards between them and the profile. During a run AddProgress
 * feeds the pause rows, and a row that completes calls Bank. ApplyEndofRunRewards then stores
 * those rows and pays the bank, and ResetSingleRunProgress has to come after it. The menu rows
 * learn of changes by rereading the store in RefreshMenuObjects.
 */
#include "missions/random/MissionManager.h"

#include "missions/random/MissionTable.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "player/state/GameData.h"
#include "profile/PlayerData.h"

namespace {

constexpr int ScorePerTier = 10000;

}  // namespace

void MissionManager::Assemble(SceneObject& ingameList, SceneObject& menuList) {
    const Scenes::Assembly assembly;
    auto& manager = SceneObject::Create("MissionManager").Add<MissionManager>();
    for (int slot = 0; slot < MissionRecord::SlotCount; ++slot) {
        manager.ingameMissionObjects.emplace_back(&MissionObject::Assemble(ingameList, slot));
        manager.menuMissionObjects.emplace_back(&MissionObject::Assemble(menuList, slot));
    }
}

MissionRecord MissionManager::GetRandomMission() {
    static constexpr std::array<Reward, 2> RewardsByTier[MissionTable::TierCount] = {
        {{{25, 2}, {50, 3}}},
        {{{100, 5}, {150, 6}}},
        {{{200, 7}, {250, 8}}},
        {{{300, 9}, {350, 10}}},
    };
    Log::Info("Create new missions");
    // A best score of 25000 gives a cap of 2, so tiers 0 to 2 can come up; from 30000 on no tier
    // is held back. The loop below ends because the cap is at least 0 and the table has rows of
    // tier 0.
    const int tierCap = std::max(TruncateToInt(PlayerData::BestScore / ScorePerTier), 0);
    MissionTable::Row row;
    do {
        row = Random::Pick(MissionTable::missionArray());
    } while (row.tier > tierCap);
    const Reward& reward = Random::Pick(RewardsByTier[row.tier]);
    return {row.code, 0, row.target, reward.coins, reward.xp};
}

void MissionManager::CreationStep() {
    instance = this;
    for (MissionObject* mission : ingameMissionObjects) mission->GetDataFromSaved();
    // A pause stores the run so far, and the game may have been killed after it.
    ResetSingleRunProgress();
}

void MissionManager::AddProgress(MissionCode missionType, int progress) {
    for (MissionObject* mission : ingameMissionObjects) mission->AddProgress(missionType, progress);
}

void MissionManager::Bank(int coins, int xp) {
    // Added in 64 bits, since the sum of two ints could overflow before Saturate sees it.
    endofRunRewards = {Saturate(std::int64_t{endofRunRewards.coins} + coins),
                       Saturate(std::int64_t{endofRunRewards.xp} + xp)};
}

void MissionManager::ApplyEndofRunRewards() {
    for (MissionObject* mission : ingameMissionObjects) {
        mission->SaveProgress();
        mission->GetDataFromSaved();
    }
    RefreshMenuObjects();
    if (endofRunRewards.coins <= 0) return;
    // Emptying the bank while reading it keeps a second call from paying the same reward again.
    const Reward earned = std::exchange(endofRunRewards, {});
    PlayerData::Coins += earned.coins;
    PlayerData::currentXP += earned.xp;
}

void MissionManager::ResetSingleRunProgress() {
    for (MissionObject* mission : ingameMissionObjects) {
        mission->ResetProgress();
        mission->SaveProgress();
    }
    RefreshMenuObjects();
}

void MissionManager::RefreshMenuObjects() {
    for (MissionObject* mission : menuMissionObjects) mission->GetDataFromSaved();
}

void MissionManager::OnFocusChanged(bool hasFocus) {
    if (hasFocus) return RefreshMenuObjects();
    const GameState state = GameData::GameState;
    // A mission completed during the run is replaced in the store at once, while its menu row
    // still holds the old one. Saving the menu rows now would bring the old mission back.
    if (state == GameState::Playing || state == GameState::Pause || state == GameState::Death) return;
    for (const MissionObject* mission : menuMissionObjects) mission->SaveProgress();
}

void MissionManager::OnQuit() {
    // A completed mission has been replaced in the store already, so its reward must not go with the run.
    if (endofRunRewards.coins > 0) ApplyEndofRunRewards();
}
