/*
 * Checks what is put on a cell besides its track, namely power-ups, letters, shopping items and
 * portals, and that it goes when the cell does. Most tests set the timers or unlocks that the
 * run's Create methods read, then call these methods on loose cells outside the chain, so no
 * runner or frame gets in between. Releasing the cell afterwards has to clear both the objects and
 * the run's references to them. The last test plays a whole passage through a portal instead.
 */
#include <set>

#include "RunTest.h"
#include "platform/net/RemoteConfig.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scenes.h"
#include "profile/PlayerData.h"
#include "rewards/wordhunt/DailyTaskManager.h"
#include "world/environments/FernwayRunEnvironment.h"
#include "world/pickups/PortalClass.h"
#include "world/pickups/PowerUpObject.h"
#include "world/pickups/ShoppingItem.h"

namespace {

// Fills loose cells under a chosen waiting time and tells whether the run's one portal is visible.
class CellContent : public RunTest {
protected:
    /// The power-ups of so many cells, each filled this long after the last power-up.
    static std::vector<PowerUpType> Placed(const std::string& tile, float secondsSinceLast, int cells) {
        std::vector<PowerUpType> types;
        for (int i = 0; i < cells; ++i) {
            // Filling a cell can reset this timer, so it is set again for each cell. That makes
            // the cells independent trials.
            Run().timeSincePowerupSpawned = secondsSinceLast;
            const auto cell = LooseCell(tile);
            Run().CreatePowerups(*cell);
            for (const auto& powerUp : cell->PowerUps) types.push_back(powerUp->type);
            // Released after the types are copied, so that a letter on this cell does not stand in
            // the way of one on the next.
            cell->Release();
        }
        return types;
    }

    static bool PortalShows() { return Run().portal->Object().IsActiveInHierarchy(); }
};

TEST_F(CellContent, PowerUpsArePacedByTimeAndChance) {
    AddTile("Sure", R"("Powerups": [{"type": "Magnet", "chance": 100, "UseGlobalChance": false}])");
    AddTile("Hopeless", R"("Powerups": [{"type": "Magnet", "chance": -1, "UseGlobalChance": false}])");
    LaunchRepeating(R"("Powerups": [{"type": "Magnet"}])");

    // At 9 seconds even a chance of 100 places nothing, and just above it the chance counts.
    // Beyond 25 seconds a power-up comes whatever the chance, even at -1.
    EXPECT_EQ(Placed("Sure", 9, 20).size(), 0u);
    EXPECT_EQ(Placed("Sure", 9.1f, 20).size(), 20u);
    EXPECT_EQ(Placed("Hopeless", 25, 20).size(), 0u);
    EXPECT_EQ(Placed("Hopeless", 26, 20).size(), 20u);
    GameData::PlayerRunSpeed = 0.5f;
    // A roll of 0 to 30 wins, which is 31 in 100, hence 620 of 2000. The standard deviation is
    // about 21, so a margin of 70 leaves more than three of them.
    EXPECT_NEAR(Placed("Tile", 10, 2000).size(), 620, 70);  // 15 / 0.5 against a roll of 0 to 99.

    // A global chance of zero overrules even the long wait, and the timer still starts again from
    // zero.
    RemoteConfig::Activate(Json::Object({{"GlobalPowerupChance", 0}}));
    EXPECT_EQ(Placed("Sure", 26, 20).size(), 0u);
    EXPECT_EQ(Run().timeSincePowerupSpawned, 0);
}

TEST_F(CellContent, ARandomSlotPlacesOnlyALetterDrawnForIt) {
    LaunchRepeating(R"("Powerups": [{"type": "Random"}])");
    EXPECT_EQ(Placed("Tile", 26, 20), std::vector<PowerUpType>());

    using enum PowerUpType;
    Run().randomPowerupsForSpawn = {Magnet, DailyTaskLetter};
    const auto types = Placed("Tile", 26, 60);
    // With two types to draw from, about 30 of 60 slots should draw the letter. A drawn Magnet
    // leaves its slot empty.
    EXPECT_GT(types.size(), 10u);
    EXPECT_EQ(std::set(types.begin(), types.end()), std::set{DailyTaskLetter});
    // One letter may be out at a time. Its presence alone blocks the next, so it needs no model
    // here.
    Runner().thisDailyLetter = std::make_shared<PowerUpObject>(nullptr, DailyTaskLetter);
    EXPECT_EQ(Placed("Tile", 26, 20), std::vector<PowerUpType>());
}

TEST_F(CellContent, ClearingACellLetsGoOfItsLetter) {
    LaunchRepeating();
    const auto letter = std::make_shared<PowerUpObject>(PoolingManager::Create(Run().PowerupTemplates.DailyTaskLetter),
                                                        PowerUpType::DailyTaskLetter);
    // The test keeps its own pointer to the letter, so its mesh can still be looked at after the
    // cell has dropped it.
    Cell(1).PowerUps = {letter};
    Runner().thisDailyLetter = letter;
    Cell(1).RemoveObstacles();
    EXPECT_FALSE(Runner().thisDailyLetter);
    EXPECT_FALSE(letter->mesh);
    EXPECT_TRUE(Cell(1).PowerUps.empty());
}

TEST_F(CellContent, AShoppingItemTakesTheLastCoinsPlaceAndGoesWithItsCell) {
    LaunchRepeating(R"("CoinLocations": ["0,0,1", "0,0,2", "1.5,0,3"])");
    const auto cell = LooseCell("Tile");
    // A timer at its maximum makes the item due with the next coins.
    Run().shoppingSpawnTime = Run().shoppingSpawnMax;
    Run().CreateCoins(*cell);
    // Three locations give two coins and the item, which stands at the third, (1.5, 0, 3).
    EXPECT_EQ(cell->m_Coins.size(), 2u);
    ASSERT_EQ(Run().activeShoppingItems.size(), 1u);
    EXPECT_TRUE(IsAt(Run().activeShoppingItems[0]->Object().Position(), {1.5f, 0, 3}));
    EXPECT_EQ(Run().shoppingSpawnTime, 0);

    cell->Release();
    // The item's object is looked for only after a frame, in which its destruction can take
    // effect.
    RunFrames(1);
    EXPECT_TRUE(Run().activeShoppingItems.empty());
    EXPECT_FALSE(Scenes::Find<ShoppingItem>());
}

TEST_F(CellContent, APortalNeedsAnUnlockedWorldAndGoesWithItsCell) {
    LaunchRepeating(R"("Portals": [{"location": "0,0,1"}, {"location": "1.5,0,9"}])");
    const auto cell = LooseCell("Tile");
    Run().CreatePortals(*cell);
    EXPECT_FALSE(PortalShows());
    // With no world to lead to, the timer is put two short of its maximum, so the next try comes
    // soon and not after a full wait.
    EXPECT_EQ(Run().portalTransitionTime, Run().portalTransitionMax - 2);

    PlayerData::ArcticUnlocked = true;
    Run().CreatePortals(*cell);
    EXPECT_TRUE(PortalShows());
    EXPECT_TRUE(IsAt(Run().portal->Object().Position(), {1.5f, 0, 9}));
    EXPECT_EQ(Run().portalTransitionTime, 0);
    cell->Release();
    EXPECT_FALSE(PortalShows());
}

TEST_F(CellContent, APortalNeverLeadsToTheWorldOnShow) {
    LaunchRepeating(R"("Portals": [{}])");
    PlayerData::AztecUnlocked = true;
    Run().CreateTranisition(enCellTheme::Arctic);
    // The game data now says Islands while Arctic is on show. Going by the former would rule out
    // the Island portal, which is expected below.
    GameData::CurrentTheme = enCellTheme::Islands;  // As the end-of-run screen leaves it.

    std::set<PortalType> destinations;
    for (int i = 0; i < 40; ++i) {
        Run().CreatePortals(*LooseCell("Tile"));
        destinations.insert(Run().portal->type);
    }
    EXPECT_EQ(destinations, (std::set{PortalType::Island, PortalType::Aztec}));
}

TEST_F(CellContent, RunningThroughThePortalChangesTheWorld) {
    Play("give ArcticUnlocked 1");
    LaunchRepeating(R"("Portals": [{"location": "0,0,0"}])");
    StartRun();
    // The portal lies in the runner's own lane, so he meets it without steering. The script first
    // shows that 55 seconds pass in the old world.
    Play("wait 55\nassert theme = Islands\nuntil theme = Arctic");

    EXPECT_FALSE(PortalShows());
    EXPECT_EQ(Renderer::atmosphere.backdrop, "Worlds/Arctic/Backdrop");
    // The new world opens with the same kind of stretch as a revive; ten seconds later the runner
    // is back on ordinary tiles.
    EXPECT_EQ(Cell(1).CellModel()->Template(), Run().environments[1]->Environments.Inner->ResurectTile);
    Play("wait 10\nassert playerState = Running\nassert tile = Tile");
}

}  // namespace
