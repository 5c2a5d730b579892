#pragma once

#include <string>
#include <vector>

#include "platform/core/Signal.h"
#include "platform/scene/Component.h"

/// Counts the videos watched for each character that videos can unlock; "data/videoRewards.json" lists them.
class KTCharacterRewards : public Component {
public:
    struct CharacterReward {
        std::string name;
        int characterID = 0;
        int videosToWatch = 0;
        int videosWatched = 0;
    };

    static inline Handle<KTCharacterRewards> Instance;
    /// For the video helper to raise once it has counted a video.
    static inline Signal<> GiveReward;

    static void Assemble();

    std::vector<CharacterReward> characterRewards;

    /// Asks for a video that counts for this entry.
    void WatchVideo(int rewardNo);
    /// Unlocks every character that has its videos.
    void CheckUnlocked();
    void LoadData();
    void SaveData() const;

private:
    void CreationStep() override;
    void OnPauseChanged(bool paused) override;
    void OnQuit() override { SaveData(); }
};
