/*
 * Checks rewarded videos, banners and interstitials in the running game, using placeholder
 * adverts. The reward tests wait for a loaded video, start it and compare the player's balance
 * before and after. While a full-screen advert is up the game's own frames stop, yet the advert's
 * time goes on. The remaining tests cover the provider's configuration by age, the removal of a
 * banner and the count of shop exits.
 */
#include "driver/GameTest.h"
#include "menus/dialogs/MessageBox.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Time.h"
#include "platform/storage/Settings.h"
#include "player/state/GameData.h"
#include "profile/PlayerData.h"
#include "services/adverts/PluginInterface.h"
#include "services/adverts/VideoRewardHelper.h"
#include "world/run/csVeskRun.h"

namespace {

class AdvertsTest : public GameTest {
protected:
    static KelpieAdManager& Adverts() { return *PluginInterface::AdsInstance(); }

    // Needs a launched game, and returns with the video still on screen, so the caller decides
    // whether it plays out or is closed. Readiness comes first because asking without a loaded
    // video only brings up a message. A failed ASSERT leaves this helper but not the test that
    // called it.
    void Ask(RewardType type) {
        ASSERT_TRUE(RunUntil([] { return Adverts().Rewarded.IsReady(); }));
        VideoRewardHelper::Instance()->WatchVideo(type);
        Play("expect Placeholder advert\ncheck");
    }
};

}  // namespace

TEST_F(AdvertsTest, EachCountedRewardIsPaidOnceAndOnlyAfterTheWholeVideo) {
    struct Case {
        RewardType type;
        // A reference to the live balance, so that reading it again after the video gives the new
        // value.
        const Stored<int>& balance;
        int gain;
        const char* message;
    };
    // The order of the two doubleCoins rows matters: the first pays the 37 coins set as collected
    // on the run, and the second finds nothing left to double and pays 0.
    const Case cases[] = {
        {RewardType::basicCoins, PlayerData::Coins, 1000, "You've earned 1000 Coins!"},
        {RewardType::basicGem, PlayerData::Gems, 1, "You've earned 1 Gems!"},
        {RewardType::doubleCoins, PlayerData::Coins, 37, "You earned another 37 Coin(s)!"},
        {RewardType::doubleCoins, PlayerData::Coins, 0, "You earned another 0 Coin(s)!"},
        {RewardType::DeathCoins, PlayerData::Coins, 500, "You've earned 500 Coins!"},
        {RewardType::hoverboardFree, PlayerData::Hoverboard, 3, "You've earned 3 Hoverboards!"},
        {RewardType::ScoreBoost, PlayerData::ScoreBoost, 1, "You've earned 1 Score Boost!"},
        {RewardType::SuperBoost, PlayerData::SuperBoost, 1, "You've earned 1 Super Boost!"},
    };
    LaunchAsRegular();
    GameData::CoinsCollectedOnRun = 37;
    for (const Case& reward : cases) {
        SCOPED_TRACE(EnumName(reward.type));
        const int before = reward.balance;
        Ask(reward.type);
        // Stops shortly before the video ends, when nothing may have been paid yet.
        RunSeconds(2.8f);
        EXPECT_EQ(reward.balance, before);
        Play(fmt::format("expect {}\nwait 1", reward.message));
        EXPECT_EQ(reward.balance, before + reward.gain);
        // Clears the message so that the next round starts without one on screen.
        MessageBox::DisableBox(true);
    }
}

TEST_F(AdvertsTest, AVideoClosedEarlyPaysNothingAndTheGameStandsStillUnderIt) {
    LaunchAsRegular();
    Ask(RewardType::basicCoins);
    const int frame = Time::FrameCount();
    RunSeconds(2);
    // Two seconds of advert time have gone by without a single game frame.
    EXPECT_EQ(Time::FrameCount(), frame);
    // 200 is the balance the player starts with, so none of the 1000 coins for basicCoins has been
    // added.
    Play("tap CloseAdvert\nexpect No Video Available\nassert Coins = 200");
}

TEST_F(AdvertsTest, OfflineThereIsAMessageAndVideosComeBackWithTheConnection) {
    // Set before the launch, so no video can have loaded by the time one is asked for.
    Settings::Set("offline", true);
    LaunchAsRegular();
    RunSeconds(5);
    VideoRewardHelper::Instance()->WatchVideo(RewardType::basicGem);
    Play("expect No Internet Connection");
    MessageBox::DisableBox(true);
    Settings::Set("offline", false);
    // Ask waits for a video to become ready, which has to happen without a restart once the
    // connection is back.
    Ask(RewardType::basicGem);
    Play("until Gems = 1");
}

TEST_F(AdvertsTest, TheAgeDecidesTheContentRatingAndTheChildFlag) {
    LaunchAsRegular();
    using enum AdContentRating;
    // The ages sit at the edges of the rules. Rating and child flag change separately: 12 and 13
    // are both rated T, but only 12 counts as a child.
    for (const auto& [age, rating, child] :
         {std::tuple{6, G, true}, {7, PG, true}, {12, T, true}, {13, T, false}, {18, MA, false}}) {
        csVeskRun::Instance->PlayersAge = age;
        // The age is taken into the configuration when the adverts are created, so each new age
        // needs another Create.
        Adverts().Create();
        RunFrames(2);
        EXPECT_EQ(AdvertProvider::configuration.maxContentRating, rating) << age;
        EXPECT_EQ(AdvertProvider::configuration.childDirected, child) << age;
    }
}

TEST_F(AdvertsTest, CreatingTheAdvertsAgainTakesAShowingBannerAway) {
    Settings::Set("showPlaceholderAdverts", true);
    LaunchAsRegular();
    RunSeconds(3);
    Adverts().Banner.Show(AdPosition::Bottom);
    Play("expect Placeholder advert");
    EXPECT_GT(Adverts().Banner.GetBannerHeight(), 0);
    Adverts().Create();
    Play("absent Placeholder advert");
    // The height must fall to 0 along with the picture, or anything laid out by it would still
    // leave room for a banner.
    EXPECT_EQ(Adverts().Banner.GetBannerHeight(), 0);
}

TEST_F(AdvertsTest, AVideoThatFailsToShowPaysNothingAndTheNextOneWorks) {
    LaunchAsRegular();
    ASSERT_TRUE(RunUntil([] { return Adverts().Rewarded.IsReady(); }));
    int closings = 0;
    Adverts().Rewarded.RewardedAdClosing.Connect(&Adverts(), [&] { ++closings; });
    // The provider cannot show an advert while something else holds the screen.
    Engine::Suspend([](float) { return false; });
    // Has to come straight after the suspension, before a frame gives the engine the chance to end
    // it.
    VideoRewardHelper::Instance()->WatchVideo(RewardType::basicGem);
    Play("expect No Video Available\ntap okayBtn\nwait 2\nassert Gems = 0");
    Ask(RewardType::basicGem);
    // The earlier failure must not bring its message up again after a video that worked.
    Play("expect You've earned 1 Gems!\ntap okayBtn\nwait 1\nabsent No Video Available\nassert Gems = 1");
    // Only the second video closed; one that never got onto the screen must not report a closing.
    EXPECT_EQ(closings, 1);
}

TEST_F(AdvertsTest, EveryFourthExitFromTheShopShowsAnInterstitial) {
    Settings::Set("showPlaceholderAdverts", true);
    LaunchAsRegular();
    ASSERT_TRUE(RunUntil([] { return Adverts().Interstitial.IsReady(); }));
    for (int exit = 1; exit <= 4; ++exit) {
        Play("tap Shop\ntap homeButton");
        // The interstitial suspends the engine, which tells the fourth exit from the first three.
        EXPECT_EQ(Engine::IsSuspended(), exit == 4) << exit;
    }
    Play("tap CloseAdvert\ntap PLAY\nassert menu = MenuPlay");
    // The count is back at 0 after the interstitial, so the next one is again four exits away.
    EXPECT_EQ(PlayerData::ShopInter, 0);
}
