#pragma once

#include "menus/stack/IMenu.h"

// TODO(missions): only what others call so far.
class XPFreePopup : public IMenu {
public:
    void CheckFreeXP() {}
};
