#include "rewards/offers/MenuDaredevilPopup.h"

#include "foundation/helpers/QLUtility.h"
#include "menus/stack/NMenuManager.h"
#include "platform/ui/Ui.h"

namespace {

constexpr float ScaleSeconds = 0.3f;

}  // namespace

void MenuDaredevilPopup::Assemble() { NMenuManager::Manager->m_DaredevilPopup = Load<MenuDaredevilPopup>("MenuDaredevilPopup"); }

void MenuDaredevilPopup::Bind(const Layout& layout) {
    layout.Bind(Holder, "Holder");
    layout.OnClick("BackButton", this, &MenuDaredevilPopup::BackButtonOnClick);
    layout.OnClick("BuyButton", this, &MenuDaredevilPopup::BuyButtonOnClick);
}

void MenuDaredevilPopup::Show() {
    IMenu::Show();
    StartRoutine(AnimatedShow());
    isShowing = true;
}

void MenuDaredevilPopup::ResetForAnimation() { Holder->SetLocalScale(Vec3(0)); }

Routine MenuDaredevilPopup::ScaleTo(float scale) {
    isAnimating = true;
    QLUtility::TweenScaleEaseInOut(Holder, ScaleSeconds, Vec3(scale));
    co_await Seconds(ScaleSeconds);
    isAnimating = false;
}

Routine MenuDaredevilPopup::AnimatedShow() {
    ResetForAnimation();
    co_await ScaleTo(1);
}

Routine MenuDaredevilPopup::AnimatedHide(std::function<void()> finishAction) {
    co_await ScaleTo(0);
    finishAction();
}

void MenuDaredevilPopup::BackButtonOnClick() {
    if (isAnimating || !IsPanelShowing()) return;
    StartRoutine(AnimatedHide([this] {
        isShowing = false;
        NMenuManager::Manager->PopMenu();
    }));
}

void MenuDaredevilPopup::PopupHide() {
    if (isShowing) BackButtonOnClick();
}
