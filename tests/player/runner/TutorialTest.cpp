/*
 * Plays the first run of a new profile, in which swipes are taught one at a time, and then single
 * lessons set up by hand. Scripted swipes go through Play and direct ones through Go; the tests
 * then check position, speed, permissions and the logged events.
 */
#include "player/RunnerTest.h"
#include "player/state/RunLookups.h"
#include "world/documents/QLTile.h"

class Tutorial : public RunnerTest {
protected:
    // Clears the completion flag before the launch, so that the run starts as a tutorial.
    void SetUp() override {
        Play("give regular");
        PlayerData::CompletedFirstTutorial = false;
        LaunchOnOpenTrack();
        StartRun();
    }
};

TEST_F(Tutorial, TeachesTheFourSwipesInOrderAndThenLetsTheRunBegin) {
    // Left is taught first, so the other three swipes must neither move the runner nor advance the
    // section.
    Play("wait 1\nswipe right\nswipe up\nswipe down\nwait 0.3\nassert x = 0\nassert y = 0");
    EXPECT_EQ(GameData::tutorialSection, 0);
    Play("swipe left\nwait 0.3\nassert x = -1.5\nswipe right\nwait 0.3\nswipe up\nwait 0.3\nassert y > 0.9\nwait 20");
    EXPECT_FLOAT_EQ(GameData::PlayerRunSpeed, 0.375f);
    EXPECT_TRUE(World().IsInvincible);

    // The last swipe ends the lesson: protection stops, speed climbs past 0.375 and lanes can be
    // changed freely.
    Play("swipe down\nassert subTheme = InnerCity\nwait 5\nassert speed > 0.38\nswipe right\nwait 0.3\nassert x = 1.5");
    EXPECT_TRUE(PlayerData::CompletedFirstTutorial);
    EXPECT_FALSE(World().IsInvincible);
    size_t position = 0;
    const std::string events = Events();
    for (const char* step : {"Tutorial_Begin", "\"Left\"", "\"Right\"", "\"Up\"", "\"Down\""}) {
        // Each search starts where the previous one matched, so the events must appear in this
        // order.
        position = events.find(step, position);
        EXPECT_NE(position, std::string::npos) << step;
    }
}

TEST_F(Tutorial, ASwipeAtTheStartOfTheTrackKeepsThePermissionsItFinds) {
    ASSERT_EQ(CurrentTile(), nullptr);
    // As a tile of an earlier run might have left them.
    Runner().canSwipeRight = true;
    Go(Direction::Right);
    Play("wait 0.3\nassert x = 1.5");
    EXPECT_TRUE(Runner().canSwipeLeft && !Runner().canJump && !Runner().canSlide);
    EXPECT_EQ(GameData::tutorialSection, 0);
    EXPECT_EQ(Events().find("Tutorial"), std::string::npos);
}

TEST_F(Tutorial, ATeachingTileFreezesTheRunUntilItsMoveIsMade) {
    World().TUTORIAL_SELECTION = 0;
    GameData::tutorialSection = 4;
    Lay({});
    // The tile's name alone turns it into a lesson. Five seconds pass, but the run's own timer
    // stops near 0.4 until the swipe down.
    GameData::PlayerCurrentCell->GetNextCell()->TileDefinition->Name = "Tutorial Slow B Sliding";
    RunSeconds(5);
    EXPECT_NEAR(GameData::PlayerTimer, 0.4f, 0.01f);
    EXPECT_EQ(GameData::PlayerRunSpeed, 0);
    Go(Direction::Down);
    RunFrames(2);
    EXPECT_FLOAT_EQ(GameData::PlayerRunSpeed, 0.375f);
}

TEST_F(Tutorial, AHoldIsLiftedByTheRightSwipeOrByANewRun) {
    const auto hold = [&] {
        World().TUTORIAL_SELECTION = 0;
        GameData::tutorialSection = 4;
        Lay({});
        RunTo(0.5f);
        GameData::PlayerCurrentCell->TileDefinition->Name = "Tutorial Slow D Swipe Right";
        RunSeconds(1);
        EXPECT_NEAR(Place().z, 1, 0.6f);
        EXPECT_EQ(Runner().PlayerUpdateTimeMultiplier, 0);
    };
    // The jump lifts the runner first, so arriving at z 0 on the ground proves that both forward
    // motion and falling work again after the hold.
    const auto runsAndFalls = [&] {
        Lay({});
        Runner().OnJump();
        return RunTo(0) && Place().y < 0.01f;
    };
    hold();
    Go(Direction::Right);
    EXPECT_TRUE(runsAndFalls());
    hold();
    Restart();
    EXPECT_TRUE(runsAndFalls());
}
