/*
 * Sends the player on to the shop, opened at coins or at gems, or pops the menu to go back.
 */
#include "services/popups/MenuFreeCoinGem.h"

#include "menus/stack/NMenuManager.h"
#include "player/audio/GameAudioController.h"

void MenuFreeCoinGem::Bind(const Layout& layout) {
    layout.OnClick("Coins", this, &MenuFreeCoinGem::CoinsOnClick);
    layout.OnClick("Gems", this, &MenuFreeCoinGem::GemsOnClick);
    layout.OnClick("BackButton", this, &MenuFreeCoinGem::BackButtonOnClick);
}

void MenuFreeCoinGem::CoinsOnClick() {
    NMenuManager::Manager->DisplayShopMenu(NMenuManager::coin, "Free Coin Gem");
}

void MenuFreeCoinGem::GemsOnClick() {
    NMenuManager::Manager->DisplayShopMenu(NMenuManager::gem, "Free Coin Gem");
}

void MenuFreeCoinGem::BackButtonOnClick() {
    NMenuManager::Manager->PopMenu();
    GameAudioController::PlayMenuForward();
}

void MenuFreeCoinGem::OnBackButtonPressed() {
    // An overlay that closes uses up the press, so this menu stays until the next one. The
    // on-screen button skips both checks.
    if (IsPanelShowing() && !NMenuManager::Manager->CloseOverlay()) BackButtonOnClick();
}
