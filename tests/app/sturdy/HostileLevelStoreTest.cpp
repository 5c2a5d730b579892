#include "app/sturdy/Sturdy.h"
#include "editor/EditorTest.h"
#include "editor/store/TSDataStore.h"
#include "platform/storage/Settings.h"
#include "support/LoopbackServer.h"
#include "world/documents/TrackDocument.h"
#include "world/run/csVeskRun.h"

namespace {

constexpr const char* Api = "/fernway/api";
/// About as long as a reply that froze the editor for half a minute.
constexpr size_t ReplyBytes = 1'500'000;
constexpr const char* Tile = R"({"Name":"%","Type":"RunA"})";

std::string Entry(std::string_view pattern, std::string_view name) {
    return Strings::Replace(pattern, "%", name);
}

std::string Segment(size_t uses, std::string_view tile) {
    return fmt::format(R"({{"theme":"Islands","location":"InnerCity","Tiles":{}}})",
                       Json::Array(std::vector<Json>(uses, Json(tile))).Dump());
}

/// Adds entries named after `prefix` until the reply would be about ReplyBytes long.
void Fill(Json& entries, std::string_view prefix, const std::function<std::string(const std::string&)>& entry) {
    for (size_t bytes = 0, i = 0; bytes < ReplyBytes; ++i) {
        const std::string name = fmt::format("{} {}", prefix, i), text = entry(name);
        bytes += name.size() + text.size();
        entries.Set(name, text);
    }
}

/// The replies that a hostile level store sends: each is a tile and a segment that are fine, and a great deal more.
class HostileLevelStoreTest : public EditorTest, public testing::WithParamInterface<int> {
protected:
    void Answer(size_t round) {
        Json tiles = Json::Object({{Name("Fine tile", round), Entry(Tile, Name("Fine tile", round))}});
        Json segments = Json::Object({{Name("Fine segment", round), Segment(2, Name("Fine tile", round))}});
        switch (GetParam()) {
            case 0:  // One segment that names a tile a hundred thousand times.
                segments.Set(Name("Endless", round), Segment(100'000, "A"));
                break;
            case 1:  // Many segments, each as long as a segment may be.
                Fill(segments, Name("Long", round),
                     [](const std::string&) { return Segment(TrackEntry::MostItems, "A"); });
                break;
            case 2: {  // A tile that holds as much as a tile may, in many segments.
                const std::string nodes = Json::Array(std::vector<Json>(TrackEntry::MostItems, Json("0,0,0"))).Dump();
                const std::vector obstacles(TrackEntry::MostItems,
                                            fmt::format(R"({{"type":"AVOID1","locationNodes":{}}})", nodes));
                tiles.Set("Heavy", fmt::format(R"({{"Name":"Heavy","Type":"RunA","Obstacles":[{}]}})",
                                               fmt::join(obstacles, ",")));
                Fill(segments, Name("Heavy", round), [](const std::string&) { return Segment(8, "Heavy"); });
                break;
            }
            default:  // More entries than a document may hold.
                Fill(tiles, Name("Small", round), [](const std::string& name) { return Entry(Tile, name); });
                Fill(segments, Name("Short", round), [](const std::string&) { return Segment(1, "B"); });
        }
        m_Server.Answer(
            Api,
            {.body = Json::Object({{"fR", Json::Object({{"m", "success"}, {"s", segments}, {"t", tiles}})}}).Dump()});
    }

    static std::string Name(std::string_view kind, size_t round) { return fmt::format("{} {}", kind, round); }
    /// One for each use of a tile in a segment; each use's items make more.
    static size_t TileViews() {
        size_t views = 0;
        for (const auto& segment : Main().GetMasterSegmentList()) views += segment->Tiles().size();
        return views;
    }

    LoopbackServer m_Server;
};

TEST_P(HostileLevelStoreTest, TheEditorTakesWhatTheGameWouldPlayAndStartsAgainOnIt) {
    OpenEditor();
    Settings::Set("levelStoreHost", m_Server.Url());
    for (size_t round = 0; round < static_cast<size_t>(Length(1, 4)); ++round) {
        SCOPED_TRACE(round);
        Answer(round);
        const bool hasRoom = Main().GetMasterSegmentList().size() < TrackDocument::MostEntries;
        const size_t viewsBefore = TileViews();
        TSDataStore::Instance().Load();
        ASSERT_TRUE(WaitUntil([] { return TSDataStore::RequestsInProgress == 0; }));
        ASSERT_LE(TileViews() - viewsBefore, TSMain::MostViewsFromOneReply);
        EXPECT_EQ(Main().GetSegmentByName(Name("Fine segment", round)) != nullptr, hasRoom);
        EXPECT_FALSE(Main().GetSegmentByName(Name("Endless", round)));
        EXPECT_LE(Main().GetMasterSegmentList().size(), TrackDocument::MostEntries);
    }
    Main().Save(TSMain::LevelDataFileName);
    const size_t segments = Main().GetMasterSegmentList().size();

    Scenes::Load("editor");
    RunFrames(3);
    EXPECT_EQ(Main().GetMasterSegmentList().size(), segments);
    Main().AddToWorkspace(*Main().GetSegmentByName("Fine segment 0"));
    Play("tap Expand Fine segment 0\nwait 1");

    // The game plays all that was saved.
    const int skipped = CountLogged("skipped");
    Scenes::Load("main");
    RunFrames(3);
    EXPECT_TRUE(csVeskRun::Instance->HasUsableTrack());
    EXPECT_EQ(CountLogged("skipped"), skipped);
}

INSTANTIATE_TEST_SUITE_P(Sturdy, HostileLevelStoreTest, testing::Range(0, 4));

}  // namespace
