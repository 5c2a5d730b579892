/*
 * Slides two bars in from above and below while the background fades in, and reverses this before
 * the menu is popped. Show and Hide both start from or return to the put-away state, so a showing
 * never begins with the bars half way.
 */
#include "services/popups/MenuGetJar.h"

#include "menus/stack/NMenuManager.h"
#include "platform/core/Strings.h"
#include "platform/ui/Ui.h"
#include "player/audio/GameAudioController.h"
#include "profile/PlayerData.h"

namespace {

const Vec3 BarTravel{0, 100, 0};

}  // namespace

void MenuGetJar::Bind(const Layout& layout) {
    showTopBar = false;
    layout.Bind(TopAnchorOffsetObject, "TopAnchorOffsetObject");
    layout.Bind(BottomAnchorOffsetObject, "BottomAnchorOffsetObject");
    layout.Bind(BackgroundSprite, "BackgroundSprite");
    layout.Bind(CurrentCoinsLabel, "CurrentCoinsLabel");
    layout.Bind(CurrentGemsLabel, "CurrentGemsLabel");
    layout.OnClick("BackButton", this, &MenuGetJar::OnBackButtonPressed);
}

// PutAway must come before TweenTo, which starts from wherever the bars are. The balances are read
// once here and do not follow later changes.
void MenuGetJar::Show() {
    IMenu::Show();
    PutAway();
    TweenTo(true);
    CurrentCoinsLabel->text = Strings::Grouped(PlayerData::Coins);
    CurrentGemsLabel->text = Strings::Grouped(PlayerData::Gems);
}

void MenuGetJar::Hide() {
    IMenu::Hide();
    PutAway();
}

void MenuGetJar::PutAway() {
    TopAnchorOffsetObject->SetLocalPosition(BarTravel);
    BottomAnchorOffsetObject->SetLocalPosition(-BarTravel);
    BackgroundSprite->alpha = 0;
}

// The lower bar mirrors the upper one: hidden, they rest at 100 and -100 on the y axis, and shown,
// both are at 0.
void MenuGetJar::TweenTo(bool shown) {
    const Vec3 offset = shown ? Vec3(0) : BarTravel;
    Tween::Position(*TopAnchorOffsetObject, TWEEN_POSITION_TIME, offset);
    Tween::Position(*BottomAnchorOffsetObject, TWEEN_POSITION_TIME, -offset);
    Tween::Alpha(BackgroundSprite->Object(), TWEEN_POSITION_TIME, shown ? 1 : 0);
}

void MenuGetJar::OnBackButtonPressed() {
    // A second press during the slide would otherwise start another AnimatedHide and pop one menu
    // more.
    if (m_AnimatingMenu) return;
    GameAudioController::PlayMenuBack();
    StartRoutine(AnimatedHide());
}

Routine MenuGetJar::AnimatedHide() {
    m_AnimatingMenu = true;
    TweenTo(false);
    // The pop waits for the tween to end, as Hide puts the bars away at once and would cut the
    // slide short.
    co_await Seconds(TWEEN_POSITION_TIME);
    NMenuManager::Manager->PopMenu();
    m_AnimatingMenu = false;
}
