/*
 * Shows the profile's coins, gems and experience, and opens the store, the settings and the
 * experience screen. The counters are redrawn when the profile signals a change, while the shop
 * signs are set anew each frame from the state of the menu stack. CanOpenStore decides both
 * whether the signs show and whether a click works, so the two agree.
 */
#include "menus/topbar/Topbar.h"

#include "menus/mainmenu/MenuMain2.h"
#include "menus/stack/NMenuManager.h"
#include "missions/xp/XPMenu.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Ui.h"
#include "profile/PlayerData.h"

void Topbar::Assemble() {
    const Scenes::Assembly assembly;
    const Layout layout = Layout::Load("Topbar");
    layout.Root().Add<TopBarManager>();
    auto& bar = layout.Root().Add<Topbar>();
    layout.Bind(bar.topbar, "topbar");
    layout.Bind(bar.xpText, "xpText");
    layout.Bind(bar.coinsText, "coinsText");
    layout.Bind(bar.gemsText, "gemsText");
    layout.Bind(bar.xpIcon, "XPButton/Icon");
    layout.Bind(bar.coinsIcon, "coinsButton/Icon");
    layout.Bind(bar.gemsIcon, "gemsButton/Icon");
    layout.Bind(bar.m_ShopSigns, "ShopSign");
    layout.OnClick("XPButton", &bar, &Topbar::ShowXP);
    layout.OnClick("settingsButton", &bar, &Topbar::ShowSettings);
    layout.OnClick("coinsButton", &bar, &Topbar::OpenStore);
    layout.OnClick("gemsButton", &bar, &Topbar::OpenStore);
    // Needs the manager to exist already, so NMenuManager::Assemble has to run before this.
    NMenuManager::Manager->topbar = &bar;
}

void Topbar::StartStep() {
    PlayerData::CoinsChanged.Connect(this, &Topbar::UpdateCoins);
    PlayerData::GemsChanged.Connect(this, &Topbar::UpdateGems);
    PlayerData::XPChanged.Connect(this, &Topbar::UpdateXP);
    // The signals report later changes, so the current values are filled in once by hand.
    UpdateXP();
    UpdateCoins();
    UpdateGems();
}

void Topbar::FrameStep() {
    // Polled, because the answer depends on the top screen and on the prize popups, neither of
    // which is connected to a signal here.
    for (SceneObject* sign : m_ShopSigns) sign->SetActive(CanOpenStore());
}

void Topbar::UpdateCoins() {
    coinsText->text = std::to_string(PlayerData::Coins);
}

void Topbar::UpdateGems() {
    gemsText->text = std::to_string(PlayerData::Gems);
}

void Topbar::UpdateXP() {
    xpText->text = fmt::format("{}/{}", PlayerData::currentXP.Get(), PlayerData::TargetXP.Get());
}

void Topbar::ShowTopbar() {
    topbar->SetActive(true);
}

void Topbar::HideTopbar() {
    topbar->SetActive(false);
}

void Topbar::ShowXP() {
    // Shown directly, without a place on the menu stack.
    NMenuManager::Manager->XPMenu->Show();
}

void Topbar::ShowSettings() {
    NMenuManager::Manager->DisplaySettingsMenu();
}

bool Topbar::CanOpenStore() {
    const NMenuManager& menus = *NMenuManager::Manager;
    // A chest or a scratch card in front of the main menu would hide the shop.
    return menus.Top() == menus.m_MenuMain2 && !menus.IsTopCoveredByPrize();
}

void Topbar::OpenStore() {
    if (CanOpenStore()) NMenuManager::Manager->DisplayShopMenu(NMenuManager::neither);
}
