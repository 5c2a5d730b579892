/*
 * Animates a popup in and out by scaling Holder between 0 and 1 over 0.3 seconds. Closing shrinks
 * it first and leaves the pop to OnClosed, so the screen beneath returns after the animation.
 */
#include "menus/stack/ScalingPopup.h"

#include "foundation/helpers/QLUtility.h"
#include "menus/stack/NMenuManager.h"
#include "platform/ui/Ui.h"

namespace {

constexpr float ScaleSeconds = 0.3f;

}  // namespace

void ScalingPopup::Bind(const Layout& layout) {
    layout.Bind(Holder, "Holder");
    layout.OnClick("BackButton", this, &ScalingPopup::BackButtonOnClick);
}

void ScalingPopup::Show() {
    IMenu::Show();
    StartRoutine(AnimatedShow());
}

void ScalingPopup::ResetForAnimation() {
    Holder->SetLocalScale(Vec3(0));
}

Routine ScalingPopup::ScaleTo(float scale) {
    isAnimating = true;
    QLUtility::TweenScaleEaseInOut(Holder, ScaleSeconds, Vec3(scale));
    co_await Seconds(ScaleSeconds);
    isAnimating = false;
}

Routine ScalingPopup::AnimatedShow() {
    ResetForAnimation();
    co_await ScaleTo(1);
}

Routine ScalingPopup::AnimatedHide(std::function<void()> finishAction) {
    co_await ScaleTo(0);
    finishAction();
}

void ScalingPopup::BackButtonOnClick() {
    // The flag rejects a second press while the popup shrinks; otherwise two routines would each
    // end in OnClosed and pop two screens.
    if (!isAnimating && IsPanelShowing()) StartRoutine(AnimatedHide([this] { OnClosed(); }));
}

void ScalingPopup::OnClosed() {
    NMenuManager::Manager->PopMenu();
}
