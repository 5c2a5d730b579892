/*
 * Checks which segments are queued for a given speed, sub-theme and time. Each test adds its
 * segments, launches, sets the state in GameData or VKSegmentManager and then draws. A draw clears
 * the shared spawn list first and leaves its own tiles there, so a test can also count them.
 */
#include <set>

#include "RunTest.h"
#include "world/track/VKSegmentManager.h"

namespace {

using Names = std::set<std::string>;

class SegmentSelection : public RunTest {
protected:
    void AddOneTileSegment(std::string_view location, std::string_view name, std::string_view fields = "") {
        AddTile(name);
        AddSegment(location, name, fields);
    }

    /// The tiles that so many requests queue.
    static Names Draw(int requests = 60) {
        // Sixty requests are enough for a random choice to hit each candidate, and the set drops
        // repeats.
        GameData::TileSpawnList.clear();
        for (int i = 0; i < requests; ++i) VKSegmentManager::AddSegments(1);
        Names names;
        for (const auto& tile : GameData::TileSpawnList) names.insert(tile->Name);
        return names;
    }
};

TEST_F(SegmentSelection, TheRunSpeedChoosesTheBand) {
    AddOneTileSegment("InnerCity", "Slow", R"("MaxSpawnDistance": 0.45)");
    AddOneTileSegment("InnerCity", "Exact", R"("MinSpawnDistance": 0.6, "MaxSpawnDistance": 0.6)");
    AddOneTileSegment("InnerCity", "Fast", R"("MinSpawnDistance": "0.6")");
    AddOneTileSegment("InnerCity", "Never", R"("MinSpawnDistance": 0.9)");
    LaunchTrack();

    // "Fast" has no maximum and is still drawn at 0.8. At 0.81 only "Slow" is left, and "Never",
    // with its minimum of 0.9, shows up in the fallback alone.
    const std::pair<float, Names> cases[] = {
        {0.45f, {"Slow"}},         {0.451f, {"Slow", "Exact", "Fast", "Never"}},  // An empty band falls back on all.
        {0.6f, {"Exact", "Fast"}}, {0.8f, {"Fast"}},
        {0.81f, {"Slow"}},
    };
    for (const auto& [speed, expected] : cases) {
        GameData::PlayerSpawnSpeed = speed;
        EXPECT_EQ(Draw(), expected) << speed;
    }
}

TEST_F(SegmentSelection, ALockedSegmentRestsForItsTime) {
    AddOneTileSegment("Park", "Rare", R"("TimeUntilNextAllowed": 10)");
    LaunchRepeating();
    GameData::CurrentSubTheme = enCellSubTheme::Park;

    Draw();
    // The first request locks "Rare", so the other 59 queue nothing; they do not borrow the inner
    // city's tile.
    EXPECT_EQ(GameData::TileSpawnList.size(), 1u);
    RunSeconds(9.9f);
    EXPECT_EQ(Draw(), Names{});
    RunSeconds(0.2f);
    EXPECT_EQ(Draw(), Names{"Rare"});
}

TEST_F(SegmentSelection, ATransitionIsDueEveryHalfMinuteExceptInATutorial) {
    AddOneTileSegment("OuterCity", "Stay");
    AddOneTileSegment("FromOuterCity", "Leave");
    AddOneTileSegment("QuickTutorial", "Lesson");
    LaunchRepeating();

    GameData::CurrentSubTheme = enCellSubTheme::OuterCity;
    VKSegmentManager::timeSinceTransition = 30;
    EXPECT_EQ(Draw(1), Names{"Leave"});
    // "Stay" alone shows that the transition has reset the timer.
    EXPECT_EQ(Draw(), Names{"Stay"});

    GameData::CurrentSubTheme = enCellSubTheme::QuickTutorial;
    VKSegmentManager::timeSinceTransition = 30;
    EXPECT_EQ(Draw(1), Names{});
    EXPECT_EQ(Draw(1), Names{"Lesson"});
}

TEST_F(SegmentSelection, AnEmptyTutorialGivesWayToTheInnerCityAndTheSubwayQueuesNothing) {
    LaunchRepeating();
    GameData::CurrentSubTheme = enCellSubTheme::Subway;
    EXPECT_EQ(Draw(), Names{});

    GameData::CurrentSubTheme = enCellSubTheme::Tutorial2;
    // The first request only makes the switch and queues nothing; the next draws from the inner
    // city.
    EXPECT_EQ(Draw(1), Names{});
    EXPECT_EQ(Draw(1), Names{"Tile"});
}

}  // namespace
