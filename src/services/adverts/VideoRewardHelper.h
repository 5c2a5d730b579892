#pragma once

#include "platform/scene/Component.h"
#include "services/adverts/RewardType.h"

// TODO(services): only what others call so far.
class VideoRewardHelper {
public:
    static VideoRewardHelper* Instance() {
        static VideoRewardHelper instance;
        return &instance;
    }
    RewardType lastVideoRewardType = RewardType::none;
    void WatchVideo(RewardType) {}
};
