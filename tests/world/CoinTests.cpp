/*
 * Checks the pool of coins and the arcs, lines and rings that are built from it. The manager keeps
 * coins in play and coins at rest in two lists, and cells point to those they were given, so a
 * coin has to move between the lists exactly once for each use. Generators take coins from the
 * pool and file them under a cell, whose release sends them back.
 */
#include "RunTest.h"
#include "profile/GameConstants.h"
#include "world/coins/CoinCheck.h"
#include "world/coins/CoinCircleGenerator.h"
#include "world/coins/GameCoinManager.h"

namespace {

using enum CoinCurveGenerator::JumpType;

// Launches the plain tile, which has no coins of its own, so a test starts with the full pool of
// 200 at rest.
class Coins : public RunTest {
protected:
    void SetUp() override { LaunchRepeating(); }

    static GameCoinManager& Pool() { return *GameCoinManager::GetInstance(); }

    /// The coins of an arc of length 10 from the origin.
    static std::vector<Vec3> Arc(int minCoins, int maxCoins, CoinCurveGenerator::JumpType type = STANDARD,
                                 bool fromCenter = false) {
        const auto cell = LooseCell("Tile");
        CoinCurveGenerator::GenerateCurve({}, 10, *cell, Pool(), minCoins, maxCoins, type, fromCenter, 1);
        // Positions are copied out first, because the release returns the coins to the pool, where
        // they may be placed anew.
        std::vector<Vec3> positions;
        for (const Coin* coin : cell->m_Coins) positions.push_back(coin->Position);
        cell->Release();
        return positions;
    }
};

TEST_F(Coins, ThePoolGrowsByOneWhenItRunsDryAndRefusesACoinTwice) {
    for (int i = 0; i < 200; ++i) Pool().SpawnCoin({});
    // The 201st coin is made on demand. Its height is not a number, which is replaced by 100000 so
    // that it cannot spread into later sums.
    Coin* extra = Pool().SpawnCoin({0, std::nanf(""), 0});
    EXPECT_EQ(Pool().Coins.size(), 201u);
    EXPECT_EQ(extra->Position, Vec3(0, 100000, 0));
    EXPECT_EQ(Pool().Coins[1]->rotationOffset, 20);

    Pool().DestroyCoin(extra);
    // Listing a coin twice would hand it to two places at once. The second call logs and leaves
    // the list at one entry.
    Pool().DestroyCoin(extra);
    EXPECT_EQ(Pool().InactiveCoins.size(), 1u);
    EXPECT_EQ(CountLogged("Inactive coins already has this coin!"), 1);
}

TEST_F(Coins, ACoinLooksDoubledExactlyWhenItIsPlacedUnderTheMultiplier) {
    while (!Pool().InactiveCoins.empty()) Pool().SpawnCoin({});
    GameData::CoinMultiplier = 2;
    Coin* coin = Pool().SpawnCoin({});
    const CoinCheck& look = *coin->Object().Get<CoinCheck>();
    EXPECT_TRUE(look.Coin2->IsActiveSelf());
    EXPECT_TRUE(IsAt(look.Coin2->LocalPosition() - look.Coin1->LocalPosition(), {0.5f, 0, 0}));

    // The pool was emptied before, so this coin is the sole one at rest and the next spawn must
    // return it. Its double look has to be undone then.
    Pool().DestroyCoin(coin);
    GameData::CoinMultiplier = 1;
    ASSERT_EQ(Pool().SpawnCoin({}), coin);
    EXPECT_FALSE(look.Coin2->IsActiveSelf());
    EXPECT_EQ(look.Coin1->LocalPosition(), Vec3(0));
}

TEST_F(Coins, AnArcHoldsMoreCoinsTheFasterTheRun) {
    // The counts fit a line from 6 at speed 0.375 to 10 at 0.6, rounded and carried on beyond: 0.7
    // gives 6 + 4 × 0.325 / 0.225 = 11.8, so 12.
    for (const auto& [speed, coins] : {std::pair(0.375f, 6u), {0.5f, 8u}, {0.6f, 10u}, {0.7f, 12u}}) {
        GameData::PlayerRunSpeed = speed;
        EXPECT_EQ(Arc(6, 10).size(), coins) << speed;
    }
    // Huge bounds must not overflow: an arc stops at 200 coins, and a maximum far below the
    // minimum gives none.
    EXPECT_EQ(Arc(INT32_MAX, INT32_MAX).size(), 200u);
    EXPECT_EQ(Arc(INT32_MAX, INT32_MIN).size(), 0u);
    // Equal speeds leave no range to divide by, and the minimum count applies.
    GameConstants::MaxSpeed = GameConstants::MinSpeed;
    EXPECT_EQ(Arc(6, 100).size(), 6u);
}

TEST_F(Coins, ArcsFollowTheirJump) {
    // Counted from the centre, a length of 10 runs from -5 to 5.
    const auto jump = Arc(3, 3, STANDARD, true);
    EXPECT_TRUE(IsAt(jump.at(0), {0, 0, -5}));
    EXPECT_TRUE(IsAt(jump.at(2), {0, 0, 5}));
    const auto spring = Arc(3, 3, SPRING);
    EXPECT_TRUE(IsAt(spring.at(0), {0, 2.544f, 5}, 0.06f));
    EXPECT_TRUE(IsAt(spring.at(1), {0, 3.975f, 12.5f}, 0.1f));
    // A single coin sits where the middle one of three does, at the top, and not at the start.
    EXPECT_TRUE(IsAt(Arc(1, 1, SPRING).at(0), spring[1]));
}

TEST_F(Coins, AFlyingLineIsFiledTwoCellsOnExceptAheadOfATunnel) {
    GameData::PlayerCurrentCell = Run().m_cells[0];
    CoinCurveGenerator::GenerateCurve({0, 5, 60}, Cell(0), Pool(), 2);
    ASSERT_EQ(Cell(2).m_FlyingCoins.size(), 2u);
    EXPECT_TRUE(IsAt(Cell(2).m_FlyingCoins[1]->Position, {0, 5, 62.5f}));

    Cell(2).cellSubTheme = enCellSubTheme::Tunnel;
    // Cell 2 is a tunnel now, so this line must not be filed there.
    CoinCurveGenerator::GenerateCurve({0, 5, 70}, Cell(0), Pool(), 2);
    GameData::PlayerPosition.z = 0;
    // Within 61 of the runner lies just the coin at 60, which goes, while the one at 62.5 stays.
    // Coins of the second line, from 70 on, would have stayed too and raised the count.
    Cell(2).RemoveObstaclesIfNear(61);
    EXPECT_EQ(Cell(2).m_FlyingCoins.size(), 1u);
}

TEST_F(Coins, ARingOpensAndPaysEachOfItsCoinsOnce) {
    StartRun();
    stCell& cell = *GameData::PlayerCurrentCell->GetNextCell();
    CoinCircleGenerator& ring = *cell.m_CoinCircles.emplace_back(std::make_shared<CoinCircleGenerator>());
    const Vec3 centre = cell.CellPosition + Vec3(0, 3, 0);
    ring.OnStart(cell, Pool(), 12, centre);
    // The ring takes time to open; by now its coins stand half a unit from the centre.
    RunSeconds(0.7f);
    for (const Coin* coin : cell.m_Coins) EXPECT_NEAR(glm::distance(coin->Position, centre), 0.5f, 0.06f);

    ring.CollectAllCoins(Pool());
    // Payment comes with a delay: nothing after 0.45 seconds, all twelve after 0.95.
    RunSeconds(0.45f);
    EXPECT_EQ(GameData::CoinsCollectedOnRun, 0);
    RunSeconds(0.5f);
    EXPECT_EQ(GameData::CoinsCollectedOnRun, 12);
    EXPECT_TRUE(cell.m_Coins.empty());

    RunSeconds(10);  // The ring's holder goes with the cell, and must not take the pool's coins along.
    EXPECT_EQ(std::ranges::count(Pool().InactiveCoins, nullptr), 0);
    EXPECT_EQ(Pool().InactiveCoins.size(), 200u);
}

}  // namespace
