/*
 * Checks that the Facebook popups note the wish to connect and lead on to the right menu, and what
 * the game centre bridge writes to the log.
 */
#include "player/state/GameData.h"
#include "services/OnlineTest.h"
#include "services/social/MenuFacebookPopup.h"
#include "services/social/QLGameCenterBridge.h"

using SocialTest = OnlineTest;

TEST_F(SocialTest, ThePopupIgnoresBackWhileItGrowsAndOnlyNotesTheWishToConnect) {
    LaunchAsRegular();
    Menus().PushMenu(MenuFacebookPopupMainMenu::Assemble());
    // The first Escape comes before the popup has grown and leaves it open, or the tap on its
    // button would find nothing.
    Play(
        "key Escape\nwait 1\ntap ConnectButton\nassert menu = MenuFacebookPopupMainMenu\ntap BackButton\nwait "
        "0.4\nassert menu = MenuMain2");
    EXPECT_EQ(Events("Facebook").at(0)["Login"].AsText(), "Facebook Popup From Main Menu");
}

TEST_F(SocialTest, AfterARunThePopupLeadsOnToANewBestOrTheResult) {
    LaunchAsRegular();
    Play("tap PLAY\nuntil menu = MenuEndOfLevel");
    auto* popup = MenuFacebookPopup::Assemble();
    for (const auto& [isBest, next] : {std::pair{false, "MenuEndOfLevel"}, {true, "MenuHighScore"}}) {
        Menus().PushMenu(popup);
        Play("wait 1\ntap ConnectButton");
        // Set only after the popup is open, so it has to read the flag as it closes.
        GameData::HitHighscore = isBest;
        Play(fmt::format("key Escape\nwait 0.4\nassert menu = {}", next));
    }
    EXPECT_EQ(Events("Facebook").at(0)["Login"].AsText(), "Facebook Popup");
}

TEST_F(SocialTest, TheBridgeKeepsTheTokenOutOfTheLog) {
    QLGameCenterBridge& bridge = QLGameCenterBridge::Instance();
    bridge.ReceivedId("7");
    bridge.ReceivedAccessToken("hush");
    // The id 7 came before the token and stays out of the log, while 8 comes after it and is
    // logged.
    bridge.ReceivedId("8");
    EXPECT_EQ(bridge.AccessToken, "hush");
    EXPECT_FALSE(WasLogged("hush"));
    EXPECT_FALSE(WasLogged("QL ID GAMECENTER7"));
    EXPECT_TRUE(WasLogged("QL ID GAMECENTER8"));
}
