#pragma once

#include <vector>

#include "missions/random/MissionCode.h"
#include "missions/random/MissionObject.h"
#include "platform/scene/Component.h"

// TODO(missions): only what others call so far.
class MissionManager : public Component {
public:
    static inline Handle<MissionManager> instance;
    std::vector<Handle<MissionObject>> ingameMissionObjects;
    void AddProgress(MissionCode, int) {}
    void ApplyEndofRunRewards() {}
};
