#pragma once

#include "foundation/scene/Singleton.h"
#include "services/adverts/RewardType.h"

/// The one way to ask for a rewarded video and be paid for it. It also keeps the timer that paces interstitials.
class VideoRewardHelper : public Singleton<VideoRewardHelper> {
public:
    static void Assemble();

    /// Seconds since the last advert, and how many must pass before the next interstitial.
    float TimeBeforeInterstitialShows = 30;
    float IntersitialShowThreshold = 30;
    /// What a completed video pays.
    RewardType lastVideoRewardType = RewardType::none;
    /// The entry of KTCharacterRewards that a Character video counts for.
    int rewardCharacterNo = 0;

    void WatchVideo(RewardType rewardType);
    void WatchLastVideoAgain() { RequestVideo(lastVideoRewardType); }
    void RetryLastVideoAgain() { RequestVideo(lastRequestedVideo); }

    void VideoWatched();
    void VideoFailed();
    void VideoIncomplete() { isLoadingVideo = false; }
    void CloseVideoWatchedBox();

private:
    void FrameStep() override;
    void OnFocusChanged(bool hasFocus) override;

    void RequestVideo(RewardType rewardType);
    void ShowLoadingScreen(bool show);
    void GiveReward(RewardType rewardType);

    RewardType lastRequestedVideo = RewardType::none;
    Handle<SceneObject> videoLoadingScreen, videoWatchedObject;
    bool isLoadingVideo = false;
};
