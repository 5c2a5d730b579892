/*
 * Plays a rewarded video and reports success or failure through the callbacks given to Show. The
 * advert's signals only set flags; WaitForFinish waits for the close, then starts the wait for the
 * reward and the loading of the next video. Failed loads come back to Load, which tries again once
 * the device is online.
 */
#include "services/adverts/KTRewarded.h"

#include "menus/stack/NMenuManager.h"
#include "platform/core/Log.h"
#include "platform/net/Reachability.h"
#include "services/adverts/KelpieAdManager.h"
#include "services/adverts/VideoRewardHelper.h"

namespace {

/// The report of the reward may trail the close by this many frames.
constexpr int RewardGraceFrames = 10;

}  // namespace

void KTRewarded::Create(const std::string& key) {
    // The video on show must be left to report its reward; a fresh one is loaded after it in any case.
    if (m_WaitForFinish.IsRunning()) return;
    rewardedAd = std::make_unique<Advert>(Advert::Format::Rewarded, key);
    rewardedAd->loaded.Connect(this, &KTRewarded::HandleAdLoaded);
    rewardedAd->failedToLoad.Connect(this, &KTRewarded::HandleAdFailedToLoad);
    rewardedAd->opened.Connect(this, &KTRewarded::HandleAdOpening);
    rewardedAd->failedToShow.Connect(this, &KTRewarded::HandleAdFailedToShow);
    rewardedAd->earned.Connect(this, &KTRewarded::HandleUserEarnedReward);
    rewardedAd->closed.Connect(this, &KTRewarded::HandleAdClosed);
    rewardedAd->Load(KelpieAdManager::BuildRequest("REWARDED"));
}

void KTRewarded::Show(RewardType rewardType, Callback onComplete, Callback onFail) {
    rewardedAdCompleteCallback = std::move(onComplete);
    rewardedAdFailedCallback = std::move(onFail);
    // Flags left from the last video would end the new wait at once or pay for nothing.
    earnedRewarded = adFinished = false;
    VideoRewardHelper::Instance()->lastVideoRewardType = rewardType;
    if (!IsReady()) return VideoFailed();
    rewardedAd->Show();
    m_WaitForFinish = m_Manager.StartRoutine(WaitForFinish());
}

void KTRewarded::VideoComplete() const {
    // A copy is called, because the callback may ask for another video and so replace the member
    // while it runs.
    if (const Callback callback = rewardedAdCompleteCallback) Guard(callback);
}

void KTRewarded::VideoFailed() const {
    if (const Callback callback = rewardedAdFailedCallback) Guard(callback);
}

Component& KTRewarded::Host() const {
    // Loading and the wait for the reward run on the menu manager when there is one, otherwise on
    // the advert manager.
    if (NMenuManager::Manager) return *NMenuManager::Manager;
    return m_Manager;
}

void KTRewarded::Load() {
    m_ILoadRewardedAdvert.Stop();
    m_ILoadRewardedAdvert = Host().StartRoutine(ILoad());
}

Routine KTRewarded::ILoad() {
    do {
        // The wait comes before the check, so even when online a new video is requested a second
        // later at the earliest. By then WaitForFinish has ended and Create no longer turns back.
        co_await Seconds(1);
    } while (!Reachability::IsOnline());
    Create(m_Manager.RewardedKey);
}

Routine KTRewarded::WaitForFinish() {
    while (!adFinished) co_await EndOfFrame();
    WaitForReward();
    Load();
    RewardedAdClosing.Raise();
}

void KTRewarded::WaitForReward() {
    m_IWaitForReward.Stop();
    m_IWaitForReward = Host().StartRoutine(IWaitForReward());
}

Routine KTRewarded::IWaitForReward() {
    for (int frame = 0; frame < RewardGraceFrames; ++frame) {
        co_await EndOfFrame();
        // A reward reported before the close is found at the first check, and one that trails it
        // by a few frames at a later one. After ten checks without it the video counts as failed.
        if (std::exchange(earnedRewarded, false)) co_return VideoComplete();
    }
    VideoFailed();
}

void KTRewarded::HandleAdLoaded() {
    Log::Info("KTADs: video loaded");
}

void KTRewarded::HandleAdOpening() {
    Log::Info("KTADs: video opening");
    RewardedAdOpening.Raise();
}

void KTRewarded::HandleAdFailedToShow() {
    Log::Info("KTADs: video failed to show");
    // No close will follow, so the wait is ended here. While it ran, Create would refuse to make
    // the next video.
    m_WaitForFinish.Stop();
    VideoFailed();
    Load();
}

void KTRewarded::HandleUserEarnedReward(int amount, const std::string& type) {
    Log::Info("KTADs: earned {} {}", amount, type);
    earnedRewarded = true;
}

void KTRewarded::HandleAdClosed() {
    Log::Info("KTADs: video closed");
    adFinished = true;
}
