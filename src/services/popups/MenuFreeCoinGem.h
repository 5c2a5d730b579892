#pragma once

#include "menus/stack/IMenu.h"

/// Offers a video for coins or for a gem.
class MenuFreeCoinGem : public IMenu {
public:
    static MenuFreeCoinGem* Assemble() { return Load<MenuFreeCoinGem>("MenuFreeCoinGem"); }

    void OnBackButtonPressed() override;
    void CoinsOnClick();
    void GemsOnClick();
    void BackButtonOnClick();

private:
    void Bind(const Layout& layout) override;
};
