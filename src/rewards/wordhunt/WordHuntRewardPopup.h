#pragma once

#include "platform/scene/Component.h"

// TODO(rewards): only what others call so far.
class WordHuntRewardPopup : public Component {
public:
    void Show() {}
};
