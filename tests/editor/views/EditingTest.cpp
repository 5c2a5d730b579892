/*
 * Drives the editor with scripted mouse and key input and checks the outcome in the records, in
 * the views built on them and in the scene. The Editing fixture opens the segment "First", which
 * holds tile A, tile B and A again, so one change to A's record shows up twice. Tests act through
 * Play, Input or the records, let frames pass where views or windows have to catch up, then read
 * the selection, the JSON text or object counts. UnshownViews uses the plain fixture, for views
 * whose segment is not in the workspace.
 */
#include "editor/EditorTest.h"
#include "editor/settings/TSSettings.h"
#include "platform/device/Application.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/storage/Files.h"

namespace {

class Editing : public EditorTest {
protected:
    Editing() { OpenFirst(); }

    // Clicks are given relative to the middle of the screen, so a point drawn at the centre has to
    // give (0, 0).
    static Vec2 FromMiddle(Vec3 point) { return Vec2(Camera::Main()->WorldToScreen(point)) - Screen::Size() / 2.0f; }
    void ClickAt(Vec3 point) { Play(fmt::format("click {} {}\nwait 0.1", FromMiddle(point).x, FromMiddle(point).y)); }
    static std::vector<TSBaseInstance*> Only(TSBaseInstance& view) { return {&view}; }
};

TEST_F(Editing, ClickingALoadedPowerupSelectsItAndChangesNothing) {
    TSPowerupInstance& powerup = *ViewOfA().EditorPowerups[0];
    const std::string before = TileA().ConstructJSONString();
    for (const char* projection : {"key O", "key P"}) {
        // Without this the powerup would still be selected from the first round, and the second
        // click would prove nothing.
        Select(First());
        Play(projection);
        ClickAt(powerup._GetWorldPosition() + Axis::Up * 0.5f);
        EXPECT_EQ(Main().Selection(), Only(powerup)) << projection;
    }
    Play("expect Magnet\nexpect 12.5");
    EXPECT_EQ(TileA().ConstructJSONString(), before);
    EXPECT_FALSE(TileA().IsDirty);
}

TEST_F(Editing, ClicksAndTheWheelDoNotPassThroughWindows) {
    Select(First());
    Play("tap Coin Sett.\nwait 0.1");
    // The Coin Settings window covers this point, so neither the click may reach the scene nor the
    // wheel the camera. Once the window is dragged aside, the same input selects the obstacle and
    // zooms from 1.0 to 0.9.
    ClickAt(Axis::Up);
    Input::FeedWheel(1);
    EXPECT_EQ(Main().Selection(), Only(First()));
    Play("wait 0.1\nexpect Cam Zoom: 1.0\ndrag Global Coin Settings/Title -300 0");

    ClickAt(Axis::Up);
    EXPECT_EQ(Main().Selection(), Only(Obstacle()));
    Input::FeedWheel(1);
    Play("expect Cam Zoom: 0.9");
}

TEST_F(Editing, ControlAddsToTheSelectionAndTakesFromIt) {
    Play("tap Expand First");
    // Control stays down to the end of the test, so the later tap on First, which is already
    // selected, takes it out and leaves B.
    Input::FeedKey(Key::Control, true);
    Play("tap B\nwait 2");
    EXPECT_EQ(Main().Selection().size(), 2u);
    // The camera centres on the whole selection: the point halfway to B at z 39.95 must lie in the
    // middle of the screen. The wait of two seconds gives it time to get there.
    EXPECT_LT(glm::length(FromMiddle({0, 0, 39.95f / 2})), 1);
    Play("tap Workspace/First\nwait 0.1");
    EXPECT_EQ(Main().Selection(), Only(*First().Tiles()[1]));
}

TEST_F(Editing, TheCommandKeysServeAsControl) {
    Play("tap Expand First");
    Input::FeedKey(Key::Command, true);
    Play("tap B\nwait 0.1");
    EXPECT_EQ(Main().Selection().size(), 2u);
    Input::FeedKey(Key::Command, false);

    Select(Obstacle());
    Play("key Command+D");
    ASSERT_EQ(TileA().Obstacles.size(), 2u);
    EXPECT_EQ(TileA().Obstacles[1]->StartPosition(), TileA().Obstacles[0]->StartPosition());
}

TEST_F(Editing, ADuplicatedPowerupStartsWithoutTheGlobalChance) {
    Select(*ViewOfA().EditorPowerups[0]);
    Play("key Control+D\ntap Save\nexpect Saved at");
    const Json saved = Json::Parse(Files::Read(TilesFile()).value_or(""))["Tiles"].Items().at(0)["Powerups"];
    ASSERT_EQ(saved.Size(), 2u);
    // Booleans are saved as the texts "True" and "False". The copy keeps the original's location
    // but not its use of the global chance.
    EXPECT_EQ(saved.Items()[0]["UseGlobalChance"].AsText(), "True");
    EXPECT_EQ(saved.Items()[1]["UseGlobalChance"].AsText(), "False");
    EXPECT_EQ(saved.Items()[1]["location"].AsText(), saved.Items()[0]["location"].AsText());
}

TEST_F(Editing, KeysMoveTurnDuplicateAndDeleteAnObstacle) {
    Select(Obstacle());
    const TSObstacleData& data = *Obstacle().Data;
    Play("hold W 0.5\nkey [\nkey [\nhold E 1");
    EXPECT_LT(glm::distance(data.StartPosition(), Vec3(-1.5f, 0, 4)), 1e-3f);
    EXPECT_EQ(data.EndPosition(), data.StartPosition());
    EXPECT_NEAR(data.EndRotation().y, 50, 1e-2f);
    // Tile A stands twice in First, so its one obstacle gives two objects.
    EXPECT_EQ(CountObjects("/Avoid/"), 2);

    // Now the ends of the path part: the start stays at x -1.5 while the end returns to 0. The
    // count goes to 3 and not 4, because one view of A shows the end and the other does not.
    Play("key Shift+]\nkey ,");
    EXPECT_EQ(Vec2(data.StartPosition().x, data.EndPosition().x), Vec2(-1.5f, 0));
    EXPECT_NEAR(data.StartRotation().y, 140, 1e-2f);
    EXPECT_EQ(CountObjects("/Avoid/"), 3) << "the end of the path is shown";

    Play("key Control+D");
    ASSERT_EQ(TileA().Obstacles.size(), 2u);
    EXPECT_EQ(TileA().Obstacles[1]->StartPosition(), data.StartPosition());
    Play("key Delete");
    EXPECT_EQ(TileA().Obstacles.size(), 1u);
    EXPECT_TRUE(Main().Selection().empty());
    EXPECT_EQ(CountObjects("/Avoid/"), 2);
}

TEST_F(Editing, ANumberIsTakenWhenTheEditingEndsAndOnlyIfItIsFinite) {
    Select(Obstacle());
    Play("tap Speed\ntype 2.5");
    // Typing alone leaves the record at 1. Moving to another field ends the editing and stores
    // 2.5, as Return does for the position.
    EXPECT_EQ(Obstacle().Data->Speed(), 1);
    Play("tap Start Position Z");
    EXPECT_EQ(Obstacle().Data->Speed(), 2.5f);
    Play("type -7\nkey Return");
    EXPECT_EQ(Obstacle().Data->StartPosition().z, -7);

    // 1e99 is beyond the range of a float, so it is refused like the others. A refused text stays
    // in the field while the record keeps 2.5.
    for (const char* text : {"fast", "nan", "inf", "1e99"}) {
        Play(fmt::format("tap Speed\ntype {0}\nkey Return\nexpect {0}", text));
        EXPECT_EQ(Obstacle().Data->Speed(), 2.5f) << text;
    }
}

TEST_F(Editing, ShortcutsAreOffWhileAFieldHasTheFocus) {
    Select(Obstacle());
    const std::string before = TileA().ConstructJSONString();
    // With the focus in Speed, none of these keys may act on the obstacle or the grid. The first
    // Escape just leaves the field; the one after it, without a focus, quits.
    Play("tap Speed\nhold W 0.5\nkey ]\nkey Delete\nhold Minus 1\nkey Escape");
    EXPECT_EQ(TileA().ConstructJSONString(), before);
    EXPECT_EQ(TSSettings::Gridstep, TSSettings::GridStepDefault);
    EXPECT_FALSE(Application::IsQuitting());

    Play("hold Minus 20\nexpect Grid Size: 0.10\nkey Escape");
    EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(Editing, ASpawnLimitIsStoredAsItWasTyped) {
    // The characters come one at a time because this field stores while typing, without Return. A
    // halfway text such as "0." must survive, or the 4 and the 5 could not complete 0.45.
    Play("tap Min Spawn\ntype 0\ntype .\ntype 4\ntype 5");
    EXPECT_EQ(First().MinSpawn(), 0.45f);
    Play("tap Max Spawn\ntype -3\nkey Return\nabsent -3");
    EXPECT_EQ(First().MaxSpawn(), 0);
}

TEST_F(Editing, TheSceneStaysTrueToTheRecords) {
    // A frame is run before counting so that pending rebuilds are done. The numbers are tile
    // meshes, obstacles of the Arctic theme and coins; A, B, A with one obstacle and one coin on A
    // gives 3, 2, 2.
    const auto counts = [] {
        RunFrames(1);
        return std::array{CountObjects("Env/"), CountObjects("Obstacles/Arctic/"), CountObjects("mesh_pickup_coin")};
    };
    using Counts = std::array<int, 3>;
    EXPECT_EQ(counts(), (Counts{3, 2, 2}));

    Main().GetTileByName("B")->SetType(enCellType::RunA);
    TileA().SetType(enCellType::RunC);
    EXPECT_EQ(counts(), (Counts{3, 2, 2})) << "B's view in a segment that is not on show gets no mesh";
    TileA().Obstacles[0]->SetObsType(VKObstacleType::JUMP2);
    EXPECT_EQ(counts(), (Counts{3, 2, 2})) << "the obstacle keeps its coin";
    Main().AddToSegment(Main().GetTileByName("A"));
    EXPECT_EQ(counts(), (Counts{4, 3, 3})) << "a tile that joins takes the segment's theme";
    First().RemoveTileFromList(ViewOfA());
    EXPECT_EQ(counts(), (Counts{3, 2, 2}));
    // Both shown views of A follow the record: each set goes from one coin to five, and 2 * 5 =
    // 10.
    TileA().Obstacles[0]->CoinSetData[0]->SetCoinNumOffset(1);
    EXPECT_EQ(counts(), (Counts{3, 2, 10}));

    // The selected obstacle goes away with its segment, so it has to leave the selection too. The
    // record is then changed once more to show that no removed view still answers by building
    // coins.
    Select(*First().Tiles()[1]->EditorObstacles[0]);
    Main().RemoveFromWorkspace(First());
    TileA().Obstacles[0]->CoinSetData[0]->SetCoinNumOffset(2);
    EXPECT_EQ(counts(), (Counts{0, 0, 0}));
    EXPECT_TRUE(Main().Selection().empty());
}

TEST_F(Editing, ThePathLineLiesOnItsOwnTile) {
    TileA().Obstacles[0]->SetEndPosition({1.5f, 0, 0});
    // The record holds positions relative to the tile, the guide holds world positions. The third
    // tile starts at 2 * 39.95 = 79.9, so the end (1.5, 0, 0) becomes (1.5, 0, 79.9).
    const Line path = First().Tiles()[2]->EditorObstacles[0]->Guides().front();
    EXPECT_LT(glm::distance(path.from, Vec3(0, 0, 79.9f)), 0.02f);
    EXPECT_LT(glm::distance(path.to, Vec3(1.5f, 0, 79.9f)), 0.02f);
}

TEST_F(Editing, TilesAreReorderedAndTheirTrianglesCounted) {
    const int a = First().GetPolysAtTileIndex(0), b = First().GetPolysAtTileIndex(1);
    EXPECT_GT(a, ViewOfA()._PolyCount);
    EXPECT_EQ(First().MaxPolyCount(), 2 * a + b);

    Select(*First().Tiles()[1]);
    // One tap already brings B to the top; the second must leave it there.
    Play("tap Move Up List\ntap Move Up List\nwait 0.1");
    EXPECT_EQ(First().Entry().tiles, (std::vector<std::string>{"B", "A", "A"}));
    EXPECT_EQ(First().Tiles()[1]->_GetWorldPosition(), Vec3(0, 0, 39.95f));

    // The limit itself is still accepted: at 25000 nothing is shown, at 25001 the warning appears.
    Main().GetSegmentByName("Second")->SetMaxPolyCount(25000);
    Play("wait 0.1\nabsent 'Second'");
    Main().GetSegmentByName("Second")->SetMaxPolyCount(25001);
    Play("expect 'Second' Sequential Poly Count: 25001");
}

TEST_F(Editing, OnlyATileThatMovesMarksItsSegment) {
    TSSegmentInstance& segment = First();
    segment.IsDirty = false;
    // The first tile cannot go up and the last cannot go down, and a move without effect must not
    // mark the segment as changed.
    segment.MoveTileUpList(*segment.Tiles().front());
    segment.MoveTileDownList(*segment.Tiles().back());
    EXPECT_FALSE(segment.IsDirty);
    segment.MoveTileDownList(*segment.Tiles().front());
    EXPECT_TRUE(segment.IsDirty);
    EXPECT_EQ(segment.Entry().tiles, (std::vector<std::string>{"B", "A", "A"}));

    const int shown = CountObjects("Env/");
    segment.AddTileToSegment(std::make_unique<TSTileInstance>(Main().GetTileByName("B")), false);
    EXPECT_EQ(CountObjects("Env/"), shown) << "it waits for the next rebuild";
    // Setting the theme to its present value is enough to ask for a rebuild, which the next frame
    // carries out.
    segment.SetCellTheme(segment.CellTheme());
    RunFrames(1);
    EXPECT_EQ(CountObjects("Env/"), shown + 1);
    EXPECT_EQ(segment.Tiles().back()->_GetWorldPosition(), Vec3(0, 0, 3 * 39.95f));
}

TEST_F(Editing, ATileLeavesItsSegmentOrTheWorkspaceAndStopsFollowingItsRecord) {
    // Views of A subscribe to its record, so this count shows whether a removed view still follows
    // it.
    const size_t views = TileA().SubscribedTiles.Count();
    First().IsDirty = false;
    Select(*First().Tiles().at(2));
    Play("tap Remove Tile From Segment\nwait 0.1");
    EXPECT_EQ(First().Entry().tiles, (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(First().IsDirty);
    EXPECT_TRUE(Main().Selection().empty());
    EXPECT_EQ(TileA().SubscribedTiles.Count(), views - 1);

    Main().AddToWorkspace(std::make_unique<TSTileInstance>(Main().GetTileByName("A")));
    EXPECT_EQ(TileA().SubscribedTiles.Count(), views);
    Play("wait 1\ntap Remove Tile From Workspace\nwait 0.1\nabsent Tile Inspector");
    EXPECT_EQ(TileA().SubscribedTiles.Count(), views - 1);
    EXPECT_EQ(First().Entry().tiles, (std::vector<std::string>{"A", "B"}));
}

TEST_F(Editing, TheTrianglesOfATileFollowItsItems) {
    Select(ViewOfA());
    // Kept as a number, since the view it is read from is gone once the first obstacle is removed
    // below.
    const int avoid = Obstacle()._PolyCount;
    // The obstacle's own coin brings up no Coins row; a coin curve does. Obstacles of one type
    // share a row, so a second AVOID1 doubles its number.
    Play(fmt::format("expect AVOID1: {}\nabsent Coins:", avoid));
    TileA().CreateNewObstacle();
    TileA().CreateNewCoinCurve();
    const int coins = ViewOfA().EditorCoinCurves.at(0)->_PolyCount;
    Play(fmt::format("expect AVOID1: {}\nexpect Coins: {}", 2 * avoid, coins));
    TileA().RemoveObstacle(*TileA().Obstacles.at(0));
    Play(fmt::format("expect AVOID1: {}\nexpect Polys: {}", avoid, ViewOfA()._GetPolyCountIncludingChildren()));
}

TEST_F(Editing, OnlyTheLeftShiftSelectsANewItem) {
    Select(ViewOfA());
    Input::FeedKey(Key::RightShift, true);
    Play("tap + Obstacle\nwait 0.1");
    EXPECT_EQ(ViewOfA().EditorObstacles.size(), 2u);
    EXPECT_EQ(Main().Selection(), Only(ViewOfA()));

    Input::FeedKey(Key::RightShift, false);
    Input::FeedKey(Key::LeftShift, true);
    Play("tap + Obstacle\nwait 0.1");
    Input::FeedKey(Key::LeftShift, false);
    ASSERT_EQ(ViewOfA().EditorObstacles.size(), 3u);
    EXPECT_EQ(Main().Selection(), Only(*ViewOfA().EditorObstacles.back()));
}

using UnshownViews = EditorTest;

TEST_F(UnshownViews, AnObstacleViewLogsItsChangesAndIgnoresCoinSetsItDoesNotShow) {
    OpenEditor();
    TSObstacleData& obstacle = *TileA().Obstacles[0];
    obstacle.SetSpeed(5);
    obstacle.SetStartPosition({1, 0, 0});
    // Tile A is twice in "First", which is not in the workspace.
    EXPECT_EQ(CountLogged("TSObstacleInstance.OnSpeedChanged"), 2);
    // The new start position adds no line: the total equals the two lines from the speed.
    EXPECT_EQ(CountLogged("TSObstacleInstance."), 2);

    TileA().IsDirty = false;
    // No view shows this coin set, so the views must pass over the message and leave the tile
    // unmarked.
    obstacle.SubscribedObstacles.Tell(&TSObstacleData::Observer::OnCoinSetRemoved, std::make_shared<TSCoinSetData>());
    EXPECT_FALSE(TileA().IsDirty);
}

}  // namespace
