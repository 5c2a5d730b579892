/*
 * Shows the current star missions between runs and leads on to the other screens. Show brings the
 * mission set up to date, fills the tabs from it and starts the entry animation, while FrameStep
 * keeps the layout clear of the advert banner as long as the panel is up. The ways out differ: the
 * selection screens hide this one directly, the daily task waits for the exit animation, and a new
 * run switches the panel off.
 */
#include "missions/screens/MenuMissions.h"

#include "menus/select/MenuCharacterSelect.h"
#include "menus/settings/MenuOptions.h"
#include "menus/shop/HoverboardPopup.h"
#include "menus/stack/NMenuManager.h"
#include "platform/net/Analytics.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Ui.h"
#include "player/audio/GameAudioController.h"
#include "services/adverts/PluginInterface.h"
#include "world/run/csVeskRun.h"

MenuMissions* MenuMissions::Assemble() {
    const Scenes::Assembly assembly;
    return Load<MenuMissions>("MenuMissions");
}

void MenuMissions::Bind(const Layout& layout) {
    StarMissionsScreen::Bind(layout);
    showBanner = true;
    layout.Bind(LowerButtons, "LowerButtons");
    layout.Bind(InBetweenLowerButtons, "InBetweenLowerButtons");
    layout.Bind(bottomPanel, "bottomPanel");
    Characters = &layout.OnClick("Characters", this, &MenuMissions::CharactersOnClick);
    Boards = &layout.OnClick("Boards", this, &MenuMissions::BoardsOnClick);
    layout.Bind(Awards, "Awards");
    layout.Bind(Notification, "Notification");
    layout.OnClick("BackButton", this, &MenuMissions::BackButtonOnClick);
    layout.OnClick("DailyTaskButton", this, &MenuMissions::DailyTaskButtonOnClick);
    layout.OnClick("RunButton", this, &MenuMissions::RunFromMissions);
}

void MenuMissions::FrameStep() {
    if (!IsPanelShowing()) return;
    FitBannerSpacers();
    // Read again on each frame with the panel up, so the bottom panel moves when a banner comes or
    // goes while the screen is open.
    const bool bannerShows = PluginInterface::AdsInstance()->Banner.isShowing;
    bottomPanel->SetAnchoredPosition({0, bannerShows ? csVeskRun::Instance->PaddedBannerHeight() : 0});
}

void MenuMissions::Show() {
    // OpenSelection leaves the pressed button greyed and Awards enabled, so the three states are
    // set afresh whenever this screen returns.
    Characters->interactable = Boards->interactable = true;
    Awards->interactable = false;
    IMenu::Show();
    Notification->SetActive(false);
    // The set must be current before the tabs and the multiplier read it, or they would show the
    // missions and rank from before the update.
    Mission::UpdateCurrentMissionSet();
    UpdateAllMissionTabs();
    SetMultiplierText(Mission::CurrentRank);
    StartRoutine(AnimatedShow());
}

void MenuMissions::UpdateAllMissionTabs() {
    for (int slot = 0; slot < Mission::SlotCount; ++slot) UpdateMissionTab(slot);
}

void MenuMissions::BackButtonOnClick() {
    if (!IsPanelShowing()) return;
    NMenuManager& menus = *NMenuManager::Manager;
    // Whatever lies on top closes first: the hoverboard popup, then the settings, one for each
    // press. This screen is left when neither is open, and not while the in-between buttons are
    // active.
    if (menus.HoverboardPopup->IsPanelShowing()) return menus.HoverboardPopup->Hide();
    if (menus.m_MenuSettings->IsPanelShowing()) return menus.HideSettingsMenu();
    if (InBetweenLowerButtons->IsActiveSelf()) return;
    GameAudioController::PlayMenuBack();
    menus.DisplayMainMenu();
}

void MenuMissions::OpenSelection(const Button& pressed) {
    Hide();
    GameAudioController::PlayMenuForward();
    NMenuManager::Manager->DisplayCharacterSelect();
    // The character screen has to be displayed before one of its two sections can be chosen.
    MenuCharacterSelect& selection = *NMenuManager::Manager->m_MenuCharacterSelect;
    &pressed == Boards ? selection.BikesOnClick() : selection.CharactersOnClick();
    // The pressed button is greyed because its screen is now open, and the other two become the
    // ways to leave it. After Boards, Characters and Awards can be pressed.
    for (Button* button : {Characters, Boards, Awards}) button->interactable = button != &pressed;
}

void MenuMissions::DailyTaskButtonOnClick() {
    // A press during an animation is dropped, so two hide animations cannot overlap and pop the
    // menu twice.
    if (MissionsAnimating) return;
    StartRoutine(AnimatedHide([] {
        NMenuManager::Manager->PopMenu();
        NMenuManager::Manager->DisplayDailyTaskMenu();
    }));
}

void MenuMissions::RunFromMissions() {
    Analytics::LogEvent("run_started");
    GameAudioController::PlayMenuBongoTry();
    Panel->SetActive(false);
    NMenuManager::Manager->RestartGame();
    NMenuManager::Manager->DisplayPlayMenu();
    HideInbetweenRunLower();
}

void MenuMissions::HideInbetweenRunLower() {
    LowerButtons->SetActive(true);
    InBetweenLowerButtons->SetActive(false);
}
