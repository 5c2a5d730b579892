#pragma once

#include "platform/scene/Component.h"

/// Put on a panel, it plays the menus' forward sound when the panel shows and, if asked, the back sound when it hides.
class PlayerSoundOnEnable : public Component {
public:
    bool EnableSound = true;
    bool DisableSound = false;

private:
    void OnEnabled() override;
    void OnDisabled() override;
};
