#pragma once

#include "platform/scene/Component.h"

/// Opens the free-XP popup when the chest that stands beside the hero on the main menu is tapped.
class XPChestClicked : public Component {
public:
    static void Assemble();

private:
    void FrameStep() override;
};
