/*
 * Lays small courses, lets the runner cross them and compares what was gathered with the totals in
 * GameData and PlayerData. The tests set things down relative to the next cell after Lay and stop
 * the run just beyond them. Totals carry on when a second course is laid in the same test, so a
 * later expectation includes what the earlier course gave.
 */
#include "player/RunnerTest.h"
#include "player/props/HelmetController.h"
#include "player/props/JetpackController.h"
#include "rewards/wordhunt/DailyTaskManager.h"
#include "world/coins/CoinCircleGenerator.h"
#include "world/coins/GameCoinManager.h"
#include "world/pickups/ShoppingItem.h"

using Pickups = RunnerTest;

TEST_F(Pickups, OnlyCoinsWithinReachAreCollected) {
    // Four coins lie before z 0 and only 2 count there: the one at height 1.2 and the one in the
    // side lane are out of reach. Of the two high coins by the ramp, just one is added.
    Lay({{RAMP3, 0, 10}}, {{0, 0, -12}, {0, 0.9f, -9}, {0, 1.2f, -6}, {Lane, 0.5f, -3}, {0, 1.3f, 13}, {0, 2.3f, 16}});
    RunTo(0);
    EXPECT_EQ(GameData::CoinsCollectedOnRun, 2);
    RunTo(19);
    EXPECT_EQ(GameData::CoinsCollectedOnRun, 3);
}

TEST_F(Pickups, TheMagnetDrawsCoinsFromOtherLanesUntilItRunsOut) {
    PickUp(PowerUpType::Magnet);
    EXPECT_NEAR(GameData::MagnetTimeRemaining, 10, 0.1f);
    EXPECT_TRUE(Runner().helmetController->IsMagnetActive());
    // The pickup must also leave the cell, or it could be taken again.
    EXPECT_TRUE(GameData::PlayerCurrentCell->PowerUps.empty());
    const std::vector<Vec3> aside = {{Lane, 0.5f, -5}, {-Lane, 3, 0}, {Lane, 0.5f, 5}};
    Lay({}, aside);
    RunTo(15);
    EXPECT_EQ(GameData::CoinsCollectedOnRun, 3);

    // The run above has already used part of the ten seconds, so seven more outlast the magnet.
    // The same three coins then add nothing and the count stays at 3.
    RunSeconds(7);
    EXPECT_FALSE(Runner().helmetController->IsMagnetActive());
    Lay({}, aside);
    RunTo(15);
    EXPECT_EQ(GameData::CoinsCollectedOnRun, 3);
}

TEST_F(Pickups, TheMultipliersLastUntilTheLastTimerHasRunOut) {
    PickUp(PowerUpType::CoinMultiplier);
    Lay({}, {{0, 0.5f, 0}});
    RunTo(2);
    EXPECT_EQ(GameData::CoinsCollectedOnRun, 2);

    PickUp(PowerUpType::ScoreMultiplier);
    // Only the difference is checked because running earns score too. With a profile multiplier of
    // 1 and a pickup of 2, 10 points become 10 * (1 + 2) = 30.
    const float score = GameData::ScoreThisRun;
    GameData::AddScoreToRun(10);
    EXPECT_NEAR(GameData::ScoreThisRun - score, 30, 0.01f);
    // The score multiplier was picked up later, so its timer still runs when the coin timer ends.
    // Both multipliers hold until that one is over as well, and then fall back to 1 together.
    ASSERT_TRUE(RunUntil([] { return GameData::CoinMultiplierTimeRemaining <= 0; }));
    RunFrames(2);
    EXPECT_EQ(GameData::CoinMultiplier, 2);
    RunSeconds(6);
    EXPECT_EQ(GameData::CoinMultiplier, 1);
    EXPECT_EQ(GameData::PickupMultipier, 1);
}

TEST_F(Pickups, TheJetpackGivesOneMoreJumpInTheAir) {
    // Swipes up three times, 0.15 seconds apart, so the later swipes come while the runner is in
    // the air. The result is the highest point over the next 25 units, about 1.8 with the jetpack
    // and below 1.1 without it.
    const auto peakOfThreeSwipes = [&] {
        Lay({});
        for (int swipe = 0; swipe < 3; ++swipe) {
            Go(Direction::Up);
            RunSeconds(0.15f);
        }
        return PeakUntil(Place().z + 25);
    };
    PickUp(PowerUpType::DoubleJump);
    EXPECT_TRUE(Runner().jetpackController->IsActive());
    EXPECT_NEAR(peakOfThreeSwipes(), 1.8f, 0.1f);
    RunSeconds(9);
    EXPECT_FALSE(Runner().jetpackController->IsActive());
    EXPECT_LT(peakOfThreeSwipes(), 1.1f);
}

TEST_F(Pickups, ACoinRingClosesAndPaysEveryCoin) {
    Lay({});
    stCell& cell = *GameData::PlayerCurrentCell->GetNextCell();
    // The copied shared pointer keeps the ring readable after the run, even if its cell lets go of
    // it.
    const auto ring = cell.m_CoinCircles.emplace_back(std::make_shared<CoinCircleGenerator>());
    ring->OnStart(cell, *World().m_CoinManager, 12, cell.CellPosition + Vec3(0, 0.6f, 0));
    RunTo(15);
    EXPECT_TRUE(ring->collected);
    EXPECT_EQ(GameData::CoinsCollectedOnRun, 12);
}

TEST_F(Pickups, AShoppingItemIsCountedAndAMissedOneIsCleared) {
    // The first item lies in the runner's lane and is counted. The second lies one lane aside, so
    // the count stays at 1, yet the list must be empty both times.
    for (const float x : {0.0f, Lane}) {
        Lay({});
        stCell& cell = *GameData::PlayerCurrentCell->GetNextCell();
        auto& item =
            World().shoppingListTemplate.Instantiate(cell.CellPosition + Vec3(x, 0.5f, 0)).GetOrAdd<ShoppingItem>();
        item.SetType(csVeskRun::SHOPPINGITEMTYPE::PIZZA);
        World().activeShoppingItems.emplace_back(&item);
        RunTo(4);
        EXPECT_EQ(PlayerData::GetShoppingItem(2), 1);
        EXPECT_TRUE(World().activeShoppingItems.empty());
    }
}

TEST_F(Pickups, TheTenthChestCardStartsTheCountAgain) {
    // Two cards follow from here: the first makes 9, and the second would make 10 but brings the
    // count back to 0.
    PlayerData::CurrentChestCards = 8;
    Lay({});
    for (const float z : {0.0f, 5.0f}) {
        SceneObject& card = SceneObject::Create("Card");
        card.SetPosition(GameData::PlayerCurrentCell->GetNextCell()->CellPosition + Vec3(0, 0.5f, z));
        Runner().TutorialCards.emplace_back(&card);
    }
    RunTo(3);
    EXPECT_EQ(PlayerData::CurrentChestCards, 9);
    RunTo(8);
    EXPECT_EQ(PlayerData::CurrentChestCards, 0);
}

TEST_F(Pickups, ALetterIsAwardedOnceAndOnlyInItsOwnLane) {
    DailyTaskManager& hunt = *DailyTaskManager::Manager;
    // Each pair holds the letter's sideways position and the index expected afterwards: 1 after a
    // catch, still 1 after a miss, 2 after the next catch.
    for (const auto& [x, letters] : {std::pair(0.0f, 1), {Lane, 1}, {0.0f, 2}}) {
        Lay({});
        stCell& cell = *GameData::PlayerCurrentCell->GetNextCell();
        hunt.SpawnLetter(cell, cell.CellPosition + Vec3(x, 0.5f, 0));
        ASSERT_TRUE(Runner().thisDailyLetter);
        RunTo(90);
        EXPECT_EQ(hunt.GetCurrentLetterIndex(), letters);
    }
}
