#pragma once

#include "menus/stack/ScalingPopup.h"

/// The offer of a bundle of coins, gems and boosts. Nothing is on sale for money, so it cannot be bought.
class MenuDaredevilPopup : public ScalingPopup {
public:
    static void Assemble();

    void BuyButtonOnClick() {}
    void PopupHide() { BackButtonOnClick(); }

private:
    void Bind(const Layout& layout) override;
};
