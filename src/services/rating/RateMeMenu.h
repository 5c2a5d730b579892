#pragma once

#include "platform/scene/Component.h"

// TODO(services): only what others call so far.
class RateMeMenu : public Component {
public:
    void ShowRateMePanel() {}
};
