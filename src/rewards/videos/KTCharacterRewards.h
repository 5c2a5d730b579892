#pragma once

#include <string>
#include <vector>

#include "platform/core/Signal.h"
#include "platform/scene/Component.h"

// TODO(rewards): only what others call so far.
class KTCharacterRewards : public Component {
public:
    struct CharacterReward {
        std::string name;
        int characterID = 0;
        int videosToWatch = 0;
        int videosWatched = 0;
    };
    static inline Handle<KTCharacterRewards> Instance;
    static inline Signal<> GiveReward;
    std::vector<CharacterReward> characterRewards;
    void WatchVideo(int) {}
};
