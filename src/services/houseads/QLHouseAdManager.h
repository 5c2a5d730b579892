#pragma once

#include <functional>

#include "platform/scene/Component.h"
#include "services/houseads/QLHouseAdSlot.h"

/// Fetches and caches the feed of the studio's own adverts with their images, and hands them out by slot name.
class QLHouseAdManager : public Component {
public:
    static constexpr int MINUTES_BEFORE_XML_REFRESH = 60;

    struct HouseAdUrls {
        /// Empty while the host is not set.
        static std::string GetUrlForCurrentPlatform();
    };

    /// Made on first use, on an object that outlives scene loads.
    static QLHouseAdManager* Instance();

    /// A download has succeeded in this process.
    bool downloaded = false;
    Signal<> advertDataUpdated;
    Signal<const std::string&> advertImageDownloaded;
    /// Raised after each download, however it went.
    Signal<> OnAdsFetched;

    /// Reads the cache, and downloads the feed if that is forced or due.
    void GetXMLFromServer(bool force);
    static bool RequiresXmlUpdate();

    /// A slot takes every advert whose id contains its name. All are empty until a download has ended.
    std::shared_ptr<QLHouseAdSlot> GetAdsWithSlotID(const std::string& slot);
    QLHouseAd::Shared GetAdFromSlot(const std::string& slot) { return GetAdsWithSlotID(slot)->GetNextAdvert(); }
    QLHouseAd::Shared GetAdvertAtSlot(const std::string& slot, bool allowNullImage = false) const;

private:
    void FrameStep() override;

    void AdvertDataUpdated() const { advertDataUpdated.Raise(); }
    void AdvertImageDownloaded(const std::string& slotId) const { advertImageDownloaded.Raise(slotId); }

    void LoadXmlFromCache();
    /// A few a frame.
    Routine LoadCachedImages(std::vector<QLHouseAd::Shared> adverts);
    /// False, with nothing changed, for a text that is no feed.
    bool ParseXmlFile(const std::string& source);
    Routine DownloadXml();
    Routine DownloadImageForAdvert(QLHouseAd::Shared advert);

    std::vector<QLHouseAd::Shared> m_AdvertList;
    std::optional<std::vector<std::shared_ptr<QLHouseAdSlot>>> m_AdSlots;
    RoutineHandle m_XmlDownload, m_ImageDownload, m_CacheLoad;
    /// Where the search for a missing image goes on.
    size_t m_NextImage = 0;
};
