/*
 * Logs a wish to connect, with a label that tells the two popups apart, and moves on to the result
 * of a run when the second one closes.
 */
#include "services/social/MenuFacebookPopup.h"

#include "menus/stack/NMenuManager.h"
#include "platform/net/Analytics.h"
#include "player/state/GameData.h"

void MenuFacebookPopupMainMenu::Bind(const Layout& layout) {
    ScalingPopup::Bind(layout);
    // The handler is virtual, so this one binding also reaches the override in MenuFacebookPopup.
    layout.OnClick("ConnectButton", this, &MenuFacebookPopupMainMenu::ConnectButtonOnClick);
}

void MenuFacebookPopupMainMenu::ConnectButtonOnClick() {
    Analytics::LogEvent("Facebook", "Login", "Facebook Popup From Main Menu");
}

void MenuFacebookPopup::ConnectButtonOnClick() {
    Analytics::LogEvent("Facebook", "Login", "Facebook Popup");
}

void MenuFacebookPopup::OnClosed() {
    NMenuManager& menus = *NMenuManager::Manager;
    // The popup must leave the stack before the next menu is shown, or the pop would take that
    // menu instead.
    menus.PopMenu();
    GameData::HitHighscore ? menus.DisplayMenuHighScore(false) : menus.OnDeathMenuShow();
}
