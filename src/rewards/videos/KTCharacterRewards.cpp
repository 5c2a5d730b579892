/*
 * Unlocks characters once enough videos have been watched for them. Assemble reads the entries,
 * and CreationStep adds their stored counts and listens to GiveReward. WatchVideo tells the video
 * helper which entry the video is for; when the signal comes back, CheckUnlocked compares each
 * count with its target. The counts live in memory and are stored on pause and on quit.
 */
#include "rewards/videos/KTCharacterRewards.h"

#include "platform/net/Analytics.h"
#include "platform/net/Reachability.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Resources.h"
#include "profile/CharacterData.h"
#include "profile/Saved.h"
#include "services/adverts/VideoRewardHelper.h"

namespace {

// The key is built from the entry's name, so renaming an entry in the data file starts its count
// afresh.
Saved<int> StoredCount(const KTCharacterRewards::CharacterReward& entry) {
    return {entry.name + "VidsWatched"};
}

}  // namespace

void KTCharacterRewards::Assemble() {
    const Scenes::Assembly assembly;
    auto& self = SceneObject::Create("KTCharacterRewards").Add<KTCharacterRewards>();
    const Json data = Resources::ReadJson("data/videoRewards.json");
    for (const Json& entry : data["characters"].Items()) {
        self.characterRewards.push_back({.name = entry["name"].AsText(),
                                         .characterID = entry["characterID"].AsInt(),
                                         .videosToWatch = entry["videosToWatch"].AsInt()});
    }
}

void KTCharacterRewards::CreationStep() {
    Instance = this;
    LoadData();
    GiveReward.Connect(this, &KTCharacterRewards::CheckUnlocked);
}

void KTCharacterRewards::WatchVideo(int rewardNo) {
    VideoRewardHelper& videos = *VideoRewardHelper::Instance();
    // Set before the video is asked for, as the request itself carries only the reward type.
    videos.rewardCharacterNo = rewardNo;
    if (Reachability::IsOnline()) Analytics::LogEvent("Ad", "Watched", "CharacterReward");
    videos.WatchVideo(RewardType::Character);  // Offline, it tells the player so.
}

void KTCharacterRewards::CheckUnlocked() {
    for (const CharacterReward& entry : characterRewards) {
        CharacterData* character = CharacterData::GetDataForID(entry.characterID);
        // The signal does not say which entry changed, so all are tested; an entry whose ID has no
        // character is passed over, and one already unlocked is not unlocked twice.
        if (character && entry.videosWatched >= entry.videosToWatch && !character->IsUnlocked(0)) character->Unlock(0);
    }
}

void KTCharacterRewards::LoadData() {
    for (CharacterReward& entry : characterRewards) {
        // If a target drops from 20 to 10, a stored 15 is read as 10, which still meets it.
        entry.videosWatched = std::clamp(StoredCount(entry).Get(), 0, entry.videosToWatch);
    }
}

void KTCharacterRewards::SaveData() const {
    for (const CharacterReward& entry : characterRewards) StoredCount(entry).Set(entry.videosWatched);
}

void KTCharacterRewards::OnPauseChanged(bool paused) {
    if (paused) SaveData();
}
