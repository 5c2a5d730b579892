/*
 * Pushes popups onto the menu stack of a launched game and checks what they pay and which menu
 * their closing leaves on top.
 */
#include "services/OnlineTest.h"
#include "services/popups/MenuFreeCoinGem.h"
#include "services/popups/MenuFreeGemsInfoPanel.h"
#include "services/popups/MenuGetJar.h"

using PopupsTest = OnlineTest;

TEST_F(PopupsTest, TheFreeGemsAreGivenOnceAndNotWhileThePanelGrows) {
    LaunchAsRegular();
    auto* panel = MenuFreeGemsInfoPanel::Assemble();
    Menus().PushMenu(panel);
    // Called directly, with no frame run since the push, so the click comes while the panel still
    // grows.
    panel->ButtonGetFreeGemsOnClick();
    Play("assert Gems = 0\nwait 1\ntap ButtonGetFreeGems\nassert Gems = 5\nassert menu = MenuMain2");
    Menus().PushMenu(panel);
    Play("wait 1\ntap ButtonGetFreeGems\nassert Gems = 5");
}

TEST_F(PopupsTest, TheOfferWallShowsTheBalancesAndPopsOnceHoweverOftenBackIsPressed) {
    LaunchAsRegular();
    Play("give Coins 1234567");
    Menus().PushMenu(MenuGetJar::Assemble());
    // Both presses come before the wait. The menu is still there after them, and a second later it
    // has been popped once.
    Play("wait 1\nexpect 1,234,567\nkey Escape\nkey Escape\nassert menu = MenuGetJar\nwait 1\nassert menu = MenuMain2");
    EXPECT_FALSE(Application::IsQuitting());
}

TEST_F(PopupsTest, TheFreeGiftsBackKeyClosesTheSettingsFirst) {
    LaunchAsRegular();
    Menus().PushMenu(MenuFreeCoinGem::Assemble());
    Play(
        "tap settingsButton\nwait 1\nkey Escape\nwait 1\nassert menu = MenuFreeCoinGem\nkey Escape\nassert menu = "
        "MenuMain2");
}
