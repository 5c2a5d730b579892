#pragma once

#include <memory>

#include "platform/device/AdvertProvider.h"

class KelpieAdManager;

/// The strip advert that the screens show and hide.
class KTBanner : public Tracked {
public:
    explicit KTBanner(KelpieAdManager& manager) : m_Manager(manager) {}

    bool isShowing = false;

    void Create(const std::string& key);
    /// Nothing happens until an advert has loaded.
    void Show(AdPosition position);
    void Hide();
    /// In pixels; 0 while none shows.
    float GetBannerHeight() const { return isShowing ? bannerView->Size().y : 0; }
    float GetBannerWidth() const { return isShowing ? bannerView->Size().x : 0; }

    Routine Reload(bool destroy, float waitTime);

private:
    Routine IShow(AdPosition position);
    void HandleOnBannerLoaded() { bannerLoaded = true; }
    void HandleOnBannerFailedToLoad();
    void HandleOnBannerOpened();
    void HandleOnBannerClosed() { bannerLoaded = false; }

    KelpieAdManager& m_Manager;
    std::unique_ptr<Advert> bannerView;
    AdRequest bannerRequest;
    bool bannerLoaded = false;
    RoutineHandle bannerShow;
    RoutineHandle m_Retry;
};
