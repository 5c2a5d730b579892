#pragma once

#include "platform/scene/Component.h"

// TODO(rewards): only what others call so far.
class KTAdRewards : public Component {
public:
    void GiveReward() {}
};
