#pragma once

#include <functional>

#include "menus/stack/IMenu.h"

/// The offer of a bundle of coins, gems and boosts. Nothing is on sale for money, so it cannot be bought.
class MenuDaredevilPopup : public IMenu {
public:
    static void Assemble();

    void Show() override;
    void OnBackButtonPressed() override { BackButtonOnClick(); }

    void BackButtonOnClick();
    void BuyButtonOnClick() {}
    void PopupHide();
    void ResetForAnimation();
    Routine AnimatedShow();
    Routine AnimatedHide(std::function<void()> finishAction);

private:
    void Bind(const Layout& layout) override;
    Routine ScaleTo(float scale);

    Handle<SceneObject> Holder;
    bool isAnimating = false, isShowing = false;
};
