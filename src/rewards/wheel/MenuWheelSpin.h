#pragma once

#include "menus/stack/IMenu.h"
#include "platform/core/DateTime.h"

// TODO(rewards): only what others call so far.
class MenuWheelSpin : public IMenu {
public:
    DateTime plusFourHours;
    void Spin() {}
};
