/*
 * Covers two rewards that come with time: the ladder of KTTimedRewards, which climbs while the
 * player runs, and the collectable runs, which fill up by the clock. The ladder is off unless a
 * remote value turns it on, so most of its tests begin with LaunchSwitchedOn. Its step and reset
 * times live in Preferences, and tests write them before a launch or ReloadScene to act out time
 * spent away.
 */
#include "../OpenRoadTest.h"
#include "platform/core/Clock.h"
#include "platform/net/RemoteConfig.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Ui.h"
#include "player/state/GameData.h"
#include "profile/PlayerData.h"
#include "rewards/timers/KTCollectableRun.h"
#include "rewards/timers/KTCollectableUI.h"
#include "rewards/timers/KTTimedRewards.h"

namespace {

class TimedRewardsTest : public OpenRoadTest {
protected:
    static KTTimedRewards& Ladder() { return *KTTimedRewards::Instance; }
    void LaunchSwitchedOn() {
        // Set before the launch so that the ladder is already on when the scene starts.
        SetRemoteValues(R"({"KeyTimer_InGame": 1})");
        LaunchAsRegular();
    }
};

}  // namespace

TEST_F(TimedRewardsTest, NothingCountsByDefault) {
    LaunchAsRegular();
    Play("tap PLAY\nwait 65");
    EXPECT_EQ(Ladder().currentReward, 0);
}

TEST_F(TimedRewardsTest, OnlyNoughtAndOneSwitchTheCounting) {
    LaunchAsRegular();
    // The rounds share one game, so 2 and -1 are tried while counting is on, and it stays on.
    const std::pair<int, bool> cases[] = {{0, false}, {1, true}, {2, true}, {-1, true}};
    for (const auto& [setting, counts] : cases) {
        RemoteConfig::Activate(Json::Object({{"KeyTimer_InGame", setting}}));
        ReloadScene();
        EXPECT_EQ(Ladder().IsEnabled(), counts) << setting;
    }
}

TEST_F(TimedRewardsTest, OnlyRunningCountsAndItCarriesOverAStart) {
    LaunchSwitchedOn();
    // Of all these waits the 40 seconds of running count, not the 30 in the menu or the 30 in the
    // pause. After the reload, 18 more make 58 and no reward yet; another 4 make 62 and bring the
    // first.
    Play("wait 30\ntap PLAY\nwait 40\ntap PauseButton\nwait 30\ntap HOME\nfocus off\nfocus on");
    ReloadScene();
    Play("tap PLAY\nwait 18");
    EXPECT_EQ(PlayerData::CurrencyThree, 0);
    Play("wait 4");
    EXPECT_EQ(PlayerData::CurrencyThree, 1);
    EXPECT_EQ(GameData::CurrencyThree, 1);
    EXPECT_EQ(Ladder().currentReward, 1);
}

TEST_F(TimedRewardsTest, EachKindPaysOnceAndTheLadderStartsAgainAfterFourHours) {
    using enum KTTimedRewards::RewardType;
    Preferences::SetString("TimeOfLastCheckReward", Clock::UtcNow().ToString());
    // Leaves five seconds until the reset.
    Preferences::SetFloat("TimedRewardsResetTimer", KTTimedRewards::resetTimerMax - 5);
    LaunchSwitchedOn();
    // Each step holds a name, a kind, an amount and a time. Short times let all three pass within
    // the six seconds of play; the chest step leaves ChestAdNumber at 0.
    Ladder().timedRewards = {{"", Coins, 70, 1}, {"", Chests, 1, 1}, {"", Gems, 2, 2}};
    Play("give Coins 0\ngive ChestAdNumber 0\ntap PLAY\nwait 6\nassert Coins = 70\nassert Gems = 2");
    Play("assert ChestAdNumber = 0\ntap PauseButton");
    // 3 means that every step is done. The reset back to 0 then comes during the pause, so it does
    // not depend on running.
    EXPECT_EQ(Ladder().currentReward, 3);
    Play("wait 4");
    EXPECT_EQ(Ladder().currentReward, 0);
}

TEST_F(TimedRewardsTest, TimeAwayAndANewDayResetItAtTheStart) {
    LaunchSwitchedOn();
    // Stored step, hours away and expected step. Five hours reset a 3 but leave a 2 in place, and
    // three hours are too few even for the 3. Thirteen hours back from noon is 23:00 on the day
    // before, and the new day resets a 1 as well. Steps out of range are pulled in: 999 to 4 and
    // -4 to 0.
    const std::tuple<int, double, int> cases[] = {{3, 5, 0}, {3, 3, 3}, {2, 5, 2}, {1, 13, 0}, {999, 1, 4}, {-4, 1, 0}};
    for (const auto& [stored, hoursAway, expected] : cases) {
        const std::string left = Clock::UtcNow().AddHours(-hoursAway).ToString();
        Preferences::SetInt("CurrentReward", stored);
        Preferences::SetFloat("TimedRewardsResetTimer", 0);
        Preferences::SetString("TimeOfLastCheckReward", left);
        Preferences::SetString("TimeOfLastResetCheckReward", left);
        ReloadScene();
        EXPECT_EQ(Ladder().currentReward, expected) << stored << " steps, " << hoursAway << " hours";
    }
}

TEST_F(TimedRewardsTest, TheShippedStepsNeverGetShorter) {
    LaunchAsRegular();
    // Equal times for neighbouring steps are allowed.
    EXPECT_TRUE(std::ranges::is_sorted(Ladder().timedRewards, {}, &KTTimedRewards::TimedReward::time));
}

TEST_F(TimedRewardsTest, ACollectableRunFillsOneLotPerCheckAndPaysOnce) {
    const auto run = std::make_shared<KTCollectableRun>(
        KTCollectableRun{.Name = "Kai", .Icon = "character", .RunsToDo = 4, .RunsPerUpdate = 2, .Reward = 300});
    run->Start();
    // Seconds to advance and runs expected. 59 are too few; 600 more still give one lot of 2,
    // however many minutes went by; after another 59 + 2 = 61 the second lot makes 4 of 4.
    for (const auto& [seconds, runsDone] : {std::pair{59, 0}, {600, 2}, {59, 2}, {2, 4}}) {
        Clock::Advance(seconds);
        run->CheckUpdate();
        EXPECT_EQ(run->RunsDone, runsDone);
        EXPECT_EQ(run->ReadyToCollect, runsDone == 4);
    }

    KTCollectableUI& row = KTCollectableUI::Make(Layout::Build(Json::Object()).Root(), run);
    // The row is updated twice on purpose: if each update added its own tap handler, Collect would
    // pay 600 instead of 300.
    row.UpdateInfo();
    row.UpdateInfo();
    Play("give Coins 0\ntap Collect\nexpect 0/4 Runs\nabsent COLLECT\nassert Coins = 300");
}
