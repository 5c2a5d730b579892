/*
 * Steps a tiered mission through its rewards and remembers how far the player has come. Only the
 * current tier goes to the store; progress and claim flags live in memory.
 */
#include "missions/tiered/FernwayRunMission.h"

#include "platform/net/Analytics.h"
#include "player/audio/GameAudioController.h"
#include "player/state/GameData.h"
#include "profile/PlayerData.h"

namespace {

// Mission 7 is kept under "7CurrentTier", so two missions must not share an id.
Saved<int> StoredTier(int missionId) {
    return {fmt::format("{}CurrentTier", missionId)};
}

void Pay(FWMissionReward reward, int amount) {
    switch (reward) {
        case FWMissionReward::GoldBars:
            // Sets both copies to the same sum, worked out in 64 bits so that it can't wrap.
            PlayerData::CurrencyThree = GameData::CurrencyThree =
                Saturate(std::int64_t{GameData::CurrencyThree} + amount);
            return Analytics::LogEarn("keys", amount);
        case FWMissionReward::Gems: PlayerData::Gems += amount; return Analytics::LogEarn("gems", amount);
        case FWMissionReward::Coins: PlayerData::Coins += amount; return Analytics::LogEarn("coins", amount);
    }
}

}  // namespace

void FernwayRunMission::Reset() {
    CurrentTier = 0;
    for (FWTierDetails& tier : MissionTiers) {
        tier.CurrentProgession = 0;
        tier.ReadyToClaim = tier.Claimed = false;
    }
}

void FernwayRunMission::CollectReward(bool GiveReward) {
    if (CurrentTier < 0 || CurrentTier >= std::ssize(MissionTiers)) return;
    // Moves on before the test below, so a call without a reward passes over the tier and leaves
    // its flags alone.
    FWTierDetails& tier = MissionTiers[CurrentTier++];
    if (!GiveReward) return;
    GameAudioController::PlayPowerupPickup();
    tier.ReadyToClaim = false;
    tier.Claimed = true;
    Pay(tier.MissionReward, tier.RewardAmount);
    Analytics::LogEvent("award_collected");
}

void FernwayRunMission::SaveMissionState() const {
    StoredTier(MissionID) = CurrentTier;
    PlayerData::SaveAll();
}

void FernwayRunMission::LoadMissionState() {
    // The size itself is allowed, meaning that all tiers are collected. The tiers must be filled
    // in first, or the result is 0.
    CurrentTier = std::clamp(StoredTier(MissionID).Get(), 0, static_cast<int>(MissionTiers.size()));
}
