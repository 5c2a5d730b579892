/*
 * Plays the daily word hunt and its reward popup through the running game. A test stores a partly
 * hunted word in Preferences, launches or reloads the scene so that it is read, then scripts input
 * until the state it needs comes up. Results are checked on the live manager, on the saved values
 * and on the visible texts, and a reload stands in for a process that died. The last test needs no
 * game and only decodes reward codes.
 */
#include "../OpenRoadTest.h"
#include "menus/stack/NMenuManager.h"
#include "platform/core/Clock.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Preferences.h"
#include "player/runner/GamePlayer.h"
#include "profile/CharacterData.h"
#include "profile/PlayerData.h"
#include "rewards/wordhunt/DailyTaskManager.h"
#include "rewards/wordhunt/RewardDay.h"
#include "rewards/wordhunt/WordHuntRewardPopup.h"
#include "world/documents/QLTile.h"
#include "world/documents/QLTileLoader.h"
#include "world/run/csVeskRun.h"
#include "world/track/stCell.h"

namespace {

class WordHuntTest : public OpenRoadTest {
protected:
    static DailyTaskManager& Hunt() { return *DailyTaskManager::Manager; }
    static WordHuntRewardPopup& Popup() { return *NMenuManager::Manager->wordhuntPopup; }

    // Call it before LaunchAsRegular or ReloadScene, which is when the stored word is picked up.
    // The count is of letters already found, so "beach" with 2 resumes at "be".
    static void StoreWord(const std::string& word, int letters) {
        Preferences::SetString("CurrentWord", word);
        Preferences::SetInt("NumLetters", letters);
        PlayerData::WordAvailable = true;
    }
    // LetterObject is null whenever no letter is out. Its turning null again says that the letter
    // is gone, but not whether it was collected or missed; only the progress tells these apart.
    static bool RunUntilLetterIsOut() {
        return RunUntil([] { return DailyTaskManager::LetterObject != nullptr; }, 120);
    }
};

}  // namespace

TEST_F(WordHuntTest, TheTrackCarriesTheNextLetterAndKeepsItsPowerUpSlot) {
    StoreWord("beach", 2);
    LaunchAsRegular();
    EXPECT_EQ(Hunt().GetCurrentProgress(), "be");
    Play("tap PLAY");
    // From "be" the hunt goes on with a, then c. Glyphs are named in upper case while the progress
    // is kept in lower case.
    for (const char* letter : {"A", "C"}) {
        ASSERT_TRUE(RunUntilLetterIsOut());
        RunFrames(1);
        const auto& glyphs = DailyTaskManager::LetterObject->Require("Glyph").Children();
        ASSERT_EQ(glyphs.size(), 1u);
        EXPECT_EQ(glyphs[0]->name, letter);
        ASSERT_TRUE(RunUntil([] { return !DailyTaskManager::LetterObject; }, 30));
    }
    EXPECT_EQ(Hunt().GetCurrentProgress(), "beac");
    EXPECT_EQ(Preferences::GetInt("NumLetters"), 4);
    // Carrying letters must not alter the tile data itself: the first power-up slot of "Open" is
    // still a magnet after two letters have been out.
    EXPECT_EQ(QLTileLoader::tileList()->at("Open")->Powerups.at(0).Type, PowerUpType::Magnet);
}

TEST_F(WordHuntTest, ALetterThatIsMissedOrLeftBehindComesAgain) {
    StoreWord("run", 0);
    LaunchAsRegular();
    // The swipe makes the runner miss the first letter, which then disappears without adding to
    // the progress.
    Play("tap PLAY\nwait 3\nswipe right");
    ASSERT_TRUE(RunUntilLetterIsOut());
    ASSERT_TRUE(RunUntil([] { return !DailyTaskManager::LetterObject; }, 30));
    ASSERT_TRUE(RunUntilLetterIsOut());
    // Leaves the run while the second letter is out. The progress is still empty afterwards, and
    // the new run has to offer "r" again.
    Play("tap PauseButton\ntap HOME\ntap PLAY");
    EXPECT_EQ(Hunt().GetCurrentProgress(), "");
    EXPECT_TRUE(RunUntil([] { return Hunt().GetCurrentProgress() == "r"; }, 120));
}

TEST_F(WordHuntTest, TheNextWordWaitsADayAndForTheRunToEnd) {
    StoreWord("run", 2);
    LaunchAsRegular();
    Play("tap PLAY\nuntil DailyWordsCompleted = 1");
    // A day is 86400 seconds; the tolerance of 1.5 allows for the time that passes between the
    // finish and this line.
    EXPECT_NEAR(Hunt().TimeToNextWord().TotalSeconds(), 86400, 1.5);
    // The day is now over but the run is not, so the next word must still be held back until the
    // end-of-level menu.
    Play("clock 86401\nwait 1");
    EXPECT_FALSE(Hunt().WordAvailable());
    Play("swipe left\nuntil menu = MenuEndOfLevel\nexpect WORD COMPLETE!\nwait 0.1");
    EXPECT_TRUE(Hunt().WordAvailable());
    EXPECT_EQ(Hunt().GetCurrentProgress(), "");
}

TEST_F(WordHuntTest, AFinishedWordsRewardOutlivesAProcessThatDiesBeforeItIsClaimed) {
    StoreWord("run", 2);
    LaunchAsRegular();
    Play("give Coins 0\ntap PLAY\nuntil DailyWordsCompleted = 1");
    ReloadScene();  // As after a process killed in the run: it never quit.
    Play("tap PLAY\nwait 1\nswipe left\nuntil menu = MenuEndOfLevel\nexpect Your reward for day 1");
    ReloadScene();  // And once more with the popup on screen.
    Play("tap PLAY\nwait 1\nswipe left\nuntil menu = MenuEndOfLevel\nexpect Your reward for day 1\ntap exitButton");
    // The day advances on the claim and not on the showing: two reloads and two popups still come
    // to one day and one gem.
    Play("assert DayCompleted = 1\nassert Gems = 1");

    ReloadScene();
    Play("tap PLAY\nwait 1\nswipe left\nuntil menu = MenuEndOfLevel\nwait 1\nabsent Your reward");
    EXPECT_EQ(PlayerData::DayCompleted, 1);
}

TEST_F(WordHuntTest, DamagedProgressStillLeavesAWordToHunt) {
    LaunchAsRegular();
    // Counts are clamped to leave at least one letter to find: 99 letters of "beach" become 4,
    // giving "beac", and -7 becomes 0. A word that is not usable is replaced by another, and its
    // count of 3 is dropped with it, so the progress is empty.
    const std::tuple<std::string, int, std::string> cases[] = {
        {"beach", 99, "beac"}, {"beach", -7, ""}, {"../../x", 3, ""}, {std::string(500, 'a'), 3, ""}};
    for (const auto& [word, letters, progress] : cases) {
        StoreWord(word, letters);
        ReloadScene();
        EXPECT_EQ(Hunt().GetCurrentProgress(), progress) << word;
        EXPECT_LE(Hunt().GetCurrentWord().size(), 6u);
    }
}

TEST_F(WordHuntTest, ThePopupPaysWhatItShowsOnce) {
    LaunchAsRegular();
    Play("give Coins 0\ngive DayCompleted 3");
    Popup().Show();
    Play("expect 750\ntap exitButton");
    // The tap on the exit button has already paid, so this second call must add nothing: coins
    // stay at 750 and the day at 4.
    Popup().GiveReward();
    Play("assert Coins = 750\nassert DayCompleted = 4");

    Popup().Show();
    // Quitting with the popup open pays the reward as a tap would: 750 + 1000 = 1750, and day 4
    // becomes 5.
    Scenes::TellQuit();
    EXPECT_EQ(PlayerData::Coins, 1750);
    EXPECT_EQ(PlayerData::DayCompleted, 5);
}

TEST_F(WordHuntTest, TheLastDayUnlocksRorezForGoodAndEndsTheRewards) {
    LaunchAsRegular();
    Play("give DayCompleted 29");
    Popup().Show();
    Play("expect Rorez\ntap exitButton");
    // A fresh object built from the catalogue can only know of the unlock from what was saved, not
    // from a character already in memory.
    CharacterData fromTheStore(Resources::ReadJson(CharacterData::CatalogueFile)[10]);
    EXPECT_TRUE(fromTheStore.IsUnlocked(0));

    // Past the last day, showing and paying again must leave DayCompleted at 30.
    Popup().Show();
    Popup().GiveReward();
    Play("assert DayCompleted = 30\ntap Daily\nwait 0.2\nexpect Day 30\ncheck");
}

TEST(DailyRewardTest, DecodesTheCodes) {
    using enum DailyReward::CurrentType;
    // A minus means gems, a plus XP, a lone "d" the character, and anything else coins. Stray
    // brackets and an "x" are skipped, so "[x-3" is 3 gems, and a code without digits has the
    // amount 0.
    const std::tuple<const char*, DailyReward::CurrentType, int> cases[] = {
        {"-2", Gems, 2}, {"[x-3", Gems, 3},   {"+12", XP, 12},    {"+7x]", XP, 7},
        {"d", ROREZ, 0}, {"750", Coins, 750}, {"lots", Coins, 0}, {"-", Gems, 0}};
    for (const auto& [code, type, amount] : cases) {
        EXPECT_EQ(DailyReward::Decode(code).CurrencyType, type) << code;
        EXPECT_EQ(DailyReward::Decode(code).Amount, amount) << code;
    }
}
