/*
 * Checks the arithmetic on a run's score and coins, and that the Christmas answer is kept once it
 * has been given.
 */
#include "player/state/GameData.h"
#include "profile/PlayerData.h"
#include "support/EngineTest.h"

using RunTotals = EngineTest;

TEST_F(RunTotals, ScoreIsMultipliedByTheProfileThePickupAndTheBoost) {
    struct Case {
        int profile, pickup, inner;
        bool boost;
        float factor;
    };
    // One point is added after a reset, so the score equals the factor itself. Without the boost
    // the factor is profile plus pickup: 1 + 2 = 3. The last case goes beyond the range of int, so
    // the sum must not be done in 32-bit integers.
    for (const Case& c :
         {Case{1, 1, 0, false, 2}, Case{1, 2, 0, false, 3}, Case{3, 1, 0, true, 16}, Case{2, 2, 12, true, 50},
          Case{INT32_MAX, 2, 1, true, 2.0f * static_cast<float>(INT32_MAX)}}) {
        GameData::ResetData();
        PlayerData::ScoreMultiplier = c.profile;
        GameData::PickupMultipier = c.pickup;
        GameData::SetScoreMultiplier(c.inner);
        GameData::IsScoreBoosting = c.boost;
        GameData::AddScoreToRun(1);
        EXPECT_FLOAT_EQ(GameData::ScoreThisRun, c.factor);
    }
}

TEST_F(RunTotals, TheCoinDoublerAndTheMultiplierStack) {
    PlayerData::CoinDoubler = 1;
    GameData::ResetData();
    GameData::CoinMultiplier = 2;
    // One coin is doubled by the profile and again by the multiplier, which makes 4.
    GameData::AddCoinsToRun(1);
    EXPECT_EQ(GameData::CoinsCollectedOnRun, 4);
}

TEST_F(RunTotals, ChristmasGoesByTheDateOfTheFirstQuestion) {
    Clock::Replace({2016, 12, 25, 12});
    EXPECT_EQ(GameData::DaysRemainOfChristmas(), 10);
    // February still counts as Christmas because the first question was asked on 25 December.
    Clock::Replace({2017, 2, 1});
    EXPECT_TRUE(GameData::ChristmasTime());
}
