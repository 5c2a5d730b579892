#pragma once

#include "platform/scene/Component.h"

// TODO(rewards): only what others call so far.
class DailyLoginManager {
public:
    static DailyLoginManager* Instance() {
        static DailyLoginManager instance;
        return &instance;
    }
    void Show() {}
};
