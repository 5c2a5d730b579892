/*
 * Grows a panel into view and then lets either of its buttons pay a one-time gift of gems and
 * close the menu.
 */
#include "services/popups/MenuFreeGemsInfoPanel.h"

#include "foundation/helpers/QLUtility.h"
#include "menus/stack/NMenuManager.h"
#include "player/audio/GameAudioController.h"
#include "profile/PlayerData.h"

namespace {

constexpr int FreeGems = 5;
constexpr float GrowSeconds = 0.75f;

}  // namespace

void MenuFreeGemsInfoPanel::Bind(const Layout& layout) {
    layout.Bind(ScaleParent, "ScaleParent");
    for (const char* button : {"ButtonGetFreeGems", "BackButton"})
        layout.OnClick(button, this, &MenuFreeGemsInfoPanel::ButtonGetFreeGemsOnClick);
}

void MenuFreeGemsInfoPanel::Show() {
    IMenu::Show();
    StartRoutine(AnimatedShow());
}

// Grows the panel from a quarter to full size. The wait lasts as long as the tween, so m_Animating
// holds off the buttons until it is done.
Routine MenuFreeGemsInfoPanel::AnimatedShow() {
    m_Animating = true;
    ScaleParent->SetLocalScale(Vec3(0.25f));
    QLUtility::TweenScaleEaseInOut(ScaleParent, GrowSeconds, Vec3(1));
    co_await Seconds(GrowSeconds);
    m_Animating = false;
}

void MenuFreeGemsInfoPanel::ButtonGetFreeGemsOnClick() {
    Saved<bool> awarded("AwardedSaveMe");
    if (m_Animating || awarded) return;
    // The flag is saved under its own key, so the 5 gems are paid once and not again at a later
    // showing.
    awarded = true;
    PlayerData::Gems += FreeGems;
    PlayerData::SaveAll();
    GameAudioController::PlayMenuBack();
    NMenuManager::Manager->PopMenu();
}
