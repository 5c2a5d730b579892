/*
 * Loads one banner advert, shows and hides it on request, and retries after a failed load. The
 * advert's signals keep bannerLoaded up to date, and Show does nothing until it is true. Routines
 * run on the KelpieAdManager that owns this object.
 */
#include "services/adverts/KTBanner.h"

#include "platform/core/Log.h"
#include "services/adverts/KelpieAdManager.h"

namespace {

constexpr float RetrySeconds = 7;
constexpr float RecreateSeconds = 2;

}  // namespace

void KTBanner::Create(const std::string& key) {
    // The old banner goes with its object, so nothing is on show or loaded any more.
    m_Retry.Stop();
    isShowing = bannerLoaded = false;
    bannerView = std::make_unique<Advert>(Advert::Format::Banner, key);
    // The handlers are connected before Load, so that its result cannot arrive unheard.
    bannerView->loaded.Connect(this, &KTBanner::HandleOnBannerLoaded);
    bannerView->failedToLoad.Connect(this, &KTBanner::HandleOnBannerFailedToLoad);
    bannerView->opened.Connect(this, &KTBanner::HandleOnBannerOpened);
    bannerView->closed.Connect(this, &KTBanner::HandleOnBannerClosed);
    bannerRequest = KelpieAdManager::BuildRequest("BANNER");
    bannerView->Load(bannerRequest);
}

void KTBanner::Show(AdPosition position) {
    Log::Info("KT_ADVERT: show banner");
    // A request that comes too early is dropped, not remembered; the screen has to ask again after
    // the load.
    if (isShowing || !bannerLoaded) return;
    bannerShow.Stop();
    bannerShow = m_Manager.StartRoutine(IShow(position));
}

Routine KTBanner::IShow(AdPosition position) {
    bannerView->SetPosition(position);
    bannerView->Show();
    isShowing = true;
    co_await EndOfFrame();
}

void KTBanner::Hide() {
    // Hiding takes effect only once the manager has finished making all three adverts.
    if (!isShowing || m_Manager.AdsCreated != KelpieAdManager::CreationStatus::Created) return;
    bannerShow.Stop();
    bannerView->Hide();
    isShowing = false;
}

Routine KTBanner::Reload(bool destroy, float waitTime) {
    co_await KelpieAdManager::WaitForConnection();
    if (!bannerView) co_return;
    // Counted from when the device is online: 2 seconds before a new banner is made, otherwise the
    // caller's wait before the same one loads again.
    co_await RealSeconds(destroy ? RecreateSeconds : waitTime);
    destroy ? Create(m_Manager.BannerKey) : bannerView->Load(bannerRequest);
}

void KTBanner::HandleOnBannerFailedToLoad() {
    bannerLoaded = false;
    // The handle is kept so that Create can stop this retry; otherwise it would load the new
    // banner a second time.
    m_Retry = m_Manager.StartRoutine(Reload(false, RetrySeconds));
}

void KTBanner::HandleOnBannerOpened() {
    Log::Info("KT_ADVERT: banner opened");
}
