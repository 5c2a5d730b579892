/*
 * Starts the advert service and makes the banner, the interstitial and the rewarded video one
 * after another. Create passes on the consent, starts StaggeredCreation and initialises the
 * provider; OnInitialised then sets createAds, for which the routine waits. The adverts call back
 * into the helpers here for their requests and the connection wait.
 */
#include "services/adverts/KelpieAdManager.h"

#include "platform/core/Log.h"
#include "platform/net/Reachability.h"
#include "platform/storage/Settings.h"
#include "services/consent/QLConsentForm.h"
#include "world/run/csVeskRun.h"

namespace {

constexpr float ConnectionRetrySeconds = 10;

int PlayersAge() {
    // Without a run object the age counts as 0, which gives the rating G.
    return csVeskRun::Instance ? csVeskRun::Instance->PlayersAge : 0;
}

}  // namespace

KelpieAdManager::KelpieAdManager()
    : BannerKey(Settings::GetString("bannerUnitId")),
      VideoInterstitialKey(Settings::GetString("interstitialUnitId")),
      RewardedKey(Settings::GetString("rewardedUnitId")) {}

void KelpieAdManager::Create() {
    AdsCreated = CreationStatus::InProgress;
    const bool allowed = QLConsentForm::personalisedAdsAllowed;
    AdvertProvider::partnerConsent = {allowed, allowed, allowed, allowed ? "1" : "0"};
    if (std::string id = Settings::GetString("advertTestDeviceId"); !id.empty()) deviceIDs.push_back(std::move(id));
    StartRoutine(StaggeredCreation());
    AdvertProvider::Initialise(this, [this] { OnInitialised(); });
}

void KelpieAdManager::OnInitialised() {
    // The configuration is set before createAds, so the waiting routine requests its first advert
    // with the rating and age in place.
    AdvertProvider::configuration = {SelectedAgeContentRating(), PlayersAge() < QLConsentForm::AgeOfConsent, deviceIDs};
    createAds = true;
}

AdContentRating KelpieAdManager::SelectedAgeContentRating() {
    const int age = PlayersAge();
    // For example, 18 gives MA, 17 and 12 give T, 11 and 7 give PG, and 6 gives G.
    if (age >= 18) return AdContentRating::MA;
    if (age >= 12) return AdContentRating::T;
    return age >= 7 ? AdContentRating::PG : AdContentRating::G;
}

Routine KelpieAdManager::StaggeredCreation() {
    while (!createAds) co_await EndOfFrame();
    Banner.Create(BannerKey);
    // The pauses spread the loads: the interstitial follows the banner by 1 second, the rewarded
    // video by 2, and the status changes after 2.5.
    co_await RealSeconds(1);
    Interstitial.Create(VideoInterstitialKey);
    co_await RealSeconds(1);
    Rewarded.Create(RewardedKey);
    co_await RealSeconds(0.5f);
    AdsCreated = CreationStatus::Created;
    Log::Info("KT_ADVERT: adverts created");
}

AdRequest KelpieAdManager::BuildRequest(std::string_view format) {
    const bool allowed = QLConsentForm::personalisedAdsAllowed;
    // The value is the reverse of the consent: "1" asks for adverts that are not personalised.
    // Consent is read at this moment, so a request kept for a retry still carries the earlier
    // answer.
    const std::string nonPersonalised = allowed ? "0" : "1";
    Log::Info("KT_ADVERT {} -Consent = {} -NPA = {}", format, allowed ? "True" : "False", nonPersonalised);
    return {{{"npa", nonPersonalised}}};
}

Routine KelpieAdManager::WaitForConnection() {
    while (!Reachability::IsOnline()) co_await RealSeconds(ConnectionRetrySeconds);
}
