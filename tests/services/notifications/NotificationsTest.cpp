/*
 * Plays the game by script under a replaced clock and checks which reminders are scheduled once
 * the focus goes away. Schedule() turns every scheduled reminder into one line of text, so that a
 * whole schedule is compared at once and a mismatch can be read.
 */
#include "driver/GameTest.h"
#include "menus/stack/NMenuManager.h"
#include "platform/core/Clock.h"
#include "profile/PlayerData.h"
#include "rewards/wheel/MenuWheelSpin.h"
#include "services/notifications/NotificationsManager.h"

namespace {

using NotificationsTest = GameTest;

std::vector<std::string> Schedule() {
    std::vector<std::string> lines;
    for (const Notification& each : Notifications::Scheduled()) {
        // Cutting the time at 16 characters leaves it at the minute, as in 2026-01-11T08:45.
        lines.push_back(fmt::format("{} {} {:.16} {}", each.id, each.channel, each.fireTime.ToString(), each.text));
    }
    return lines;
}

}  // namespace

TEST_F(NotificationsTest, LosingFocusSchedulesEachReminderOnceInLocalTime) {
    Clock::ReplaceZone(TimeSpan::FromHours(9));
    Clock::Replace({2026, 1, 10, 0, 1});
    LaunchAsRegular();
    PlayerData::NextRewardDeadline = Clock::UtcNow().ToString();
    // The focus goes twice, so reminders added to the old ones instead of replacing them would
    // show up as duplicates.
    Play("focus off\nfocus on\nfocus off");
    EXPECT_EQ(Schedule(), (std::vector<std::string>{
                              "4 Daily 2026-01-11T08:45 Let's run with your dog!",
                              "5 Daily 2026-01-12T08:45 Let's run with your dog!",
                              "6 Daily 2026-01-13T08:45 Let's run with your dog!",
                              "7 FourDaily 2026-01-14T08:45 Dont forget about your doggo!",
                              "8 SpinWaiting 2026-01-10T01:01 There's a SPIN waiting for you!",
                              "9 DailyReward 2026-01-12T16:00 Get your daily reward now!",
                          }));
    EXPECT_EQ(Notifications::Channels().size(), 4u);
}

TEST_F(NotificationsTest, ALaunchClearsOldRemindersAndThoseThatAreNotDueStayAway) {
    Notifications::Send({.id = 8, .fireTime = Clock::Now().AddDays(1)});
    LaunchAsRegular();
    EXPECT_TRUE(Schedule().empty());
    // Of the six reminders in the test above four remain, as the wheel and the reward both lie an
    // hour ahead.
    NMenuManager::Manager->m_MenuWheelSpin->plusFourHours = Clock::UtcNow().AddHours(1);
    for (const std::string& deadline : {std::string("never"), Clock::UtcNow().AddHours(1).ToString()}) {
        PlayerData::NextRewardDeadline = deadline;
        Play("focus off\nfocus on");
        EXPECT_EQ(Schedule().size(), 4u) << deadline;
    }
}

TEST_F(NotificationsTest, TheSwitchInTheSettingsTurnsThemOff) {
    LaunchAsRegular();
    // The first loss of focus leaves reminders behind, so an empty schedule shows that these went
    // too.
    Play("focus off\nfocus on\ntap settingsButton\nwait 1\ntap NotificationsToggle\nfocus off");
    EXPECT_TRUE(Schedule().empty());
}
