/*
 * Names the rewards a video can be requested for; Character and CHARACTER are separate values, so
 * their case matters.
 */
#pragma once

/// What a rewarded video gives.
enum class RewardType {
    none,
    basicCoins,
    basicGem,
    basicBounus,
    basicRez,
    doubleCoins,
    houseUpgrade,
    DeathCoins,
    DailyGems,
    BasicChest,
    hoverboardFree,
    SpinWheel,
    ScoreBoost,
    SuperBoost,
    Character,
    MainMenuReward,
    EventToken,
    doubleDailyLogin,
    ADCHEST,
    DOUBLECHESTREWARD,
    FREEXP,
    CHARACTER,
};
