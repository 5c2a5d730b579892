/*
 * Checks how screens and dialogs are stacked, covered and closed, and what the main menu's
 * buttons, sounds and links lead to. Each case launches the game to the main menu, then changes
 * the stack either by calling the menu manager directly or by scripted taps, and compares the
 * stack's top and depth with the panels really showing. The two can differ, because some
 * operations change the stack without touching a panel. Dialogs are answered through callbacks,
 * and quitting is read from a flag.
 */
#include "MenusTest.h"
#include "foundation/helpers/KTHelpers.h"
#include "menus/dialogs/MessageBox.h"
#include "menus/legacy/MenuMain.h"
#include "menus/mainmenu/MenuMain2.h"
#include "menus/settings/MenuOptions.h"
#include "menus/shop/HoverboardPopup.h"
#include "menus/shop/NewShopMenu.h"
#include "menus/stack/IMenu.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/Application.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Settings.h"
#include "player/audio/AudioManager.h"
#include "profile/PlayerData.h"

namespace {

using StackTest = MenusTest;

/// A screen that notes whether its creation step finds its panel bound.
class BindingProbe : public IMenu {
public:
    // Starts as false, so a creation step that is not called at all fails the case as well.
    bool boundAtCreation = false;

private:
    void CreationStep() override { boundAtCreation = static_cast<bool>(Panel); }
};

TEST_F(StackTest, PushHidesTheScreenBeneathAndPopBringsItBack) {
    LaunchAsRegular();
    Menus().DisplayShopMenu(NMenuManager::neither);
    // Asking for the shop while it is already on top adds nothing: the depth stays at 2, the main
    // menu and one shop. A single Escape is therefore enough to get back.
    Menus().DisplayShopMenu(NMenuManager::neither);
    EXPECT_EQ(Menus().StackDepth(), 2u);
    EXPECT_FALSE(Menus().m_MenuMain2->IsPanelShowing());

    Play("key Escape\nassert menu = MenuMain2");
    EXPECT_TRUE(Menus().m_MenuMain2->IsPanelShowing());
    EXPECT_FALSE(Menus().m_MenuShop->IsPanelShowing());

    EXPECT_FALSE(Application::IsQuitting());
    // The main menu is the only screen left by now, and popping the last one quits the game.
    Menus().PopMenu();
    EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(StackTest, QuietOperationsLeaveTheScreensAsTheyAre) {
    LaunchAsRegular();
    Menus().PushMenuNoHide(Menus().HoverboardPopup);
    EXPECT_TRUE(Menus().m_MenuMain2->IsPanelShowing());
    Menus().PushDontShowMenu(Menus().m_MenuShop);
    EXPECT_FALSE(Menus().m_MenuShop->IsPanelShowing());
    // Three entries: the main menu, the popup pushed without hiding what is beneath, and the shop
    // pushed without being shown.
    EXPECT_EQ(Menus().StackDepth(), 3u);

    // Clearing takes the entries off the stack but hides no panel, so the popup still shows
    // although the depth is back to 1.
    Menus().ClearToMainMenu();
    EXPECT_EQ(Menus().StackDepth(), 1u);
    EXPECT_TRUE(Menus().HoverboardPopup->IsPanelShowing());
    EXPECT_THROW(Menus().DisplayFriendsMenu(), std::logic_error);
}

TEST_F(StackTest, DialogsShowInTurnAndADroppedOneIsNeverAnswered) {
    LaunchAsRegular();
    std::vector<MsgBoxResponse> answers;
    // Holds the vector by reference, which is why the vector is declared first and must outlive
    // the open dialogs.
    const auto record = [&](MsgBoxResponse response) { answers.push_back(response); };
    MessageBox::Show("First", "one", MsgBoxType::YesNo, record);
    MessageBox::Show("Second", "two", MsgBoxType::YesNo, record);
    MessageBox::Show("Third", "three", MsgBoxType::YesNoAd, record);
    MessageBox::Show("Fourth", "four", MsgBoxType::Okay, record);

    // One dialog shows at a time, in the order of the calls. Escape answers the second with No,
    // and the taps on exitBtn and okayBtn add a single Okay between them. The fourth was asked for
    // while three were unanswered: it does not appear and its callback adds nothing, so three
    // answers remain.
    Play("expect FIRST\ntap yesBtn\nexpect SECOND\nkey Escape\nexpect THIRD\ntap exitBtn\ntap okayBtn\nabsent FOURTH");
    // The outer parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(answers, (std::vector{MsgBoxResponse::Yes, MsgBoxResponse::No, MsgBoxResponse::Okay}));
    EXPECT_FALSE(MessageBox::IsShowingDialog());
}

TEST_F(StackTest, TheCountersFollowTheProfileAndOpenTheShopFromTheMainMenuOnly) {
    LaunchAsRegular();
    // The coin counter is tapped on the character screen first, where it must leave the screen as
    // it is.
    Play("give Coins 4321\nexpect 4321\ntap Characters\ntap coinsButton\nassert menu = MenuCharacterSelect");
    Play("tap BackButton\ntap gemsButton\nassert menu = NewShopMenu");

    // A scratch card in front of the main menu keeps the shop shut until it is played.
    Play("tap homeButton\ngive ScratchCards 1");
    Menus().ClearToMainMenu();
    // The half second after the tap gives a shop time to open, so that its absence means
    // something.
    Play("expect Scratch to reveal your prize!\nwait 1\ntap coinsButton\nwait 0.5\nassert menu = MenuMain2");
    EXPECT_FALSE(IsVisible("ShopSign0"));
}

TEST_F(StackTest, BackOnTheMainMenuClosesThePopupAndThenAsksBeforeQuitting) {
    LaunchAsRegular();
    // With the popup open, Escape closes only that; the question about quitting must not appear
    // until the next press.
    Play("tap BoardsButton\nkey Escape\nabsent HOVERBOARDS\nabsent quit the game");
    Play("key Escape\ntap noBtn");
    EXPECT_FALSE(Application::IsQuitting());
    Play("key Escape\nexpect quit the game");
    MessageBox::instance->YesOnClick();
    EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(StackTest, MutedMusicStaysSilentWhenTheSceneStartsAgain) {
    LaunchAsRegular();
    Play("tap settingsButton\nwait 0.5\ntap MusicToggle");
    EXPECT_EQ(LabelOf("MusicDescription"), "OFF");
    Scenes::Load("main");
    RunFrames(5);
    // Without this check the loop below would pass on an empty list and prove nothing. A source
    // counts as silent either by its mute flag or by a volume of 0.
    ASSERT_FALSE(AudioManager::MusicSources().empty());
    for (const AudioSource* source : AudioManager::MusicSources()) EXPECT_TRUE(source->mute || source->volume == 0);
}

TEST_F(StackTest, TheHelpersSettingsButtonSoundsAndOpensTheSettings) {
    LaunchAsRegular();
    // Lets sounds from the launch die away, so that the count starts from 0 and the one play found
    // later belongs to the button.
    RunSeconds(2);
    const auto forwardPlays = [] {
        return std::ranges::count_if(AudioManager::Manager->Object().GetAllInChildren<AudioSource>(),
                                     [](const AudioSource* source) {
                                         return source->IsPlaying() && source->clip.Name().starts_with("MenuForward");
                                     });
    };
    ASSERT_EQ(forwardPlays(), 0);
    // No frame runs between this call and the checks, so both the sound and the panel have to
    // start within the call itself.
    KTHelpers::SettingsButtonOnClick();
    EXPECT_EQ(forwardPlays(), 1);
    EXPECT_TRUE(NMenuManager::Manager->m_MenuSettings->IsPanelShowing());
}

TEST_F(StackTest, SettingsLinkToThePublisher) {
    LaunchAsRegular();
    Play("tap settingsButton\nwait 0.5\ntap TosUI\nexpect NOT AVAILABLE\ntap okayBtn");

    std::vector<std::string> opened;
    Application::UrlOpened.Connect(this, [&](const std::string& url) { opened.push_back(url); });
    // The host and address are set with the settings screen already open, so the links must read
    // them when tapped. Before that, a link tap led to the "not available" dialog.
    Settings::Set("publisherHost", "example.org");
    Settings::Set("supportAddress", "help@example.org");
    Play("tap PrivacyPolicyUI\ntap ContactUI");
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], "https://example.org/privacy/");
    // The spaces of the subject must be written as %20. A plus sign stands for a space in web
    // forms, but not in a mailto address, where it would reach the mail as a plus; the next check
    // therefore rules out both characters in the whole address.
    EXPECT_TRUE(opened[1].starts_with("mailto:help@example.org?subject=Marigold%20run%20")) << opened[1];
    EXPECT_EQ(opened[1].find_first_of("+ "), std::string::npos);
}

TEST_F(StackTest, TheFirstPlayMenuStartsARunWithTheChosenHero) {
    LaunchAsRegular();
    // Marks the player as new, the state in which this menu may stay on top. It loads for a while
    // first, hence the script waits for "Loading" to come and go before it taps.
    PlayerData::PlayedBefore = false;
    MenuMain* menu = IMenu::Load<MenuMain>("MenuMain");
    Menus().PushMenu(menu);
    Play("expect Loading\nabsent Loading\ncheck\ntap TapToPlayRight\nuntil menu = MenuPlay");
    EXPECT_EQ(PlayerData::CharacterSelected, 1);
    EXPECT_EQ(PlayerData::BikeSelected, 2);

    // After the first run the same menu no longer takes hold: pushing it ends with the main menu
    // on top and its own panel hidden.
    Menus().PushMenu(menu);
    EXPECT_EQ(Menus().Top(), Menus().m_MenuMain2);
    EXPECT_FALSE(menu->IsPanelShowing());
}

TEST_F(StackTest, AScreenLoadedAfterTheSceneFindsItsPanelBoundInItsCreationStep) {
    LaunchAsRegular();
    // The popup's name is borrowed only to give the probe a real panel to be bound to.
    EXPECT_TRUE(IMenu::Load<BindingProbe>("HoverboardPopup")->boundAtCreation);
}

}  // namespace
