#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "services/adverts/KTBanner.h"
#include "services/adverts/KTInterstitial.h"
#include "services/adverts/KTRewarded.h"

/// Starts the advertising service, once the player's age and consent are known, and keeps one advert of each format.
class KelpieAdManager : public Component {
public:
    enum class CreationStatus { NotCreated, InProgress, Created };

    KelpieAdManager();

    CreationStatus AdsCreated = CreationStatus::NotCreated;
    const std::string BannerKey, VideoInterstitialKey, RewardedKey;
    KTBanner Banner{*this};
    KTInterstitial Interstitial{*this};
    KTRewarded Rewarded{*this};

    /// Makes all three adverts anew, with the consent as it stands now.
    void Create();

    static AdContentRating SelectedAgeContentRating();
    /// A request that says whether it may be personalised; `format` names it in the log.
    static AdRequest BuildRequest(std::string_view format);
    /// Ends once the device is online.
    static Routine WaitForConnection();

private:
    void OnInitialised();
    Routine StaggeredCreation();

    std::vector<std::string> deviceIDs;
    bool createAds = false;
};
