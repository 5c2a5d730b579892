/*
 * Gives every screen its shared behaviour: finding the panel and the optional banner widgets,
 * switching the panel on and off, and making room for the advert banner. Load calls Adopt, which
 * binds the shared widgets before the screen's own Bind, so that an override can already use
 * Panel. Show then settles the banner and the top bar before the panel becomes active.
 */
#include "menus/stack/IMenu.h"

#include "menus/settings/MenuOptions.h"
#include "menus/stack/NMenuManager.h"
#include "menus/topbar/Topbar.h"
#include "platform/core/Log.h"
#include "platform/device/AdvertProvider.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Ui.h"
#include "player/audio/GameAudioController.h"
#include "services/adverts/KTBanner.h"
#include "services/adverts/PluginInterface.h"
#include "world/run/csVeskRun.h"

namespace {

/// The height of a spacer that is not needed.
constexpr float CollapsedHeight = -100;

KTBanner& Banner() {
    return PluginInterface::AdsInstance()->Banner;
}

void SetHeight(UiRect& rect, float height) {
    // A frame step asks for the same height again and again, so the rectangle is written only when
    // the height really changes.
    if (rect.SizeDelta().y != height) rect.SetSizeDelta({rect.SizeDelta().x, height});
}

}  // namespace

void IMenu::Adopt(const Layout& layout) {
    layout.Bind(Panel, "Panel");
    if (layout.Has("BannerTop")) layout.Bind(BannerTop, "BannerTop");
    if (layout.Has("BannerBottom")) layout.Bind(BannerBottom, "BannerBottom");
    if (layout.Has("BannerAdj")) layout.Bind(BannerAdj, "BannerAdj");
    Bind(layout);
}

void IMenu::StartStep() {
    // Show adds the lift to this resting height and not to the current one, so lifts do not add
    // up: a rest of 20 and a banner of 100 give 120 however often the screen is shown.
    if (BannerAdj) origBannerPos = BannerAdj->AnchoredPosition();
}

void IMenu::Show() {
    if (showBanner) {
        Banner().Show(AdPosition::Bottom);
    } else {
        Banner().Hide();
    }
    if (showTopBar) {
        NMenuManager::Manager->topbar->ShowTopbar();
    } else {
        NMenuManager::Manager->topbar->HideTopbar();
    }
    if (BannerAdj) {
        // Read after the banner was shown or hidden above, so the lift matches this screen's
        // choice.
        const float lift = Banner().isShowing ? csVeskRun::Instance->PaddedBannerHeight() : 0;
        BannerAdj->SetAnchoredPosition({BannerAdj->AnchoredPosition().x, origBannerPos.y + lift});
    }
    Panel->SetActive(true);
}

void IMenu::Hide() {
    Panel->SetActive(false);
}

void IMenu::OnBackButtonPressed() {
    NMenuManager& manager = *NMenuManager::Manager;
    GameAudioController::PlayMenuBack();
    // Settings lie beside the stack, so popping would close some other screen.
    if (this == manager.m_MenuSettings) {
        manager.HideSettingsMenu();
    } else {
        manager.PopMenu();
    }
    Banner().Hide();
    Log::Warning("IMenu: OnBackButtonPressed Not Implemented!!!");
}

bool IMenu::IsPanelShowing() const {
    return Panel && Panel->IsActiveSelf();
}

void IMenu::FitBannerSpacers() {
    if (!Banner().isShowing) {
        assignedPos = false;
        SetHeight(*BannerBottom, CollapsedHeight);
        SetHeight(*BannerTop, CollapsedHeight);
    } else if (IsPanelShowing() && !assignedPos) {
        // The flag makes the fitting happen once for each time a banner appears. It is cleared
        // when the banner goes, so the next one is fitted afresh; a banner that appears while the
        // panel is hidden waits until the panel shows.
        assignedPos = true;
        SetHeight(*BannerBottom, csVeskRun::Instance->PaddedBannerHeight());
        BannerBottom->Object().SetActive(true);
        SetHeight(*BannerTop, CollapsedHeight);
    }
}
