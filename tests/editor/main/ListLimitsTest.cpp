/*
 * Drives the editor up to the limits of the track documents and checks that the step beyond is
 * refused, logged and leaves the data as it was. Each test opens a track that is full or one
 * short, then works through the same buttons and fields as a user. The limits come from TrackEntry
 * and TrackDocument, while the expected log texts spell them out as numbers.
 */
#include "editor/EditorTest.h"
#include "editor/settings/TSSettings.h"
#include "platform/storage/Files.h"
#include "world/documents/TrackDocument.h"

namespace {

// 255 of 256, so one addition fits and the next does not.
constexpr size_t NearlyFull = TrackEntry::MostItems - 1;

std::string Copies(std::string_view item, size_t count) {
    return fmt::format("[{}]", fmt::join(std::vector<std::string_view>(count, item), ","));
}

/// Each track has room for one thing more of its kind, and no further.
class ListLimitsTest : public EditorTest {
protected:
    static TSSegmentInstance& Long() { return *Main().GetSegmentByName("Long"); }
    static TSTileData& Packed() { return *Main().GetTileByName("Packed"); }
    static TSTileData& Coins() { return *Main().GetTileByName("Coins"); }

    /// A segment and a tile.
    void OpenLongLists() {
        OpenEditor(
            fmt::format(
                R"({{"Tiles":[{{"Name":"B","Type":"RunB"}},{{"Name":"Packed","Type":"RunA","Obstacles":{}}}]}})",
                Copies(R"({"type":"JUMP1","locationNodes":["0,0,0"],"rotationSpeed":1})", NearlyFull)),
            fmt::format(R"({{"Segments":[{{"Name":"Long","theme":"Islands","location":"InnerCity","Tiles":{}}}]}})",
                        Copies(R"("B")", NearlyFull)));
    }

    /// A tile whose two coin sets lay out as many coins as the game takes.
    void OpenFullCoinSets() {
        // The first set's offset is 256 - 2 * 4 = 248, which makes 252 coins; the second has no
        // offset and lays 4, which makes 256 together.
        OpenEditor(fmt::format(R"({{"Tiles":[{{"Name":"Coins","Type":"RunA",
                                   "CoinSetData":[{{"CoinNumOffset":"{}"}},{{"Position":"1.5,0,0"}}]}}]}})",
                               static_cast<int>(TrackEntry::MostItems) - 2 * TSSettings::CoinNumberPerSpawn),
                   R"({"Segments":[]})");
    }

    /// The tiles and the segments of the track.
    void OpenManyEntries() {
        std::vector<std::string> tiles, segments;
        // Stops one short of the limit: 4095 entries, T0 to T4094 and S0 to S4094.
        for (size_t i = 0; i + 1 < TrackDocument::MostEntries; ++i) {
            tiles.push_back(fmt::format(R"({{"Name":"T{}"}})", i));
            segments.push_back(fmt::format(R"({{"Name":"S{}"}})", i));
        }
        OpenEditor(fmt::format(R"({{"Tiles":[{}]}})", fmt::join(tiles, ",")),
                   fmt::format(R"({{"Segments":[{}]}})", fmt::join(segments, ",")));
    }
};

}  // namespace

// Tries each way to add: an existing tile, a new tile, a new obstacle and a copied one. Every list
// takes its last item and refuses the rest.
TEST_F(ListLimitsTest, NoSegmentOrTileIsMadeLongerThanTheGameTakes) {
    OpenLongLists();
    Main().AddToWorkspace(Long());
    Play("tap Add Existing Tile\ntap Search\ntype B\ntap Tile Explorer/B\ntap Add To Segment\nwait 0.1");
    EXPECT_EQ(Long().Tiles().size(), TrackEntry::MostItems);
    // The first addition brings the segment to exactly 256, which must not raise a complaint.
    EXPECT_TRUE(Complaints().empty());
    Play("tap Add To Segment\nwait 0.1");
    // A new tile would go into the selected segment. As that is full, the tile must not stay in
    // the track's list either, which keeps its two, "B" and "Packed".
    Play("tap Long\ntap Create New Tile\ntap Create\nwait 0.1");
    EXPECT_EQ(Long().Tiles().size(), TrackEntry::MostItems);
    EXPECT_EQ(Main().GetMasterTileList().size(), 2u) << "no tile is left over";
    EXPECT_EQ(CountLogged(R"(Not added to segment "Long": it holds 256 tiles, and the game skips a segment with more)"),
              2);

    Main().AddToWorkspace(Main().GetTileByName("Packed"));
    // The cast to a reference throws if the selection is not a tile's view, so the test stops here
    // and not at some later line.
    auto& view = dynamic_cast<TSTileInstance&>(*Main().Selection().at(0));
    Play("tap + Obstacle\nwait 0.1");
    EXPECT_EQ(Packed().Obstacles.size(), TrackEntry::MostItems);
    Play("tap + Obstacle\nwait 0.1");
    Select(*view.EditorObstacles.at(0));
    // Copying goes by another way than the button but has to meet the same limit; hence two
    // messages, one for each refusal.
    Play("key Control+D\nwait 0.1");
    EXPECT_EQ(Packed().Obstacles.size(), TrackEntry::MostItems);
    EXPECT_EQ(CountLogged(R"(Not added to tile "Packed": with it, "Obstacles" has 257 items)"), 2);
    Play("expect Not added to tile");  // In the Logs window, which an error opens.

    // What is left is what the game plays.
    Play("tap Save\nexpect Saved at");
    // Counted before the game's scene loads, so that only what the game skips in the saved track
    // can make a difference.
    const int skipped = CountLogged("skipped");
    Scenes::Load("main");
    RunFrames(3);
    EXPECT_EQ(CountLogged("skipped"), skipped);
}

// Two settings can add coins: the offset of one set, and the number per set, which counts for all
// sets at once. Both have to respect the limit on the whole tile.
TEST_F(ListLimitsTest, NoCoinNumberLaysMoreCoinsOnATileThanTheGameTakes) {
    OpenFullCoinSets();
    Main().AddToWorkspace(Main().GetTileByName("Coins"));
    auto& view = dynamic_cast<TSTileInstance&>(*Main().Selection().at(0));
    const TSCoinSetData& set = *view.EditorCoinSets.at(1)->Data;
    Select(*view.EditorCoinSets.at(1));
    // An offset of 1 would make 252 + 5 = 257 coins, so it goes back to 0.
    Play("tap Coin Num Offset\ntype 1\nkey Return\nwait 0.1");
    // Five per set would make 253 + 5 = 258, since both sets grow, so the number stays at 4.
    Play("tap Coin Sett.\ntap Coins Per Set\ntype 5\nkey Return\nwait 0.1");
    EXPECT_EQ(set.CoinNumOffset(), 0);
    EXPECT_EQ(TSSettings::CoinNumberPerSpawn, 4);
    EXPECT_EQ(CoinsOf(Coins().CoinSetData), TrackEntry::MostItems);
    EXPECT_EQ(CountObjects("mesh_pickup_coin"), static_cast<int>(TrackEntry::MostItems));
    // Once each, and not again at every frame.
    EXPECT_EQ(CountLogged(R"(Not added to tile "Coins": with it, "CoinLocations" has 257 items)"), 1);
    EXPECT_EQ(CountLogged(R"(Not added to tile "Coins": with it, "CoinLocations" has 258 items)"), 1);
    Play("expect Coins Per Set\nexpect Not added to tile");

    // Fewer coins in each set leave room for more in one.
    Play("tap Coins Per Set\ntype 3\nkey Return\nwait 0.1\ntap Coin Num Offset\ntype 2\nkey Return\nwait 0.1");
    EXPECT_EQ(std::pair(TSSettings::CoinNumberPerSpawn, set.CoinNumOffset()), std::pair(3, 2));
    EXPECT_EQ(CoinsOf(Coins().CoinSetData), TrackEntry::MostItems);
}

// The limit here is on the whole track, for tiles and segments alike, whether a name comes from a
// button or from a file.
TEST_F(ListLimitsTest, NoTileOrSegmentIsMadeOrLoadedBeyondWhatADocumentMayHold) {
    OpenManyEntries();
    // The first round fills both lists to 4096; the second must be refused for both.
    for (int round = 0; round < 2; ++round) {
        Play("tap New Tile\ntap Create\nwait 0.1\ntap New Seg.\ntap Create\nwait 0.1");
    }
    EXPECT_EQ(Main().GetMasterTileList().size(), TrackDocument::MostEntries);
    EXPECT_EQ(Main().GetMasterSegmentList().size(), TrackDocument::MostEntries);
    EXPECT_TRUE(WasLogged("Not added: the track holds 4096 tiles already, as many as its document may"));
    EXPECT_TRUE(WasLogged("Not added: the track holds 4096 segments already"));

    // Nor does a load add a name beyond them.
    const int refused = CountLogged("Not added: the track holds 4096");
    // "T0" is in the track already and needs no room. "Late" and "Later" are both new, yet the
    // tiles are to give one message, not two.
    Files::Write(TilesFile(), R"({"Tiles":[{"Name":"T0"},{"Name":"Late"},{"Name":"Later"}]})");
    Files::Write(TilesFile().parent_path() / "ServerData_Segments.json", R"({"Segments":[{"Name":"Late"}]})");
    Play("tap Load\nwait 0.1");
    EXPECT_EQ(Main().GetMasterTileList().size(), TrackDocument::MostEntries);
    EXPECT_EQ(Main().GetMasterSegmentList().size(), TrackDocument::MostEntries);
    EXPECT_FALSE(Main().GetTileByName("Late") || Main().GetSegmentByName("Late"));
    EXPECT_EQ(CountLogged("Not added: the track holds 4096") - refused, 2) << "once for each list";
    // What did not fit stays in the files, which Save does not write over.
    Play("tap Save\nwait 0.1");
    EXPECT_TRUE(Strings::Contains(Files::Read(TilesFile()).value_or(""), "Later"));
}
