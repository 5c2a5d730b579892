/*
 * Drives the age page with scripted taps and drags and checks the year, month and age that result.
 * Open launches the game, sets the page's mode before the popup is shown and lets a second pass
 * before any input.
 */
#include "driver/GameTest.h"
#include "platform/storage/Preferences.h"
#include "services/age/AgePage.h"

namespace {

class AgePageTest : public GameTest {
protected:
    AgePage& Open(bool showAge) {
        LaunchAsRegular();
        AgePage& page = AgePage::Assemble();
        page.ShowAge = showAge;
        page.ShowPopup();
        RunSeconds(1);
        return page;
    }
};

}  // namespace

TEST_F(AgePageTest, NeedsAYearAndCountsTheMonthOfBirthAsNotYetReached) {
    AgePage& page = Open(false);
    Play("tap OkayBttn\nexpect Please choose a year.\ntap YearDown");
    EXPECT_EQ(page.YearSelected, 2003);
    Play("wait 1\ntap 2002\nwait 1\ndrag MonthList 0 160");
    EXPECT_EQ(page.MonthSelected, 3);
    Play("tap MonthDown\ntap MonthDown\ntap MonthDown\ntap OkayBttn");
    // 2026 less 2002 is 24, and one is taken off because the month of birth does not count as
    // reached.
    EXPECT_EQ(Preferences::GetInt("PlayersAge"), 23);
}

TEST_F(AgePageTest, ADragOverAgesSelectsTheRowItEndsOn) {
    const AgePage& page = Open(true);
    Play("drag YearList 0 -160");
    EXPECT_EQ(page.YearSelected, 2002);
    Play("wait 1\ntap 23");
    EXPECT_EQ(page.YearSelected, 2003);
}
