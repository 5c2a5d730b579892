/*
 * Walks through the menus at several window sizes, running the script's check on each screen and
 * saving a picture if asked. The whole walk is one test per size, and each step starts from the
 * screen that the step before left, so steps cannot be moved or removed on their own. Some screens
 * are reached by taps, others are pushed straight onto the menu stack.
 */
#include <cstdlib>

#include "platform/scene/Scenes.h"
#include "profile/PlayerData.h"
#include "services/OnlineTest.h"
#include "services/consent/QLConsentForm.h"
#include "services/leaderboards/Leaderboards.h"
#include "services/leaderboards/MenuLeaderboard.h"
#include "services/moregames/KelpieMoreGamesManager.h"
#include "services/popups/MenuFreeCoinGem.h"
#include "services/popups/MenuFreeGemsInfoPanel.h"
#include "services/popups/MenuGetJar.h"
#include "services/rating/RateMeMenu.h"
#include "services/social/MenuFacebookPopup.h"

namespace {

/// With MARIGOLD_SHOTS set to a folder, it saves a picture of each screen there.
class ScreensLayoutTest : public OnlineTest, public testing::WithParamInterface<const char*> {
protected:
    // The steps run first, then 1.5 seconds pass for the screen to come to rest before the check.
    // The default step does nothing but keep the script's first line valid. A picture is named
    // after screen and size, as in "weekly-480x800.png".
    void Look(std::string_view name, std::string_view steps = "wait 0") {
        SCOPED_TRACE(name);
        Play(fmt::format("{}\nwait 1.5\ncheck", steps));
        if (const char* folder = std::getenv("MARIGOLD_SHOTS"))
            Play(fmt::format("shot {}/{}-{}.png", folder, name, GetParam()));
    }

    // Picture files are named by slot and update time, here 0 as none is given: "00.png" is slot 0
    // and "10.png" slot 1. The other six games have no picture, so the page is seen with both
    // kinds of tile.
    void CacheEightGames() const {
        Json slots;
        for (int game = 0; game < 8; ++game) slots.Append(Json::Object({{"slotid", game}, {"adurl", game}}));
        Files::Write(Cached("moreGames.json"), Json::Object({{"slots", slots}}).Dump());
        Files::Write(Cached("00.png"), Png(300, 110));
        Files::Write(Cached("10.png"), Png(130, 110));
    }
};

}  // namespace

TEST_P(ScreensLayoutTest, EveryScreenReadsWell) {
    // A very long name with a seven-digit score strains the width of a row, and the entry without
    // a name tries what is shown in its place.
    m_Server.Answer(
        WeeklyPath,
        {.body =
             R"({"t": 1768046400, "scores": {"5": [{"name": "Maximiliana Featherstonehaugh-Smythe", "score": 1234567, "platform": 1}],
        "3": [{"name": "Gil", "score": 9100, "platform": 1}, {"score": 900, "who": 1}]}})"});
    LaunchAsRegular();
    PlayerData::BestScore = 312345.f;
    Play(fmt::format("resize {}", GetParam()));

    Look("name", "tap LeaderboardButton");
    // Twelve of the widest letter make the name as wide as its length allows on the screens that
    // follow.
    Look("topTen", "tap nameField\ntype WWWWWWWWWWWW\ntap confirmBtn");
    Look("moreGames", "tap homeBtn\ntap MoreGamesButton");
    // Written only now, so that the look before this one sees the page without cached games.
    CacheEightGames();
    Menus().m_MoreGames->GetMoreGames(false);
    Look("games", "tap ClaimButton\ntap back\ntap MoreGamesButton\nwait 1");
    Scenes::Find<RateMeMenu>()->ShowRateMePanel();
    Menus().m_MoreGames->Hide();
    Look("enjoying");
    Look("rate", "tap yesFirst");
    Play("tap noSecond");

    Menus().PushMenu(MenuLeaderboard::Assemble());
    // Looking sooner could catch the board before its scores have arrived.
    ASSERT_TRUE(WaitUntil([] { return Leaderboards::Instance().GotWeeklyScores; }));
    Look("weekly");
    Look("friends", "tap Highscores");
    // All four menus are built before the first is pushed, and each is then pushed over the last
    // without a pop between.
    const std::pair<const char*, IMenu*> others[] = {{"gifts", MenuFreeCoinGem::Assemble()},
                                                     {"gems", MenuFreeGemsInfoPanel::Assemble()},
                                                     {"offers", MenuGetJar::Assemble()},
                                                     {"connect", MenuFacebookPopup::Assemble()}};
    for (const auto& [name, menu] : others) {
        Menus().PushMenu(menu);
        Look(name);
    }
    Menus().DisplayMenuHighScore(false);
    // With the wait inside Look this comes to 3.5 seconds before the check.
    Look("newBest", "wait 2");
    Menus().PushMenu(Menus().m_ConsentForm);
    Look("consent");
}

// The text serves both as the argument of the resize step and as part of the picture's name. The
// first three windows are upright and the last is wide.
INSTANTIATE_TEST_SUITE_P(Windows, ScreensLayoutTest, testing::Values("480x800", "640x960", "1080x2400", "1280x720"));
