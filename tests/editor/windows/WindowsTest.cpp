/*
 * Works the editor's windows by their buttons and fields and checks that the lists, the open
 * segment and the saved files agree afterwards. The fixture opens "First" (A, B, A), so deleting,
 * renaming or adding a tile can be read from its entry or from the meshes on show. The log and
 * test windows are checked through the static state they share with the rest of the editor.
 */
#include "editor/EditorTest.h"
#include "editor/settings/TSSettings.h"
#include "editor/windows/DebugLogWindow.h"
#include "editor/windows/Explorers.h"
#include "world/PlayTest.h"

namespace {

class Windows : public EditorTest {
protected:
    Windows() { OpenFirst(); }
};

TEST_F(Windows, ADeletedTileLeavesItsSegmentsTheWorkspaceAndTheExplorer) {
    Play("tap Tiles\ntap Tile Explorer/A\ntap Add To Workspace\ntap Add To Workspace\ntap Delete\nwait 0.1");
    EXPECT_FALSE(BaseWindow::GetWindow<TileExplorerWindow>().Selected());
    EXPECT_TRUE(Main().Selection().empty());

    // The deleted tile is no longer selected in the explorer, so Add To Segment has nothing to add
    // and B stays alone.
    Play("tap Workspace/First\ntap Add To Segment\ntap Save");
    EXPECT_EQ(CountObjects("Env/"), 1);
    const TrackDocuments saved = TrackDocuments::Read(TrackFiles::Read().value());
    EXPECT_EQ(saved.tiles.size(), 1u);
    EXPECT_EQ(saved.segments[0].tiles, std::vector<std::string>{"B"});
}

TEST_F(Windows, SegmentsAreSearchedAndDeleted) {
    Play("tap Segments\ntap Search\ntype irs\nabsent Second\ntap Segment Explorer/First\ntap Delete\nabsent First");
    EXPECT_EQ(Main().GetMasterSegmentList().size(), 1u);
    EXPECT_EQ(CountObjects("Env/"), 0);
    // One Backspace must clear the whole search: "ir" would still hide Second.
    Play("tap Search\nkey Backspace\nexpect Second");
}

TEST_F(Windows, ANameMustBeNewAndNotEmpty) {
    Play("tap Create New Tile\nexpect New Tile 2\ntap Name\ntype B\nexpect Name already in use.\ntap Create");
    Play("tap Name\nkey Backspace\nexpect A name is needed.\ntap Create");
    EXPECT_EQ(Main().GetMasterTileList().size(), 2u);
    Play("tap Name\ntype C\ntap Create\nabsent Create Tile");

    Select(ViewOfA());
    // A tile's own unchanged name counts as in use. The new name reaches both places of A in
    // First, which C joined when it was created.
    Play("tap Rename\ntap Rename/Rename\nexpect Name already in use.\ntap Name\ntype Z\ntap Rename/Rename\nwait 0.1");
    EXPECT_EQ(First().Entry().tiles, (std::vector<std::string>{"Z", "B", "Z", "C"}));
}

TEST_F(Windows, CoinSettingsReshapeEverySet) {
    // The fraction is cut off, not rounded: 6.9 gives 6.
    Play("tap Coin Sett.\ntap Coins Per Set\ntype 6.9\nkey Return");
    EXPECT_EQ(TSSettings::CoinNumberPerSpawn, 6);
    EXPECT_EQ(CountObjects("mesh_pickup_coin"), 2 * 3);
}

TEST_F(Windows, AnErrorOpensTheLogWhichKeepsItsLatestLines) {
    auto& window = BaseWindow::GetWindow<DebugLogWindow>();
    for (size_t i = 0; i < TSSettings::MaxDebugLogs; ++i)
        TSMain::DebugLogCallback(std::to_string(i), "", LogType::Warning);
    EXPECT_FALSE(window.IsOpen());

    Log::Error("out of tea");
    // The list was full, so the error pushed out the oldest line, "0".
    EXPECT_EQ(TSMain::DebugLogs.front().Message, "1");
    Play("expect out of tea\ndrag Logs/Title -600 0");
    EXPECT_LT(window.WindowRect().x, -DebugLogWindow::WindowWidth);
    Play("tap Toolbox/Logs");
    EXPECT_EQ(window.WindowRect().x, 0);
}

TEST_F(Windows, TheTestSettingsOpenOnTheFirstWorld) {
    PlayTest::testEnvironment = Main().environments.back();
    Play("tap Toolbox/Test\nwait 0.1");
    EXPECT_EQ(PlayTest::testEnvironment, Main().environments.front());
}

}  // namespace
