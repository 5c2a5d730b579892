/*
 * Shows a full-screen advert, tells the listeners when it ends and then prepares the next. Show
 * sets IsOpen and starts CloseInter, which waits until a handler or Create clears the flag. The
 * failed flag then decides whether a new advert is made or the same one is loaded again.
 */
#include "services/adverts/KTInterstitial.h"

#include "platform/core/Log.h"
#include "services/adverts/KelpieAdManager.h"

namespace {

constexpr float RetrySeconds = 7;
constexpr float RecreateSeconds = 2;

}  // namespace

void KTInterstitial::Create(const std::string& key) {
    // An advert that is replaced while it shows can no longer report its close.
    IsOpen = false;
    interstitial = std::make_unique<Advert>(Advert::Format::Interstitial, key);
    interstitial->loaded.Connect(this, &KTInterstitial::HandleOnInterLoaded);
    interstitial->failedToLoad.Connect(this, &KTInterstitial::HandleOnInterFailedToLoad);
    interstitial->failedToShow.Connect(this, &KTInterstitial::HandleOnInterFailedToLoad);
    interstitial->opened.Connect(this, &KTInterstitial::HandleOnInterOpened);
    interstitial->closed.Connect(this, &KTInterstitial::HandleOnInterClosed);
    interRequest = KelpieAdManager::BuildRequest("INTERSTITIAL");
    interstitial->Load(interRequest);
}

void KTInterstitial::Show() {
    if (!IsReady()) return;
    interstitial->Show();
    IsOpen = true;
    m_Manager.StartRoutine(CloseInter());
}

Routine KTInterstitial::CloseInter() {
    while (IsOpen) co_await NextFrame();
    // The signal is emptied before it is raised, so a listener that connects during the call is
    // kept for the next advert.
    std::exchange(OnInterstitialClosed, {}).Raise();
    // After a normal close, a new advert is made 2 seconds later; after a failure, the existing
    // one is loaded again after 7.
    co_await Load(!failed, RetrySeconds);
}

Routine KTInterstitial::Load(bool destroy, float waitTime) {
    co_await KelpieAdManager::WaitForConnection();
    if (!interstitial) co_return;
    co_await RealSeconds(destroy ? RecreateSeconds : waitTime);
    destroy ? Create(m_Manager.VideoInterstitialKey) : interstitial->Load(interRequest);
}

void KTInterstitial::HandleOnInterLoaded() {
    Log::Info("KT_ADVERT: interstitial loaded");
}

// Also connected to failedToShow, so clearing IsOpen lets CloseInter go on when the advert never
// appeared.
void KTInterstitial::HandleOnInterFailedToLoad() {
    IsOpen = false;
    failed = true;
}

void KTInterstitial::HandleOnInterOpened() {
    Log::Info("KT_ADVERT: interstitial opened");
}
