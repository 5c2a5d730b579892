#pragma once

#include <memory>

#include "platform/device/AdvertProvider.h"

class KelpieAdManager;

/// The full-screen advert between runs.
class KTInterstitial : public Tracked {
public:
    explicit KTInterstitial(KelpieAdManager& manager) : m_Manager(manager) {}

    /// Raised once when the advert on show ends, however it ends, and then emptied.
    Signal<> OnInterstitialClosed;

    void Create(const std::string& key);
    bool IsReady() const { return interstitial && interstitial->IsLoaded(); }
    /// Nothing happens unless it is ready.
    void Show();

private:
    Routine CloseInter();
    Routine Load(bool destroy, float waitTime);
    void HandleOnInterLoaded();
    void HandleOnInterFailedToLoad();
    void HandleOnInterOpened();
    void HandleOnInterClosed() { IsOpen = failed = false; }

    KelpieAdManager& m_Manager;
    std::unique_ptr<Advert> interstitial;
    AdRequest interRequest;
    bool IsOpen = false;
    bool failed = false;
};
