#pragma once

#include <functional>
#include <memory>

#include "platform/device/AdvertProvider.h"
#include "services/adverts/RewardType.h"

class KelpieAdManager;

/// The video that the player watches for a reward. Screens ask for one through VideoRewardHelper.
class KTRewarded : public Tracked {
public:
    using Callback = std::function<void()>;

    explicit KTRewarded(KelpieAdManager& manager) : m_Manager(manager) {}

    Signal<> RewardedAdOpening, RewardedAdClosing;

    void Create(const std::string& key);
    bool IsReady() const { return rewardedAd && rewardedAd->IsLoaded(); }
    /// Exactly one of the two is called: `onComplete` once a video has closed with its reward earned.
    void Show(RewardType rewardType, Callback onComplete, Callback onFail);
    void VideoComplete() const;
    void VideoFailed() const;

private:
    void Load();
    Routine ILoad();
    Routine WaitForFinish();
    void WaitForReward();
    Routine IWaitForReward();
    Component& Host() const;

    void HandleAdLoaded();
    void HandleAdFailedToLoad() { Load(); }
    void HandleAdOpening();
    void HandleAdFailedToShow();
    void HandleUserEarnedReward(int amount, const std::string& type);
    void HandleAdClosed();

    KelpieAdManager& m_Manager;
    std::unique_ptr<Advert> rewardedAd;
    RoutineHandle m_ILoadRewardedAdvert, m_IWaitForReward, m_WaitForFinish;
    Callback rewardedAdCompleteCallback, rewardedAdFailedCallback;
    bool earnedRewarded = false;
    bool adFinished = false;
};
