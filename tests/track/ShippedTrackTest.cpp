/*
 * Checks the shipped track first as data and then in play. The data test walks every world's
 * lists, checks each distinct tile and counts what the worlds offer together. The seeded tests
 * show that the autopilot survives where an idle runner crashes, and the last test samples the
 * drawing cost while the autopilot runs in each world.
 */
#include "driver/GameTest.h"
#include "platform/core/Random.h"
#include "platform/core/Strings.h"
#include "platform/render/Renderer.h"
#include "player/state/GameData.h"
#include "track/Segments.h"
#include "world/pickups/PowerUpType.h"
#include "world/run/csVeskRun.h"

namespace {

using ShippedTrackTest = GameTest;

class SeededRunTest : public GameTest, public testing::WithParamInterface<int> {};

class WorldInPlayTest : public GameTest, public testing::WithParamInterface<enCellTheme> {};

void ExpectSoundTile(const QLTile& tile, bool inTunnel) {
    SCOPED_TRACE(tile.Name);
    EXPECT_FALSE(tile.Name.starts_with("Tut"));
    EXPECT_NE(tile.Type, enCellType::RunD);
    EXPECT_EQ(Strings::Contains(tile.Name, "Tunnel"), inTunnel);
    EXPECT_LE(tile.Powerups.size(), 1u);
    for (const auto& slot : tile.Powerups) {
        EXPECT_TRUE(std::abs(slot.Position.z) <= 17 && slot.Position.y <= 1);
        // A Random slot is only ever a letter's.
        EXPECT_NE(slot.Type, PowerUpType::Random);
    }
    // Requires the last coin to lie on a multiple of 1.5 across the track: -1.5, 0 and 1.5 leave
    // no remainder, while 0.7 would.
    if (!tile.CoinLocations.empty()) EXPECT_EQ(std::fmod(tile.CoinLocations.back().x, 1.5f), 0);
    for (const auto& obstacle : tile.Obstacles)
        EXPECT_FALSE(inTunnel && obstacle.Type == VKObstacleType::SPRING_PLATFORM);
}

}  // namespace

TEST_F(ShippedTrackTest, EveryWorldOffersAChoiceEverywhereAndEveryTileKeepsTheRules) {
    LaunchAsRegular();
    std::set<const QLTile*> tiles;
    std::set<VKObstacleType> types;
    for (const enCellTheme theme : EnumValues<enCellTheme>()) {
        SCOPED_TRACE(EnumName(theme));
        const FernwayRunEnvironment& world = FernwayRunEnvironment::Of(theme);
        bool hasPortal = false;
        for (const SegmentListOf place : Places) {
            EXPECT_GE((world.*place).size(), 6u);
            // With at least two segments in every band, the choice never shrinks to a single one,
            // whatever the band.
            for (size_t band = 0; band < BandsInPlay; ++band) {
                EXPECT_GE(
                    std::ranges::count_if(world.*place, [=](const auto& segment) { return IsInBand(*segment, band); }),
                    2);
            }
            for (const auto& segment : world.*place) {
                for (const auto& tile : segment->Definitions) {
                    // The insertion succeeds only the first time, so a tile shared by several
                    // segments is checked once, by the rule of the list that reached it first.
                    if (tiles.insert(tile.get()).second)
                        ExpectSoundTile(*tile, place == &FernwayRunEnvironment::TunnelSegments);
                    for (const auto& obstacle : tile->Obstacles) types.insert(obstacle.Type);
                    hasPortal |= !tile->Portals.empty();
                }
            }
        }
        EXPECT_TRUE(hasPortal);
        for (const SegmentListOf wayOut : WaysOut) {
            // The gateway is the last tile of the way out, and only the first segment of each list
            // is looked at.
            const QLTile& gateway = *(world.*wayOut).at(0)->Definitions.back();
            EXPECT_TRUE(gateway.Type == enCellType::AreaTransition && gateway.Obstacles.empty());
        }
    }
    EXPECT_GE(tiles.size(), 80u);
    // The set holds distinct types, so equality means that each obstacle type stands somewhere in
    // the worlds.
    EXPECT_EQ(types.size(), static_cast<size_t>(ObstacleTypeCount));
    EXPECT_EQ(Complaints(), std::vector<std::string>());
}

TEST_P(SeededRunTest, TheAutopilotSurvivesThreeMinutes) {
    // Seeded before the launch, so that random draws made while launching follow the seed too.
    Random::Seed(GetParam());
    LaunchAsRegular();
    Play("tap PLAY\nautoplay 180\nassert playerState != Dead\nassert distance > 2000");
}

TEST_P(SeededRunTest, ARunnerLeftAloneCrashes) {
    Random::Seed(GetParam());
    LaunchAsRegular();
    Play("tap PLAY\nwait 6\nassert playerState != Dead");
    EXPECT_TRUE(RunUntil(Autopilot::HasCrashed, 24));
}

// The range leaves out its end, so both tests run with seeds 1 to 6.
INSTANTIATE_TEST_SUITE_P(Seeds, SeededRunTest, testing::Range(1, 7));

TEST_P(WorldInPlayTest, StaysWithinTheBudgetAndMissesNothing) {
    LaunchAsRegular();
    Play("tap PLAY\nwait 2");
    csVeskRun::Instance->CreateTranisition(GetParam());
    // Takes 45 looks, 3 seconds of play apart, which makes 135 seconds in the world.
    for (int look = 0; look < 45; ++look) {
        Play("autoplay 3\nassert playerState != Dead");
        // Draws a picture just before the statistics are read, so that they describe the current
        // scene.
        Engine::Draw();
        EXPECT_LE(Renderer::statistics.triangles, 40000) << Driver::State().Dump();
        EXPECT_LE(Renderer::statistics.draws, 120) << Driver::State().Dump();
    }
    EXPECT_EQ(GameData::CurrentTheme, GetParam());
    EXPECT_EQ(Complaints(), std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(Worlds, WorldInPlayTest, testing::ValuesIn(EnumValues<enCellTheme>()));
