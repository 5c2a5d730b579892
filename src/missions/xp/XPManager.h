#pragma once

#include "platform/scene/Component.h"

// TODO(missions): only what others call so far.
class XPManager : public Component {
public:
    static inline Handle<XPManager> instance;
    void LevelUpCheck() {}
};
