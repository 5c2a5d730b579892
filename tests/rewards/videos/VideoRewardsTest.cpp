/*
 * Watches reward videos through the menus and checks the bonus card with its repeating list, the
 * videos that unlock a character and the free character earned after twenty. The five-second waits
 * before a tap give the next video time to load. Progress has to survive a restart, which the
 * tests act out by storing values or dropping focus and then calling ReloadScene.
 */
#include "../OpenRoadTest.h"
#include "menus/mainmenu/MenuMain2.h"
#include "menus/stack/NMenuManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Settings.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/widgets/Image.h"
#include "profile/CharacterData.h"
#include "profile/PlayerData.h"
#include "rewards/videos/KTAdRewards.h"
#include "rewards/videos/KTCharacterRewards.h"

using VideoRewardsTest = OpenRoadTest;

TEST_F(VideoRewardsTest, TheBonusCardShowsWhatIsPaidAndTheListGoesRound) {
    LaunchAsRegular();
    Play("give Coins 0");
    // Four rewards and then the first again: 500 + 1000 + 1500 + 500 = 3500 coins, and 2 gems from
    // the third.
    for (const char* card : {"+ 500", "+ 1000", "+ 2", "+ 1500", "+ 500"}) {
        Play(fmt::format("wait 5\ntap adBtn\nexpect {}\nwait 0.5\ncheck\ntap continueBtn", card));
    }
    // Losing focus comes before the stored number is read; after five videos on a list of four it
    // stands at 1.
    Play("assert Coins = 3500\nassert Gems = 2\nfocus off");
    EXPECT_EQ(Preferences::GetInt("KTAdRewardsAdNumber"), 1);
}

TEST_F(VideoRewardsTest, TheBonusListKeepsItsPlaceUnlessTheGameWasLeftAtNight) {
    LaunchAsRegular();
    // Time of leaving, stored place and expected place. Leaving at 02:30 starts the list again,
    // while 09:00 keeps it; 99 is pulled back to the last entry, 3, and -1 to the first.
    const std::tuple<const char*, int, int> cases[] = {{"2026-01-10T09:00:00", 2, 2},
                                                       {"2026-01-10T02:30:00", 2, 0},
                                                       {"2026-01-10T09:00:00", 99, 3},
                                                       {"2026-01-10T09:00:00", -1, 0}};
    for (const auto& [left, stored, expected] : cases) {
        Preferences::SetString("TimeOfLastResetCheckReward", left);
        Preferences::SetInt("KTAdRewardsAdNumber", stored);
        ReloadScene();
        EXPECT_EQ(NMenuManager::Manager->m_MenuMain2->ktAdRewards->adNumber, expected) << left << ' ' << stored;
    }
}

TEST_F(VideoRewardsTest, ABonusCardBuiltAfterTheSceneShowsItsRewardAtOnce) {
    LaunchAsRegular();
    MenuMain2& mainMenu = *NMenuManager::Manager->m_MenuMain2;
    mainMenu.ktAdRewards->Object().Destroy();
    // One frame lets the destruction take place before a new card is built.
    RunFrames(1);
    // Outside the scene's assembly.
    KTAdRewards::Assemble();
    // Read from the menu again, since the card it pointed to before is gone.
    const KTAdRewards& card = *mainMenu.ktAdRewards;
    ASSERT_FALSE(card.rewards.empty());
    EXPECT_EQ(Layout(mainMenu.Object()).Object("adBtn/Icon").Get<Image>()->sprite, card.rewards[card.adNumber].icon);
}

TEST_F(VideoRewardsTest, ACharactersLastVideoUnlocksItAlsoAfterARestart) {
    LaunchAsRegular();
    CharacterData& bolt = *CharacterData::GetDataForID(3);
    // Expects the given count, watches one video and waits for that count to disappear, so the
    // next call cannot meet the old text.
    const auto watch = [&](const char* before) {
        Play(fmt::format("wait 5\nexpect {}\ntap WatchVideoEquipButton\nabsent {}", before, before));
    };
    const char* browse = "tap Characters\ntap ScrollRight\nwait 1\ntap ScrollRight\nwait 1\ntap ScrollRight\nwait 1";
    Play(browse);
    watch("0 / 3");
    watch("1 / 3");
    EXPECT_FALSE(bolt.IsUnlocked(0));

    // Two of three videos are watched when the game restarts. The count must go on at 2 / 3, and
    // the third video has to unlock the character although the first two belong to the earlier
    // session.
    Play("focus off\nfocus on");
    ReloadScene();
    Play(browse);
    watch("2 / 3");
    Play("expect unlocked a new character\nassert Coins = 200");
    EXPECT_TRUE(bolt.IsUnlocked(0));
}

TEST_F(VideoRewardsTest, ADestroyedCounterNoLongerListens) {
    LaunchAsRegular();
    // GiveReward belongs to the class and outlives the object, so a handler left behind would call
    // into a destroyed counter.
    ASSERT_TRUE(KTCharacterRewards::GiveReward.HasHandlers());
    KTCharacterRewards::Instance->Object().Destroy();
    RunFrames(1);
    EXPECT_FALSE(KTCharacterRewards::GiveReward.HasHandlers());
}

TEST_F(VideoRewardsTest, OfflineNoCharacterVideoIsAskedFor) {
    // Set before the launch, so no video can have been loaded while still online.
    Settings::Set("offline", true);
    LaunchAsRegular();
    KTCharacterRewards::Instance->WatchVideo(0);
    Play("expect No Internet Connection\nwait 5");
    EXPECT_EQ(KTCharacterRewards::Instance->characterRewards[0].videosWatched, 0);
}

TEST_F(VideoRewardsTest, TheTwentiethVideoSelectsTheFreeCharacter) {
    LaunchAsRegular();
    // Starting from 18 gives one video that merely counts, to 19/20, and one that completes the
    // twenty.
    Play("tap FreeCharButton\nexpect 0/20\ncheck\ntap closeBtn\ngive WatchedCharVideos 18\ntap FreeCharButton");
    Play("wait 5\ntap watchVidBtn\nexpect 19/20\nwait 5\ntap watchVidBtn\nuntil menu = MenuMain2");
    EXPECT_EQ(PlayerData::CharacterSelected, 8);
}
