#pragma once

#include "menus/stack/IMenu.h"

// TODO(rewards): only what others call so far.
class ScratchcardMenu : public IMenu {
public:
    enum class MENU { ShopMenu, INGAME, Challenge, MainMenu };
    MENU fromMenu = MENU::ShopMenu;
};
