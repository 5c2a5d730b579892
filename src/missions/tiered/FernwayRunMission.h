#pragma once

#include <string>
#include <vector>

enum class FWMissionType {
    ChestsOpened,
    WatchVideoDifferentDays,
    OwnCharacters,
    OwnBoards,
    CollectPowerups,
    CompleteDailyWords,
    CompleteDailyWordsInRow,
    CollectCoinsFlying,
    CollectCoins,
    UseBoards,
    CollectCoinsCity,
    CollectPowerupsFuture,
    CollectCoinsWildWest,
    CollectCoinsArctic,
    CollectCoinsIslands,
    UseBoosts,
    VisitFutureCityWildWestInSingleRun,
    SpendTimeOnGrindRails,
};
enum class FWMissionReward { Coins, Gems, GoldBars };
enum class FWMissionLength { SingleRun, Total };

/// A goal in tiers, each with a reward that the player collects in turn.
struct FernwayRunMission {
    struct FWTierDetails {
        std::string Label;
        int Goal = 0;
        int CurrentProgession = 0;
        int RewardAmount = 0;
        FWMissionReward MissionReward = FWMissionReward::Coins;
        std::string MissionText;
        bool ReadyToClaim = false, NotificationSent = false, Claimed = false;
    };

    std::string MissionName;
    int MissionID = 0;
    FWMissionType MissionType = FWMissionType::ChestsOpened;
    FWMissionLength MissionLength = FWMissionLength::SingleRun;
    /// Equals the number of tiers once all are collected.
    int CurrentTier = 0;
    std::vector<FWTierDetails> MissionTiers;

    void Reset();
    /// Moves on to the next tier, with `GiveReward` paying this one. Does nothing past the last.
    void CollectReward(bool GiveReward);
    /// Flushes the store.
    void SaveMissionState() const;
    void LoadMissionState();
};
