/*
 * Leads the rating dialog through its two screens by taps and the back key, and checks the gems,
 * the events and the store page that follow. Ask() opens the dialog directly, while the first test
 * reaches it by finishing a run. Steps() reduces the events to their names, in order and from the
 * start of the test.
 */
#include "platform/scene/Scenes.h"
#include "platform/storage/Preferences.h"
#include "player/state/GameData.h"
#include "profile/PlayerData.h"
#include "services/OnlineTest.h"
#include "services/rating/QLRatingsManager.h"
#include "services/rating/RateMeMenu.h"

namespace {

class RatingTest : public OnlineTest {
protected:
    // The closing check that the dialog's text is gone lets one call follow another within a test.
    void Ask(std::string_view answers) {
        Scenes::Find<RateMeMenu>()->ShowRateMePanel();
        Play(fmt::format("wait 1\n{}\nabsent Marigold Run?", answers));
    }

    Texts Steps() const {
        Texts steps;
        for (const Json& event : Events("Rate_Me")) steps.push_back(event.Keys().at(0));
        return steps;
    }
};

}  // namespace

TEST_F(RatingTest, ARunBelowTheWeeksBestAsksOnceAndTheFirstYesPays) {
    LaunchAsRegular();
    PlayerData::AskedToRate = 0;
    PlayerData::NumTimesPlayed = 2;
    Play("give TimesDied 6\ngive Gems 0\ntap PLAY");
    GameData::BestScoreWeekly = 1000000;
    // The gems come with the first yes, and the no on the second screen neither takes them back
    // nor adds more.
    Play(
        "until menu = MenuEndOfLevel\nwait 1\ntap yesFirst\nassert Gems = 5\nwait 1\ntap noSecond\nabsent Marigold "
        "Run?\nassert Gems = 5");
    EXPECT_EQ(PlayerData::AskedToRate.Get(), 1);
    EXPECT_EQ(Steps(), (Texts{"Shown", "Second_Screen_Shown", "Closed_On_Second_Screen"}));
}

TEST_F(RatingTest, TheStorePageOpensOnlyWithAHostAndANoPaysNothing) {
    LaunchAsRegular();
    Ask("tap noFirst\nassert Gems = 0");
    Ask("key Escape\nwait 0.5\nabsent Are You Sure?");
    EXPECT_EQ(Steps(), (Texts{"Shown", "Closed_On_First_Screen", "Shown", "Closed_On_First_Screen"}));
    Ask("tap yesFirst\nwait 1\ntap yesSecond");
    EXPECT_TRUE(WasLogged("\"storeHost\" is not set"));
    Play("expect no store page\ntap okayBtn\nabsent no store page");
    Settings::Set("storeHost", "store.example.org");
    Ask("tap yesFirst\nwait 1\ntap yesSecond");
    // Comparing the whole list also shows that the earlier yes, without a host, opened nothing.
    EXPECT_EQ(m_OpenedUrls, Texts{"https://store.example.org/store/apps/details?id=com.kelpiesoft.marigoldrungame"});
    EXPECT_EQ(Steps().back(), "User_Rated");
}

TEST_F(RatingTest, TheManagerCountsOneLaunchAndHasNoVersionForTheMonthlyPopup) {
    Preferences::SetInt("TimesOpened", 4);
    LaunchAsRegular();
    PlayerData::SetShownMonthlyPopup(0);
    EXPECT_EQ(PlayerData::ShownMonthlyPopup(), 1);
    EXPECT_EQ(Preferences::GetInt("TimesOpened"), 5);
    EXPECT_FALSE(QLRatingsManager::HasRated());
    // Asking is enough to count as rated, as no answer is given here.
    QLRatingsManager::Manager().AskToRate();
    EXPECT_TRUE(QLRatingsManager::HasRated());
}
