/*
 * Runs the chest timer of the play screen through pauses, restarts and stored values and reads the
 * time it displays. The fixture sets its length to 20 seconds before a launch, so expected times
 * are 20 less the seconds played. Time left over from one run carries on in the next.
 */
#include "../OpenRoadTest.h"
#include "menus/hud/MenuPlay.h"
#include "menus/stack/NMenuManager.h"
#include "platform/ui/Ui.h"
#include "profile/PlayerData.h"

namespace {

class RewardTimerTest : public OpenRoadTest {
protected:
    RewardTimerTest() { SetRemoteValues(R"({"Chest_Reward_Timer": 20})"); }

    static NMenuManager& Menus() { return *NMenuManager::Manager; }
    static SceneObject& Panel() { return Menus().m_MenuPlay->rewardTimerSlot->Child(0); }
    static std::string Shown() { return Layout(Panel()).Get<Text>("timeRemaining").text; }
    // Ends a run and starts another with no frame in between, so whatever the first run left going
    // has had no chance to stop by itself.
    static void RestartAtOnce() {
        Menus().EndGame();
        Menus().PlayGame();
    }
};

}  // namespace

TEST_F(RewardTimerTest, APauseInTheFirstSecondOnlyHoldsIt) {
    LaunchAsRegular();
    Play("tap PLAY\nwait 0.2");
    Menus().DisplayPauseMenu();
    Play("wait 5");
    // Paused after 0.2 seconds, the timer has lost no whole second; the five seconds of the pause
    // must not count either.
    EXPECT_EQ(Shown(), "00:20");
    Play("tap RESUME\nuntil gameState = Playing\nwait 5");
    EXPECT_EQ(Shown(), "00:15");
}

TEST_F(RewardTimerTest, AQuickRestartKeepsItsPace) {
    LaunchAsRegular();
    Play("tap PLAY\nwait 2.3");
    RestartAtOnce();
    Play("wait 5.5");
    // 2.3 and 5.5 seconds make 7.8, of which 7 have been taken off: 20 - 7 = 13. A count still
    // running from the first run would take off about five more.
    EXPECT_EQ(Shown(), "00:13");
}

TEST_F(RewardTimerTest, ARunThatEndsAtZeroPaysOnceInTheNext) {
    LaunchAsRegular();
    Play("give ChestAdNumber 0\ntap PLAY\nwait 20.3");
    EXPECT_EQ(Shown(), "00:00");
    EXPECT_FLOAT_EQ(Panel().LocalScale().x, 1.5f);
    // The timer has reached zero, but the run ends before the chest is paid. The next run pays it,
    // sets the panel back from 1.5 to its normal size and starts a new 20 seconds.
    RestartAtOnce();
    Play("assert ChestAdNumber = 0\nwait 5.5\nassert ChestAdNumber = 1");
    EXPECT_EQ(Shown(), "00:15");
    EXPECT_FLOAT_EQ(Panel().LocalScale().x, 1);
}

TEST_F(RewardTimerTest, TheStoredLengthHoldsUnlessItIsDamaged) {
    LaunchAsRegular();
    // Stored time left, stored length and expected display. A length of -5 discards both and gives
    // the 20 seconds of the fixture; an unreadable time starts at the full length, 90 seconds
    // being 01:30; a huge length is held at 59:59.
    const std::tuple<const char*, int, const char*> cases[] = {{"0001-01-01T00:02:05", 420, "02:05"},
                                                               {"0001-01-01T00:02:05", -5, "00:20"},
                                                               {"nonsense", 90, "01:30"},
                                                               {"nonsense", INT32_MAX, "59:59"}};
    for (const auto& [left, length, shown] : cases) {
        PlayerData::RewardTimeCurrent = std::string(left);
        PlayerData::RewardTimeTarget = length;
        // The values are stored first because the reloaded scene is what picks them up.
        ReloadScene();
        Menus().PlayGame();
        EXPECT_EQ(Shown(), shown);
        Menus().EndGame();
    }
}
