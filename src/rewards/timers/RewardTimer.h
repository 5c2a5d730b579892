#pragma once

#include "platform/scene/Component.h"

// TODO(rewards): only what others call so far.
class RewardTimer : public Component {
public:
    void StartTimer() {}
    void LogTimer() {}
};
