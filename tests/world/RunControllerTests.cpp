/*
 * Checks the run as a whole from the outside: the first launch, values tuned remotely, the pause
 * flag and the camera. Remote values reach the run in two ways, from a stored file read at launch
 * or by activating them while it is running, and some of them take hold only when the scene loads.
 * Tests that compare timers rely on the run counting them up and holding them at their maxima.
 */
#include "RunTest.h"
#include "platform/net/Analytics.h"
#include "platform/net/RemoteConfig.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Files.h"
#include "profile/GameConstants.h"
#include "profile/PlayerData.h"

namespace {

using RunController = RunTest;

TEST_F(RunController, AFirstLaunchAsksTheAgeAndPreparesTheTutorial) {
    Launch();
    // Events are flushed before the file is read, so that the first one is already in it.
    Analytics::Flush();
    EXPECT_NE(Files::Read(DataFolder() / "analytics.jsonl")->find("first_open_1"), std::string::npos);
    EXPECT_TRUE(Run().AgePage3->IsActiveInHierarchy());
    EXPECT_EQ(GameData::CurrentSubTheme, enCellSubTheme::QuickTutorial);
    // The tutorial begins with a single move allowed, the swipe to the left.
    EXPECT_TRUE(Runner().canSwipeLeft);
    EXPECT_FALSE(Runner().canSwipeRight || Runner().canJump || Runner().canSlide);

    Run().StartNewGame();
    EXPECT_EQ(GameData::CurrentSubTheme, enCellSubTheme::QuickTutorial);
    EXPECT_EQ(PlayerData::TimesRanChar(1), 1);
}

TEST_F(RunController, RemoteValuesTuneTheRunAndTimersStopAtTheirMaxima) {
    // Written before the launch, which is when stored values are picked up.
    Files::Write(DataFolder() / "remote-config.json", R"({"Portal_Delay": 3, "MinSpeed": 0.45, "Chest_Price_Gem": 7})");
    LaunchRepeating();
    EXPECT_EQ(GameConstants::ChestPrices[2], 7);
    StartRun();
    EXPECT_GE(GameData::PlayerRunSpeed, 0.45f);
    // Ten seconds outlast both maxima, the remote 3 and the default 8, so each timer must have
    // stopped at its own.
    RunSeconds(10);
    EXPECT_NEAR(Run().portalTransitionTime, 3, 0.02f);
    EXPECT_NEAR(Run().eventTokenSpawnTime, 8, 0.02f);
}

TEST_F(RunController, RemoteSpeedsThatTheRunCannotTakeGiveTheDefaults) {
    struct Case {
        const char* values;
        float min, max;
    };
    constexpr float Min = 0.375f, Max = 0.6f;
    // The two speeds stand or fall together: a good maximum of 0.9 is dropped when the minimum is
    // not a number. Numbers in quotes are accepted, and so are equal speeds, but not zero,
    // negative, tiny, reversed or excessive ones.
    const Case cases[] = {
        {R"("MinSpeed": 0.45, "MaxSpeed": 0.9)", 0.45f, 0.9f},
        {R"("MinSpeed": 2.4, "MaxSpeed": "2.4")", 2.4f, 2.4f},
        {R"("MaxSpeed": 3.4e38)", Min, Max},
        {R"("MaxSpeed": 1e300)", Min, Max},
        {R"("MaxSpeed": 2.5)", Min, Max},
        {R"("MaxSpeed": "inf")", Min, Max},
        {R"("MinSpeed": "nan", "MaxSpeed": 0.9)", Min, Max},
        {R"("MinSpeed": 0)", Min, Max},
        {R"("MinSpeed": -0.375, "MaxSpeed": -0.6)", Min, Max},
        {R"("MinSpeed": 1e-30, "MaxSpeed": 1e-30)", Min, Max},
        {R"("MinSpeed": 0.9, "MaxSpeed": 0.5)", Min, Max},
        {R"("MinSpeed": 0.9, "MaxSpeed": "fast")", Min, Max},
    };
    LaunchRepeating();
    for (const Case& tried : cases) {
        SCOPED_TRACE(tried.values);
        // The log keeps growing over the cases, so each compares with the count before it.
        const int refused = CountLogged("the defaults apply");
        RemoteConfig::Activate(Json::Parse(fmt::format("{{{}}}", tried.values)));
        // Loading the scene again makes the run take up the activated values.
        Scenes::Load("main");
        RunFrames(2);
        EXPECT_EQ(std::pair(GameConstants::MinSpeed, GameConstants::MaxSpeed), std::pair(tried.min, tried.max));
        // No accepted case has the default minimum, so that value marks the refused ones, which
        // must log exactly one line.
        EXPECT_EQ(CountLogged("the defaults apply"), refused + (tried.min == Min ? 1 : 0));
    }
}

TEST_F(RunController, ThePauseFlagHoldsTheRunnerAndTheTimers) {
    LaunchRepeating();
    StartRun();
    GameData::IsPaused = true;
    // Taken twice and compared exactly: even one frame of progress during the pause would show.
    const auto progress = [] { return std::tuple(GameData::PlayerTimer, Run().portalTransitionTime, Run().tempTime); };
    const auto before = progress();
    RunSeconds(1);
    EXPECT_EQ(progress(), before);
}

TEST_F(RunController, TheCameraDucksForATunnelOnlyInTheSecondPerspective) {
    // The tile's name marks it as a tunnel here, as no other field is given.
    AddTile("A Tunnel");
    AddSegment("InnerCity", "A Tunnel");
    LaunchTrack();
    StartRun();
    RunSeconds(3);
    EXPECT_EQ(Run().CameraPosOffset, Vec3(0));

    RemoteConfig::Activate(Json::Object({{"CameraPerspective", 1}}));
    RunFrames(1);
    // A single frame lowers the camera by just 0.05, so it sinks by steps and does not jump.
    EXPECT_TRUE(IsAt(Run().CameraPosOffset, {0, -0.05f, 0}));
    Runner().SendToDeathMenu();
    RunSeconds(3);
    // The death menu ends the ducking, and the camera settles above and behind instead.
    EXPECT_TRUE(IsAt(Run().CameraPosOffset, {0, 1.25f, -3}));
}

}  // namespace
