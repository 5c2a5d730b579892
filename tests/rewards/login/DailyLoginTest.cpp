/*
 * Plays the daily login from an unclaimed day through a plain or doubled claim and checks that the
 * coins are paid once, also when the game quits before they arrive. LaunchOnUnclaimedDay writes
 * the saved day and deadline before Launch, since the calendar is to open at the start. Coins
 * begin at 0, so the balance is the payment itself.
 */
#include "driver/GameTest.h"
#include "menus/stack/NMenuManager.h"
#include "platform/device/Application.h"
#include "platform/scene/Scenes.h"
#include "profile/PlayerData.h"
#include "rewards/login/DailyLoginManager.h"
#include "rewards/login/MenuDailyLogin.h"

namespace {

class DailyLoginTest : public GameTest {
protected:
    void LaunchOnUnclaimedDay(int day, const std::string& deadline = "2026-01-09T23:59:59") {
        Play("give regular\ngive Coins 0");
        // Day 0's reward is marked as not collected, and the default deadline lies on the day
        // before the test clock's 10 January.
        PlayerData::SetRewardCollected(0, 0);
        PlayerData::CurrentDay = day;
        PlayerData::NextRewardDeadline = deadline;
        Launch();
        Play("wait 5");  // For a video to load.
    }
};

}  // namespace

TEST_F(DailyLoginTest, ADoubledClaimShowsAndPaysTwiceTheAmountOnce) {
    LaunchOnUnclaimedDay(3);
    Play("tap claimButton\nexpect 750\nwait 0.5\ncheck\ntap doubleButton\nexpect 1500\nassert Coins = 0");
    // A further GiveReward while the 1500 are still on their way, and a quit after they have
    // landed, must add nothing.
    NMenuManager::Manager->m_DailyLogin->GiveReward(false);
    Play("until menu = MenuMain2\nwait 3");
    Scenes::TellQuit();
    EXPECT_EQ(PlayerData::Coins, 1500);
}

TEST_F(DailyLoginTest, QuittingInFlightPaysTheDoubledClaimAndClosesTheDay) {
    LaunchOnUnclaimedDay(0);
    Play("tap claimButton\ntap doubleButton\nexpect 500\nassert Coins = 0");
    // The quit has to pay at once what is still in flight, 2 x 250, and mark the day as claimed.
    Scenes::TellQuit();
    EXPECT_EQ(PlayerData::Coins, 500);
    EXPECT_TRUE(DailyLoginManager::IsTodayClaimed());
}

TEST_F(DailyLoginTest, AVideoClosedEarlyLeavesThePlainClaim) {
    LaunchOnUnclaimedDay(0);
    Play("tap claimButton\ntap doubleButton\ntap CloseAdvert\nexpect No Video Available\nassert Coins = 0");
    Play("tap OKAY\ntap collectButton\nuntil menu = MenuMain2\nassert Coins = 250");
}

TEST_F(DailyLoginTest, NothingBehindTheCalendarCanBeTouched) {
    LaunchOnUnclaimedDay(0);
    // Play throws when a tap cannot reach its button, which is the proof that the calendar covers
    // the menu.
    for (const char* button : {"tap PLAY", "tap XPButton"}) EXPECT_ANY_THROW(Play(button)) << button;
}

TEST_F(DailyLoginTest, DamagedValuesGiveTheNearestDay) {
    // A day far above the range falls back to the last one, worth 3000, and a deadline that is no
    // date still leaves the reward open to claim.
    LaunchOnUnclaimedDay(INT32_MAX, "soon");
    Play("tap claimButton\ntap collectButton\nuntil menu = MenuMain2\nassert Coins = 3000");
}

TEST_F(DailyLoginTest, OnlyADebugBuildHasTheKeyThatOpensIt) {
    LaunchAsRegular();
    Play("key Equals\nwait 0.2");
    EXPECT_EQ(NMenuManager::Manager->m_DailyLogin->IsPanelShowing(), Application::IsDebugBuild);
}
