/*
 * Drives the screens seen during and after a run: the play HUD, pause and its countdown, the death
 * menu's tally, notifications, the mission banner and the tutorial prompts. The fixture's cases
 * launch the game and start a run, move it on with scripted taps and timed waits, then compare
 * labels and widget positions with the state in GameData, PlayerData and the managers. That state
 * is static and shared with the game, so a case writes its own values after StartRun. The tutorial
 * case at the end starts no run and walks a table of tile positions.
 */
#include "MenusTest.h"
#include "menus/endofrun/MenuEndOfLevel.h"
#include "menus/hud/MenuPlay.h"
#include "menus/hud/TutorialPrompt.h"
#include "missions/random/MissionDropDown.h"
#include "platform/core/Time.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Ui.h"
#include "player/runner/GamePlayer.h"
#include "player/state/GameData.h"
#include "profile/PlayerData.h"
#include "rewards/wordhunt/DailyTaskManager.h"
#include "world/pickups/PowerUpType.h"
#include "world/run/csVeskRun.h"

namespace {

class RunScreensTest : public MenusTest {
protected:
    static MenuPlay& Hud() { return *Menus().m_MenuPlay; }

    // The launch comes first because csVeskRun::Instance is dereferenced right after it.
    // Invincibility is set before PLAY so that a collision does not end the run during a wait; a
    // case that wants the death menu calls EndRunWith.
    void StartRun() {
        LaunchAsRegular();
        csVeskRun::Instance->IsInvincible = true;
        Play("tap PLAY\nwait 0.5");
    }

    // The score and coins are written before the run is sent to the death menu, so that its tally
    // has them to count. ASSERT_TRUE needs a void function and on failure leaves only this helper;
    // the calling case still goes on.
    static void EndRunWith(float score, int coins) {
        GameData::ScoreThisRun = score;
        GameData::CoinsCollectedOnRun = coins;
        GamePlayer::m_GamePlayer->SendToDeathMenu();
        ASSERT_TRUE(RunUntil([] { return Menus().Top() == Menus().m_MenuDeath2; }));
    }

    static bool SlotShows(int slot) {
        return Hud().Object().Require(fmt::format("PowerupFill{}", slot)).IsActiveSelf();
    }
};

TEST_F(RunScreensTest, TheRunStandsStillThroughPauseAndCountdown) {
    StartRun();
    // Nothing is pressed here: losing and regaining the focus is enough to bring up the pause
    // menu.
    Play("focus off\nfocus on\nassert menu = MenuPause");
    const float score = GameData::ScoreThisRun;
    // One second into the countdown Escape is pressed. MenuPlay is then on top while the state is
    // still Pause, and the score must equal the one read before the wait, so neither the pause nor
    // the countdown adds to it.
    Play("wait 1\ntap ResumeButton\nwait 1\nkey Escape\nassert menu = MenuPlay\nassert gameState = Pause");
    EXPECT_EQ(LabelOf("ResumeCountdownLabel"), "2");
    EXPECT_EQ(GameData::ScoreThisRun, score);
    Play("wait 1.3\nassert gameState = Playing");
}

TEST_F(RunScreensTest, HomeAfterPlayAgainGoesToTheMainMenuAndCountsOneDeath) {
    StartRun();
    EndRunWith(100, 5);
    // Read once the death menu is already up, so the one further death has to be counted by the
    // steps that follow: play again, pause, home.
    const int deaths = PlayerData::TimesDied;
    Play("tap playButton\nwait 1\nkey Escape\ntap HomeButton\nassert menu = MenuMain2");
    EXPECT_EQ(PlayerData::TimesDied, deaths + 1);
    EXPECT_FALSE(Menus().m_MenuDeath2->IsPanelShowing());
    EXPECT_FALSE(Hud().IsPanelShowing());
}

TEST_F(RunScreensTest, TheTallyReachesTheTotals) {
    StartRun();
    EndRunWith(12345.7f, 1200);
    // The tally counts up over time and still stands at 0 when the menu reaches the top. Its end
    // is marked by HasSeenDeathScreenThisRun, so the totals are read only after that. The fraction
    // is cut, not rounded: 12345.7 reads 12,345.
    EXPECT_EQ(LabelOf("scoreTxt"), "0");
    ASSERT_TRUE(RunUntil([] { return GameData::HasSeenDeathScreenThisRun; }));
    EXPECT_EQ(LabelOf("scoreTxt"), "12,345");
    EXPECT_EQ(LabelOf("coinsTxt"), "1,200");
}

TEST_F(RunScreensTest, TheTallyDoesNotRunOnIntoTheNextRun) {
    StartRun();
    EndRunWith(5000, 100);
    // The click comes before the tally can finish. Four seconds are enough for a tally left
    // running to reach its end and set the flag in the new run.
    Menus().m_MenuDeath2->PlayButtonOnClick();
    RunSeconds(4);
    EXPECT_FALSE(GameData::HasSeenDeathScreenThisRun);
}

TEST_F(RunScreensTest, EachPowerupHasOneSlotThatEndsOnlyWithIt) {
    StartRun();
    Hud().ActivatePowerup(PowerUpType::Magnet, 1);
    Hud().ActivatePowerup(PowerUpType::Helmet, 25);
    RunSeconds(0.8f);
    // The magnet gets a fresh second at 0.8 and keeps slot 0. At 1.6 its first second is long
    // over, yet slot 0 shows, slot 1 has gone with the helmet and slot 2 was not taken by the
    // repeat. At 1.9, which is 1.1 after the renewal, slot 0 is empty too.
    Hud().ActivatePowerup(PowerUpType::Magnet, 1);
    Hud().DeactivatePowerup(PowerUpType::Helmet);
    RunSeconds(0.8f);
    EXPECT_TRUE(SlotShows(0));
    EXPECT_FALSE(SlotShows(1));
    EXPECT_FALSE(SlotShows(2));
    RunSeconds(0.3f);
    EXPECT_FALSE(SlotShows(0));
}

TEST_F(RunScreensTest, NotificationsDropDownInTurn) {
    StartRun();
    Menus().SendNotification("First", "one");
    Menus().SendNotification("Second", "two");
    // The title changes between 7.4 and 8.2 seconds, so both waits are tied to how long one
    // notification stays.
    RunSeconds(7.4f);
    EXPECT_EQ(Hud().Object().Require("NotificationTitle").Get<Text>()->text, "First");
    RunSeconds(0.8f);
    EXPECT_EQ(LabelOf("NotificationTitle"), "Second");
    // The second notification has had far less time than the first one got, so its absence after
    // resuming comes from the pause and not from its own end.
    Play("check\nkey Escape\ntap ResumeButton\nwait 1");
    EXPECT_FALSE(IsVisible("NotificationTitle"));
}

TEST_F(RunScreensTest, TheMissionBannerMakesRoomForTheDropDown) {
    StartRun();
    // Widget names such as "holder" need not be unique, so a match must also contain the named
    // child. When nothing matches, the failure is recorded and an empty rectangle returned, since
    // ASSERT macros cannot be used in a lambda that returns a value.
    const auto rectOf = [](std::string_view name, std::string_view holding) {
        for (const WidgetInfo& widget : Canvas::VisibleWidgets()) {
            if (widget.name == name && widget.object->Find(holding)) return widget.screenRect;
        }
        ADD_FAILURE() << name << " is not on screen";
        return Rect{};
    };
    // Compares the vertical spans only, and strictly: spans of 0 to 50 and 50 to 100 touch but do
    // not overlap.
    const auto overlap = [](Rect a, Rect b) { return a.y < b.Max().y && b.y < a.Max().y; };
    const auto banner = [&] { return rectOf("holder", "missionDesc"); };
    const auto dropDown = [&] { return rectOf("NotificationObject", "NotificationTitle"); };

    MissionDropDown::instance->Show("Jump 1 times in a single run", 50, 3);
    RunSeconds(1);
    // The banner's usual place is kept for two checks: the drop-down does cover that place, which
    // proves the banner had to move, and a later banner shown without a notification returns
    // exactly to it.
    const Rect alone = banner();
    Menus().SendNotification("Found one", "a letter");
    RunSeconds(1);
    EXPECT_FALSE(overlap(banner(), dropDown()));
    EXPECT_TRUE(overlap(alone, dropDown()));
    RunSeconds(1.5f);
    EXPECT_FALSE(overlap(banner(), dropDown()));

    RunSeconds(6);
    MissionDropDown::instance->Show("Jump 1 times in a single run", 50, 3);
    RunSeconds(1);
    EXPECT_EQ(banner(), alone);
}

TEST_F(RunScreensTest, TheLetterTilesFollowTheWordOfTheDay) {
    StartRun();
    // Sets the word and the number of letters found, has the HUD lay out its tiles again and reads
    // them back in child order. Inactive tiles are skipped, a found one adds its letter and an
    // unfound one "_", so "surf" with 1 found gives "S___". Going from four letters to the six of
    // "island" shows that the row grows with the word.
    const auto spell = [](const char* word, int found) {
        DailyTaskManager::Manager->m_CurrentWord = word;
        DailyTaskManager::Manager->m_WordLetterIndex = found;
        Hud().PauseShowLetters();
        std::string lit;
        for (const SceneObject* tile : Hud().PauseWoDFront->Children()) {
            if (!tile->IsActiveSelf()) continue;
            const SceneObject& face = tile->Require("Found");
            lit += face.IsActiveSelf() ? face.GetInChildren<Text>()->text : "_";
        }
        return lit;
    };
    PlayerData::WordAvailable = true;
    EXPECT_EQ(spell("surf", 1), "S___");
    EXPECT_EQ(spell("surf", 3), "SUR_");
    EXPECT_EQ(spell("island", 2), "IS____");
}

TEST_F(RunScreensTest, EarlyDeathsSlowTheGameBySixStepsAtMost) {
    StartRun();
    // Both the 7 early deaths and the 9 calls to Show exceed six, so the scale has to stop at
    // 0.802 instead of falling further with each call. With the count back at 0, a single Show
    // restores exactly 1.
    GamePlayer::m_GamePlayer->timesDiedEarly = 7;
    for (int i = 0; i < 9; ++i) Hud().Show();
    EXPECT_NEAR(Time::Scale, 0.802f, 0.001f);
    GamePlayer::m_GamePlayer->timesDiedEarly = 0;
    Hud().Show();
    EXPECT_EQ(Time::Scale, 1);
}

TEST(TutorialPromptTest, GoesByTileAndPlace) {
    // An unset text and an empty one are different results here: a hidden prompt is expected to
    // carry "", while some shown ones carry no text at all. The same holds for stoppedTime, which
    // is set only in the rows that have a wording to show.
    struct Case {
        int track;
        const char* tile;
        float along, x;
        bool isShown;
        std::optional<std::string_view> text;
        std::optional<float> stoppedTime;
    };
    // Rows that share a tile differ in one input. "Tutorial2 Slow D Swipe Right" has no text at
    // 0.12 and a jump prompt at 0.4; "Tutorial Slow G Jumping" is hidden at x 0 and asks for a
    // left swipe at x 1.5.
    const Case cases[] = {
        {0, "Tutorial Slow D Swipe Right", 0.12f, 0, true, "Swipe Right!", 0.1f},
        {1, "Tutorial2 Slow D Swipe Right", 0.12f, 0, true, {}, {}},
        {1, "Tutorial2 Slow D Swipe Right", 0.4f, 0, true, "Swipe Up To Jump!", 0.34f},
        {0, "Tutorial Slow A Jumping", 0.35f, 0, false, "", {}},
        {0, "Tutorial Slow C Swipe Left", 0.9f, 0, true, {}, {}},
        {0, "Tutorial Slow G Jumping", 0.3f, 0, false, "", {}},
        {0, "Tutorial Slow G Jumping", 0.3f, 1.5f, true, "Swipe Left!", 0.4f},
        {0, "Coins", 0.4f, 0, false, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} at {}", c.tile, c.along));
        const TutorialPrompt prompt = TutorialPrompt::ForTile(c.track, c.tile, c.along, c.x);
        EXPECT_EQ(prompt.isShown, c.isShown);
        EXPECT_EQ(prompt.text, c.text);
        EXPECT_EQ(prompt.stoppedTime, c.stoppedTime);
    }
}

}  // namespace
