/*
 * Runs a launched track and checks what its chain of cells keeps true while cells are built,
 * released, replaced, moved back to the origin and dressed for areas and worlds. The tests
 * register tiles and segments first, then launch, then either play on or set the runner's place by
 * hand and call the run's methods. Cells are reached by index from the front of the chain, so an
 * index names a later cell once the front one is released. Current cell, area and theme live in
 * global game data, and coins and models in shared managers, so several tests compare those with
 * what the cells hold.
 */
#include <set>

#include "RunTest.h"
#include "foundation/scene/PoolingManager.h"
#include "foundation/scene/QLManagedSceneObject.h"
#include "menus/stack/NMenuManager.h"
#include "platform/core/EnumNames.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scenes.h"
#include "world/coins/GameCoinManager.h"
#include "world/environments/FernwayRunEnvironment.h"
#include "world/obstacles/VKObstacle.h"
#include "world/pickups/PortalClass.h"
#include "world/pickups/ShoppingItem.h"
#include "world/track/VKSegmentManager.h"

namespace {

/// Everything lies in the side lanes, so a runner who does nothing lives.
constexpr const char* BusyTile = R"(
    "CoinLocations": ["1.5,0.6,-5", "1.5,0.6,5"], "Powerups": [{"type": "Magnet", "location": "1.5,0,0"}],
    "Portals": [{"location": "1.5,0,12"}],
    "Obstacles": [{"type": "AVOID1", "locationNodes": ["-1.5,0,3"], "CoinLocations": ["0,3,0"]}])";

// Adds a way to move the runner without playing frames, a coin count over the chain, and a track
// with all four areas.
class CellChain : public RunTest {
protected:
    // Sets the runner's cell and his progress through it, then updates the chain at once. The
    // index is looked up at the time of the call, so a second call with the same index can mean
    // another cell.
    static void PutRunnerOn(size_t index, float timer) {
        GameData::PlayerCurrentCell = Run().m_cells.at(index);
        GameData::PlayerTimer = timer;
        Run().CreateNewCellsIfNeeded(false);
    }

    // Counts what the cells hold in m_Coins, leaving m_FlyingCoins out. Where this equals the
    // manager's list of coins in play, no coin has been left behind by a released cell.
    static size_t CoinsOnCells() {
        size_t coins = 0;
        for (const auto& cell : Run().m_cells) coins += cell->m_Coins.size();
        return coins;
    }

    // Each area gets a tile and a segment of its own name, and a From segment holding the shared
    // transition tile. The tile names equal the enum names of the areas, which lets a test read
    // from a tile which area its cell belongs to.
    void AddAreas() {
        AddTile("Transition", "", "AreaTransition");
        for (const char* area : {"InnerCity", "OuterCity", "Park", "Tunnel"}) {
            AddTile(area);
            AddSegment(area, area);
            AddSegment(fmt::format("From{}", area), "Transition");
        }
    }
};

TEST_F(CellChain, AStartChainRunsNorthFromHomeAndOnlyItsFirstThreeCellsHaveModels) {
    LaunchRepeating(BusyTile);
    ASSERT_EQ(Run().m_cells.size(), 5u);
    EXPECT_EQ(Cell(0).CellModel()->name(), "HomeTile");
    EXPECT_FALSE(Cell(0).Previous());
    for (size_t i = 1; i < 5; ++i) {
        // Cells lie 39.95 apart from centre to centre, so cell 2 is at 79.9 and cell 4 at 159.8.
        EXPECT_TRUE(IsAt(Cell(i).CellPosition, {0, 0, 39.95f * i}));
        EXPECT_EQ(Cell(i - 1).GetNextCell().get(), &Cell(i));
        EXPECT_EQ(Cell(i).Previous().get(), &Cell(i - 1));
        EXPECT_EQ(Cell(i).CellModel() != nullptr, i < 3);
        // Obstacles come with the cell and not with its model: cells 3 and 4 already hold theirs
        // while they have no model.
        EXPECT_EQ(Cell(i).m_ObstacleList.size(), 1u);
    }
}

TEST_F(CellChain, CellsAreReleasedOnceTheRunnerIsPastTheMiddleOfALaterOne) {
    LaunchRepeating();
    const int home = Cell(0).id;
    PutRunnerOn(0, 0.9f);
    // Exactly half way does not release yet; the bound is strict, as the step to 0.51 shows.
    PutRunnerOn(1, 0.5f);
    EXPECT_EQ(Cell(0).id, home);
    PutRunnerOn(1, 0.51f);
    // Ids run on by one along the chain, so home + 1 at the front means that exactly one cell
    // went.
    EXPECT_EQ(Cell(0).id, home + 1);
    // This was cell 3 before the release. It must have been filled in the same update, or fewer
    // than three cells would be ready ahead.
    EXPECT_TRUE(Cell(2).HasInitialized);
}

TEST_F(CellChain, ASlowFrameThatSkipsHalfACellStillBuildsTrackAhead) {
    LaunchRepeating();
    // Being past the middle of cell 1 drops the home cell, so index 2 in the next call is the
    // original cell 3. The runner thus jumps from cell 1 to cell 3 and is never seen in the second
    // half of the first or anywhere in cell 2.
    PutRunnerOn(1, 0.6f);
    PutRunnerOn(2, 0.1f);
    EXPECT_EQ(Run().m_cells.front(), GameData::PlayerCurrentCell);
    EXPECT_TRUE(Cell(2).CellModel());
}

TEST_F(CellChain, LongPlayAndManyRunsLeakNeitherObjectsNorCoins) {
    LaunchRepeating(BusyTile);
    size_t objectsAfterFirstRun = 0;
    for (int run = 0; run < 3; ++run) {
        StartRun();
        // A weak pointer does not keep the cell alive. It expires when the last owner lets go, so
        // a neighbour or obstacle still holding the cell would show here.
        const std::weak_ptr<stCell> first = GameData::PlayerCurrentCell;
        Play("wait 40\nassert playerState = Running");
        EXPECT_TRUE(first.expired());
        EXPECT_EQ(GameCoinManager::GetInstance()->Coins.size(), CoinsOnCells());
        EXPECT_LE(Scenes::FindAll<ShoppingItem>().size(), 3u);

        Runner().SendToDeathMenu();
        RunSeconds(1);
        // The first run fills the pools, and that growth is no leak. The count after it is the
        // baseline for the two runs that follow, taken at the same point after death.
        if (run == 0) objectsAfterFirstRun = Scenes::ObjectCount();
    }
    EXPECT_NEAR(Scenes::ObjectCount(), objectsAfterFirstRun, 20);
}

TEST_F(CellChain, TransitionsLeadThroughEveryAreaAndWhatFollowsBelongsToTheNewOne) {
    AddAreas();
    LaunchTrack();
    StartRun();
    std::set<std::string> visited;
    for (int cells = 0; cells < 400 && visited.size() < 4; ++cells) {
        // Raising the timer by hand at cells 0, 5, 10 and so on brings transitions on without
        // playing the time between them, so that four areas fit into 400 cells.
        if (cells % 5 == 0) VKSegmentManager::timeSinceTransition = 30;
        RunToNextCell();
        const stCell& cell = *GameData::PlayerCurrentCell;
        ASSERT_TRUE(cell.CellModel());
        // A transition cell uses the shared tile, whose name matches no area, so the checks below
        // do not apply to it.
        if (cell.CellType == enCellType::AreaTransition) continue;
        // The cell's own area is used, not the current one in the game data: models are built
        // ahead of the runner, and building a transition already switches the current area.
        const auto& set = Run().environment->SetFor(cell.cellSubTheme);
        ASSERT_EQ(cell.TileDefinition->Name, EnumName(cell.cellSubTheme));
        ASSERT_EQ(cell.CellModel()->Template(), set.StraightTile1);
        visited.insert(cell.TileDefinition->Name);
    }
    EXPECT_EQ(visited.size(), 4u);
}

TEST_F(CellChain, MissingTilesAndExitsFallBackOnAStraightAndTheInnerCity) {
    AddTile("B", "", "RunB");
    AddTile("Transition", "", "AreaTransition");
    LaunchRepeating();
    auto& park = *Run().environment->Environments.Park;
    // With both lists empty there is no RunB tile to pick and no area to leave for, which forces
    // the two fallbacks.
    park.RunBTiles.clear();
    park.availableTransitions.clear();
    GameData::CurrentSubTheme = enCellSubTheme::Park;

    // The straight cell comes before the exit because building the exit moves the current area
    // from Park to InnerCity. Facing south shows that the substitute tile is turned to its cell's
    // direction too.
    const auto straight = LooseCell("B", enCellDir::South);
    Run().CreateCellModel(*straight);
    EXPECT_EQ(straight->CellModel()->Template(), park.StraightTile1);
    EXPECT_TRUE(IsAt(straight->CellModel()->transform().Forward(), Axis::Back));
    EXPECT_TRUE(WasLogged("no RunB tile"));

    const auto exit = LooseCell("Transition");
    Run().CreateCellModel(*exit);
    EXPECT_EQ(exit->CellModel()->Template(), park.TransitionTileInner);
    EXPECT_EQ(GameData::CurrentSubTheme, enCellSubTheme::InnerCity);
    EXPECT_TRUE(WasLogged("Park leads nowhere"));
}

TEST_F(CellChain, EveryWorldHasAllTheModelsThatPlayCanAskFor) {
    LaunchRepeating();
    const size_t complaints = Complaints().size();
    for (FernwayRunEnvironment* world : Run().environments) {
        // A world's models are let go when another takes its place, so each world is made current
        // before its tiles are asked for.
        Run().CreateTranisition(world->theme);
        for (const VKObstacleType type : EnumValues<VKObstacleType>())
            EXPECT_TRUE(Run().CreateMeshForObstacleType(type));
        using enum enCellSubTheme;
        for (const enCellSubTheme area : {InnerCity, OuterCity, Park, Tunnel}) {
            // The tile getters take no area, so the current one has to be set before the list is
            // filled.
            GameData::CurrentSubTheme = area;
            std::vector tiles{world->GetHome(),           world->GetStartTile(),      world->GetResurect(),
                              world->GetRandomRunATile(), world->GetRandomRunBTile(), world->GetRandomRunCTile()};
            for (const enCellSubTheme next : world->SetFor(area).availableTransitions) {
                tiles.push_back(world->GetTransition(next, world->theme));
            }
            // A template alone proves nothing about its model; a missing one would complain when
            // it is instantiated.
            for (const Template& tile : tiles) tile.Instantiate();
        }
    }
    // The message is built only if the check fails, so back() is not called on an empty list when
    // there are no complaints at all.
    EXPECT_EQ(Complaints().size(), complaints) << Complaints().back();
}

TEST_F(CellChain, AWorldThatIsLeftLetsGoOfItsModelsAndIsReadAgainOnReturn) {
    LaunchRepeating();
    const Template tile = Run().environments[0]->Environments.Inner->StraightTile1;
    const ManagedObject idle = PoolingManager::Create(tile);
    // A recycled object waits in the pool with its mesh. The pool must give up such objects as
    // well, or the mesh would outlive its world.
    PoolingManager::Recycle(idle);
    const std::weak_ptr<const Mesh> mesh = idle->SceneObject().GetInChildren<MeshRenderer>()->mesh;
    ASSERT_FALSE(mesh.expired());

    Run().CreateTranisition(enCellTheme::Arctic);
    RunFrames(1);
    EXPECT_TRUE(mesh.expired());

    const size_t complaints = Complaints().size();
    Run().CreateTranisition(enCellTheme::Islands);
    // The template was copied before the world was left, and must find its model again on return.
    EXPECT_TRUE(tile.Instantiate().GetInChildren<MeshRenderer>()->mesh);
    EXPECT_EQ(Complaints().size(), complaints);
}

TEST_F(CellChain, RebasingMovesEverythingWithItsCellAndTheRunGoesOnSmoothly) {
    // A portal needs an unlocked world besides the one on show, and the checks further down need a
    // portal.
    Play("give ArcticUnlocked 1");
    LaunchRepeating(BusyTile);
    StartRun();
    // With maxima of zero, a portal and a shopping item are due as soon as a cell is filled, so
    // the last filled cell has both.
    Run().portalTransitionMax = Run().shoppingSpawnMax = 0;
    // 24900 units are about 623 cells, which brings the runner close to the point where the chain
    // is moved back to the origin.
    while (GameData::PlayerPosition.z < 24900) {
        RunToNextCell();
        ASSERT_EQ(Runner().currentPlayerState, PlayerState::Running);
    }

    const SceneObject& camera = Camera::Main()->Object();
    const SceneObject& model = *Runner().PlayerTransform;
    const Vec3 cameraOffset = camera.Position() - model.Position();
    const auto inStep = [&] {
        EXPECT_TRUE(IsAt(camera.Position() - model.Position(), cameraOffset, 0.3f));
        // Half a cell is 19.975, so a runner who is on his current cell lies within 21 of its
        // centre. If cells and runner were moved in different frames, the gap would be thousands.
        EXPECT_LE(std::abs(model.Position().z - GameData::PlayerCurrentCell->CellPosition.z), 21);
    };
    // The comma runs the checks in each tested frame, including the one in which the front cell
    // lands on zero.
    ASSERT_TRUE(RunUntil([&] { return inStep(), Cell(0).CellPosition.z == 0; }));

    EXPECT_TRUE(Cell(0).m_ObstacleList.empty());
    for (size_t i = 1; i < Run().m_cells.size(); ++i) {
        const Vec3 centre{0, 0, 39.95f * i};
        EXPECT_TRUE(IsAt(Cell(i).CellPosition, centre));
        EXPECT_TRUE(IsAt(Cell(i).m_ObstacleList.at(0)->m_CachedTransform->Position(), centre + Vec3(-1.5f, 0, 3)));
        // One coin rides on the obstacle and is there before the cell is filled. Filling adds the
        // tile's two locations, but the shopping item takes the last, so 1 + 1 = 2.
        EXPECT_EQ(Cell(i).m_Coins.size(), Cell(i).HasInitialized ? 2u : 1u);
        // The farthest offsets are (1.5, 0.6, -5) for the tile's coin and (-1.5, 3, 3) for the
        // carried one, both within 6.
        for (const Coin* coin : Cell(i).m_Coins) EXPECT_TRUE(IsAt(coin->Object().Position(), centre, 6));
    }
    EXPECT_TRUE(IsAt(Cell(2).CellModel()->transform().Position(), Cell(2).CellPosition));
    EXPECT_TRUE(IsAt(Cell(2).shoppingItem->Object().Position(), Cell(2).CellPosition + Vec3(1.5f, 0.6f, 5), 0.01f));
    EXPECT_TRUE(IsAt(Run().portal->Object().Position(), Cell(2).CellPosition + Vec3(1.5f, 0, 12), 0.01f));
    EXPECT_EQ(GameCoinManager::GetInstance()->Coins.size(), CoinsOnCells());

    // False is the good result: five more seconds pass without the runner dying.
    EXPECT_FALSE(RunUntil([&] { return inStep(), Runner().dead; }, 5));
}

TEST_F(CellChain, CellsWithoutModelsCanBeReplacedOneAtATime) {
    AddTile("Tile");
    AddSegment("InnerCity", "Tile,Tile,Tile,Tile,Tile,Tile");
    LaunchTrack();
    // The copy keeps the old cells alive, so a new cell cannot reuse an old address and pass for
    // the one it replaced. Seven are the home cell and the six tiles of the segment.
    const auto before = Run().m_cells;
    ASSERT_EQ(before.size(), 7u);
    const RoutineHandle clearing = Run().StartRoutine(Run().ClearUninitilized(true));
    RunSeconds(0.2f);
    // The routine spreads its work over time. After 0.2 seconds it is part way, with two cells
    // gone from the chain.
    EXPECT_EQ(Run().m_cells.size(), 5u);
    ASSERT_TRUE(RunUntil([&] { return !clearing.IsRunning(); }));
    EXPECT_EQ(&Cell(2), before[2].get());
    EXPECT_NE(&Cell(3), before[3].get());
    // The kept cell must be linked to the new one, or the runner would come to the end of the
    // track there.
    EXPECT_EQ(Cell(2).GetNextCell().get(), &Cell(3));
}

TEST_F(CellChain, AReviveStartsAfreshAtTheOriginWithAnEmptyStretch) {
    LaunchRepeating(BusyTile);
    StartRun();
    // Running on first takes the chain away from the origin and puts coins on it, so that the
    // position and the coin count below mean something.
    RunSeconds(10);
    Run().CreateResurrectionCells();
    EXPECT_EQ(GameData::PlayerCurrentCell, Run().m_cells.front());
    EXPECT_EQ(Cell(0).CellType, enCellType::Resurect);
    EXPECT_EQ(Cell(0).CellPosition, Vec3(0));
    EXPECT_EQ(Cell(1).TileDefinition, QLTile::Resurect);
    EXPECT_EQ(Cell(2).TileDefinition->Name, "Tile");
    EXPECT_EQ(GameCoinManager::GetInstance()->Coins.size(), CoinsOnCells());
}

TEST_F(CellChain, RunningAgainCanLandInAnyWorld) {
    LaunchRepeating();
    std::set<enCellTheme> worlds;
    for (int run = 0; run < 30; ++run) {
        NMenuManager::Manager->RestartGame();
        RunFrames(2);
        ASSERT_EQ(Cell(0).CellModel()->Template(), Run().environment->Environments.Inner->HomeTile);
        worlds.insert(GameData::CurrentTheme);
    }
    // If the four worlds are equally likely, the chance that thirty runs miss one is about 4 ×
    // 0.75^30, less than one in a thousand.
    EXPECT_EQ(worlds.size(), 4u);
}

}  // namespace
