#pragma once

#include "menus/stack/IMenu.h"

/// The settings overlay. It is shown beside the stack, never on it.
class MenuOptions : public IMenu {
public:
    static void Assemble();

    void Show() override;
    void FacebookLoginOnClick();
};
