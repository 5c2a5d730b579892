/*
 * Lets a runner crash and then tries each way on from the resurrection menu: gems, a video, an
 * advert or the countdown. StartAndCrash leads into that menu, and a test ends either with a
 * revived run or with ExpectRunEndedOnce. That helper looks for the same total of deaths however
 * the run was lost, so an ending that is reported twice shows up.
 */
#include "driver/GameTest.h"
#include "menus/dialogs/MessageBox.h"
#include "menus/stack/NMenuManager.h"
#include "platform/net/RemoteConfig.h"
#include "platform/storage/Settings.h"
#include "profile/PlayerData.h"
#include "rewards/revive/MenuResurrection.h"
#include "services/adverts/PluginInterface.h"

namespace {

/// A runner that is left alone soon crashes.
constexpr const char* Crash = "until menu = MenuResurrection\n";

class ReviveTest : public GameTest {
protected:
    void StartAndCrash() {
        LaunchAsRegular();
        Play(fmt::format("tap PLAY\n{}", Crash));
    }
    // The count is 5 after one crash as well as after three with two revives, so a revived crash
    // does not add to it. The five seconds leave time for a second ending to appear.
    void ExpectRunEndedOnce() { Play("until menu = MenuEndOfLevel\nwait 5\nassert TimesDied = 5"); }
};

}  // namespace

TEST_F(ReviveTest, TheGemPriceDoublesWithinARunAndIsChecked) {
    // The prices are 5, 10 and 20: 34 - 5 = 29, 29 - 10 = 19, and 19 is one gem short of the
    // third.
    PlayerData::Gems = 34;
    StartAndCrash();
    Play(fmt::format("wait 0.5\ncheck\ntap ButtonSaveMe\nuntil menu = MenuPlay\nassert Gems = 29\n{}", Crash));
    Play(fmt::format("tap ButtonSaveMe\nuntil menu = MenuPlay\nassert Gems = 19\n{}", Crash));
    EXPECT_EQ(MenuResurrection::resurrectionCost, 20);
    // Calls the handler directly with too few gems; it must not revive, and the run ends with the
    // 19 gems untouched.
    NMenuManager::Manager->m_MenuResurrection->ButtonSaveMeOnClick();
    ExpectRunEndedOnce();
    EXPECT_EQ(PlayerData::Gems, 19);
}

TEST_F(ReviveTest, AVideoRevivesAndPaysTheBonusThatWasShown) {
    StartAndCrash();
    const int boards = PlayerData::Hoverboard;
    Play(fmt::format("tap ButtonVideo\nuntil menu = MenuPlay\n{}", Crash));
    // The first video pays no hoverboards; the next offer names them and pays 3.
    EXPECT_EQ(PlayerData::Hoverboard, boards);
    Play("expect Hoverboard\nwait 0.5\ncheck\ntap ButtonVideo\nuntil menu = MenuPlay\nuntil playerState = Running");
    EXPECT_EQ(PlayerData::Hoverboard, boards + 3);
}

TEST_F(ReviveTest, TheCountdownHoldsUnderADialogAndGoesOnAfterIt) {
    StartAndCrash();
    MessageBox::Show("Wait", "A moment");
    // Six seconds under the dialog must not use up the countdown; once the box is gone it runs out
    // and ends the run.
    Play("wait 6\nassert menu = MenuResurrection");
    MessageBox::DisableBox(true);
    ExpectRunEndedOnce();
}

TEST_F(ReviveTest, AGemReviveThatWillNotReviveTakesNoGems) {
    // Exactly the first price, so the gems would be enough and it is the refused revive that must
    // leave them alone.
    PlayerData::Gems = 5;
    StartAndCrash();
    // Activated after the crash, when the menu already offers the revive, so the refusal comes at
    // the tap.
    RemoteConfig::Activate(Json::Object({{"FirstReviveDeath", 99}}));
    Play("tap ButtonSaveMe");
    ExpectRunEndedOnce();
    Play("assert Gems = 5\nassert menu = MenuEndOfLevel");
}

TEST_F(ReviveTest, EscapeDuringAnInterstitialEndsTheRunOnce) {
    Settings::Set("showPlaceholderAdverts", true);
    StartAndCrash();
    Play("tap TapToSkip\nexpect On a phone\nkey Escape");
    ExpectRunEndedOnce();
    EXPECT_FALSE(NMenuManager::Manager->m_MenuResurrection->LoadingAd->IsActiveSelf());
    // A handler left on the shared advert object could end a later run when another interstitial
    // closes.
    EXPECT_FALSE(PluginInterface::AdsInstance()->Interstitial.OnInterstitialClosed.HasHandlers());
}

TEST_F(ReviveTest, AnInterstitialThatFailsStillEndsTheRun) {
    Settings::Set("showPlaceholderAdverts", true);
    StartAndCrash();
    // The provider cannot show an advert while something else holds the screen.
    Engine::Suspend([](float) { return false; });
    NMenuManager::Manager->m_MenuResurrection->BackButtonOnClick();
    // The log line proves that the advert was asked for, so the ending below follows from its
    // failure.
    EXPECT_TRUE(WasLogged("KTRes: KTAds: Interstitial Show"));
    ExpectRunEndedOnce();
}
