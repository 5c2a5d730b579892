/*
 * Builds an events manager from a small calendar with a past, a running and a coming event, and
 * checks which one it picks, what its rewards cost and how its days and minutes count. StartEvents
 * adds the manager to a scene object and runs two frames, so a test can read the result straight
 * away; calling it again on the same saved data stands for a later start. The last test uses the
 * manager that the launched game brings with it.
 */
#include "driver/GameTest.h"
#include "platform/core/Clock.h"
#include "platform/ui/Ui.h"
#include "profile/PlayerData.h"
#include "rewards/events/FWEventsManager.h"
#include "rewards/events/MonthlyEventMenu.h"

namespace {

class EventsTest : public GameTest {
protected:
    /// The clock stands at noon on 10 January 2026.
    FWEventsManager& LaunchWithEvents(std::string_view end) {
        LaunchAsRegular();
        return StartEvents(end);
    }

    /// A manager of its own, as a new start of the game makes.
    FWEventsManager& StartEvents(std::string_view end) {
        // Doubled braces come out of the formatter as single ones, so the lone pair in Frost's
        // endDate is the one place that takes the argument. Frost runs only if that end lies after
        // the clock's noon on 10 January.
        const Json calendar = Json::Parse(fmt::format(R"({{"genericEvent": {{"isGeneric": true}}, "events": [
            {{"eventName": "Past", "startDate": "2025-12-01T00:00:00", "endDate": "2025-12-31T00:00:00"}},
            {{"eventName": "Frost", "eventIcon": "snowflake", "startDate": "2026-01-01T00:00:00", "endDate": "{}",
              "rewards": [
                {{"type": "Gems", "amount": 3, "cost": 40}}, {{"type": "EventToken", "amount": 10, "cost": 2}}]}},
            {{"eventName": "Spring", "startDate": "2026-03-01T00:00:00", "endDate": "2026-03-09T00:00:00"}}]}})",
                                                      end));
        auto& manager = SceneObject::Create("Events").Add<FWEventsManager>(calendar);
        RunFrames(2);
        return manager;
    }
};

}  // namespace

TEST_F(EventsTest, TheEventThatCoversNowStartsAndItsTokensBuyItsRewards) {
    // Tokens saved for an event that is over must not survive the start: the 9 stored here read
    // back as 0 below.
    Saved<int>("PastEventTokens") = 9;
    const FWEventsManager& manager = LaunchWithEvents("2026-01-12T15:26:00");
    ASSERT_TRUE(manager.eventRunning);
    FWEvent& event = *manager.currentEvent;
    EXPECT_TRUE(event.eventName == "Frost" && event.started());
    EXPECT_EQ(manager.nextEvent->eventName, "Spring");
    EXPECT_EQ(manager.collectableMat.mainTexture, "snowflake");
    EXPECT_TRUE(manager.events[0]->finished && manager.events[0]->Tokens() == 0);
    // From noon on the 10th to 15:26 on the 12th is 2 days, 3 hours and 26 minutes, of which the
    // minutes are expected as 20.
    EXPECT_EQ(std::tuple(manager.daysLeft, manager.hoursLeft, manager.minutesLeft), std::tuple(2, 3, 20));
    EXPECT_EQ(PlayerData::CurrentDayEvent, 0);

    event.SetTokens(35);
    PlayerData::CurrencyThree = 3;
    // With 35 tokens the 40-token gems are refused. Reward 1 then takes 2 of the 3 CurrencyThree
    // and gives 10 tokens, making 45; its second purchase fails with 1 left. The gems now go
    // through and leave 45 - 40 = 5 tokens.
    for (const int reward : {0, 1, 1, 0}) event.rewards[reward].Purchase();
    EXPECT_EQ(std::tuple(event.Tokens(), PlayerData::Gems.Get(), PlayerData::CurrencyThree.Get()), std::tuple(5, 3, 1));
}

TEST_F(EventsTest, EachStartOfARunningEventCountsADayUpToTheThirdAndLogsIt) {
    constexpr std::string_view End = "2026-01-12T15:26:00";
    constexpr std::string_view MovesOn = "Events: Frost moves on to day";
    LaunchWithEvents(End);
    ASSERT_EQ(PlayerData::CurrentDayEvent, 0);
    EXPECT_FALSE(WasLogged(MovesOn)) << "the first day is not a move";
    const std::string started = PlayerData::EventStartDate;

    // Pairs of the day stored before a start and the day expected after it. Day 3 is the last, so
    // a start there changes nothing and logs nothing, which is why log lines are counted as a
    // difference per round.
    for (const auto& [day, next] : {std::pair(0, 1), std::pair(2, 3), std::pair(3, 3)}) {
        PlayerData::CurrentDayEvent = day;
        const int logged = CountLogged(MovesOn);
        StartEvents(End);
        EXPECT_EQ(PlayerData::CurrentDayEvent, next) << day;
        EXPECT_EQ(CountLogged(MovesOn) - logged, next > day ? 1 : 0) << day;
    }
    EXPECT_TRUE(WasLogged(fmt::format("{} 3, counted from {}", MovesOn, started)));
    EXPECT_EQ(PlayerData::EventStartDate.Get(), started);
}

TEST_F(EventsTest, TheLastMinutesCountDownWithTheClockAndTheEventEndsAtTheNextFocus) {
    const FWEventsManager& manager = LaunchWithEvents("2026-01-10T12:09:00");
    // Nine minutes less 150 seconds is 6:30, and the frames run at the start take it just below
    // that, so the last digit is left open.
    RunSeconds(150);
    EXPECT_TRUE(manager.timeLeft.starts_with("00:06:2")) << manager.timeLeft;
    EXPECT_FALSE(WasLogged("Events: back in focus"));
    // Ten more minutes put the clock past 12:09; losing and regaining focus is what then ends the
    // event.
    Play("clock 600\nfocus off\nfocus on\nwait 1");
    EXPECT_FALSE(manager.eventRunning);
    EXPECT_TRUE(WasLogged("Events: back in focus"));
}

TEST_F(EventsTest, WithNoEventTheGenericOneStandsInAndTheMonthsPopupShowsWhatIsLeft) {
    // At 15:30 on 30 April the month has 8 hours 30 minutes left, expected as 0 days and 9 hours,
    // so a begun hour counts as a whole one.
    Clock::Replace({2026, 4, 30, 15, 30});
    LaunchAsRegular();
    EXPECT_TRUE(FWEventsManager::Instance->currentEvent->isGeneric && !FWEventsManager::Instance->eventRunning);
    EXPECT_EQ(FWEventsManager::Instance->collectableMat.mainTexture, "token");
    const Layout popup(MonthlyEventMenu::Assemble().Object());
    Play("expect 0d 9h\nwait 1\ncheck");
    EXPECT_EQ(popup.Get<Text>("DaysLeft").text, "0");
    EXPECT_EQ(popup.Get<Text>("HoursLeft").text, "9");
    Play("tap CloseBttn\nabsent 0d 9h");
}
