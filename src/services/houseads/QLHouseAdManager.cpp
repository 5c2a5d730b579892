/*
 * Keeps one list of adverts, shared by the cached feed, the downloaded feed and the image
 * routines. GetXMLFromServer first merges the cached feed into the list and then, if one is due,
 * starts a download whose reply goes through the same parser. FrameStep fills in missing images
 * one at a time while no other routine runs. Slots are built from the list on request and kept
 * until the next download ends, and signals tell listeners when a feed has been read or an image
 * has had its turn.
 */
#include "services/houseads/QLHouseAdManager.h"

#include "platform/core/Clock.h"
#include "platform/core/Strings.h"
#include "platform/net/Http.h"
#include "platform/net/Url.h"
#include "platform/net/WebPictures.h"
#include "platform/net/Xml.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Worker.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "profile/QLAppConstants.h"

namespace {

constexpr const char* LogName = "QLHouseAdManager";
constexpr const char* LastUpdateKey = "TimeOfLastAdvertUpdate";
constexpr float DownloadDelay = 2;
constexpr float ImageRetrySeconds = 1;
// Past this count new slot ids are dropped, while adverts already listed can still be replaced.
constexpr size_t MostAdverts = 256;
/// No surface in the world shows its picture larger than this.
constexpr int SurfaceSide = 512;

std::filesystem::path xmlCacheFilePath() {
    return QLHouseAd::CacheFolder() / "advertCache.xml";
}

// A number that is missing or malformed becomes 0, so one bad attribute does not lose the advert.
// The two flags are spelled differently in the feed: `hd` must be "true" and `active` must be "1",
// and other text counts as false.
QLHouseAd::Shared ReadAdvert(const Xml& element) {
    const auto number = [&](const char* name) { return Strings::ParseFloat(element.Attribute(name)).value_or(0); };
    return std::make_shared<QLHouseAd>(QLHouseAd{
        .slotId = element.Attribute("slotid"),
        .updateTime = Strings::ParseInt(element.Attribute("updatetime")).value_or(0),
        .adURL = element.Attribute("adurl"),
        .imageURL = element.Attribute("imgurl"),
        .HD = element.Attribute("hd") == "true",
        .active = element.Attribute("active") == "1",
        .x = number("x"),
        .y = number("y"),
        .drawnSize = {SurfaceSide, SurfaceSide},
    });
}

}  // namespace

std::string QLHouseAdManager::HouseAdUrls::GetUrlForCurrentPlatform() {
    return QLAppConstants::AndroidHouseAdLink().value_or("");
}

QLHouseAdManager* QLHouseAdManager::Instance() {
    static Handle<QLHouseAdManager> m_Instance;
    if (!m_Instance) m_Instance = &SceneObject::Create("QLHouseAdManager").Add<QLHouseAdManager>();
    m_Instance->Object().KeepAcrossScenes();
    return m_Instance;
}

// A missing or unreadable time counts as due. With the limit at 60, a feed saved 59 minutes ago is
// left alone and one saved 60 minutes ago is fetched.
bool QLHouseAdManager::RequiresXmlUpdate() {
    const auto last = DateTime::Parse(Preferences::GetString(LastUpdateKey));
    return !last || (Clock::Now() - *last).TotalMinutes() >= MINUTES_BEFORE_XML_REFRESH;
}

void QLHouseAdManager::GetXMLFromServer(bool force) {
    LoadXmlFromCache();
    // Forcing skips the address test too: with no address set, the routine still runs, logs the
    // error and raises OnAdsFetched, while an unforced call starts nothing.
    const bool due = force || (RequiresXmlUpdate() && !HouseAdUrls::GetUrlForCurrentPlatform().empty());
    if (due && !m_XmlDownload.IsRunning()) m_XmlDownload = StartRoutine(DownloadXml());
}

void QLHouseAdManager::LoadXmlFromCache() {
    const auto cached = QLHouseAd::ReadCache(xmlCacheFilePath(), "QLHouseAdManager: XML Cache Not Found.");
    if (!cached || !ParseXmlFile(*cached)) return;
    AdvertDataUpdated();
    // The routine gets its own copy of the list, because m_AdvertList may grow or have entries
    // replaced while the routine is suspended between images.
    if (!m_CacheLoad.IsRunning()) m_CacheLoad = StartRoutine(LoadCachedImages(m_AdvertList));
}

Routine QLHouseAdManager::LoadCachedImages(std::vector<QLHouseAd::Shared> adverts) {
    for (const auto& advert : adverts) {
        if (!advert->image) co_await QLHouseAd::LoadLocalImage(advert, LogName);
        AdvertImageDownloaded(advert->slotId);
    }
}

// Merges by slot id and removes nothing, so an advert that the feed no longer names stays listed.
// An unchanged `updatetime` keeps the old object with its loaded image. A changed one, say 4 where
// the list has 3, puts in a new object without an image, which FrameStep fetches if the advert is
// active.
bool QLHouseAdManager::ParseXmlFile(const std::string& source) {
    Xml document;
    try {
        document.children = {Xml::Parse(source)};
        // A server's error page may be well formed, and must not take a good feed's place.
        if (Strings::ToLower(document.children[0].name) == "html") throw XmlError("it is a web page");
    } catch (const XmlError& error) {
        Log::Warning("QLHouseAdManager: the feed cannot be read: {}", error.what());
        return false;
    }
    for (const Xml* element : document.FindAll("ad")) {
        const auto advert = ReadAdvert(*element);
        const auto known = std::ranges::find(m_AdvertList, advert->slotId, &QLHouseAd::slotId);
        if (known == m_AdvertList.end()) {
            if (m_AdvertList.size() < MostAdverts) m_AdvertList.push_back(advert);
        } else if ((*known)->updateTime != advert->updateTime) {
            *known = advert;
        }
    }
    return true;
}

Routine QLHouseAdManager::DownloadXml() {
    co_await Seconds(DownloadDelay);
    const std::string base = HouseAdUrls::GetUrlForCurrentPlatform();
    Log::Info("HouseAdUrls.GetUrlForCurrentPlatform() = {}", Url::ForLog(base));
    if (base.empty()) {
        Log::Error("QLHouseAdManager: Xml download string was empty");
    } else {
        const std::string url = base + "/true";
        const HttpRequest request = Http::Get(url, {.sizeLimit = QLHouseAd::LongestFeed});
        co_await request.Finished();
        if (!request.Succeeded()) {
            Log::Error("Xml Download Error({}): {}", Url::ForLog(url), request.Error());
        } else if (request.Body().empty()) {
            Log::Error("Advert XML source was empty! From link: {}", Url::ForLog(url));
        } else if (ParseXmlFile(request.Body())) {
            downloaded = true;
            const auto written = std::make_shared<bool>(false);
            co_await Worker::Write(xmlCacheFilePath(), request.Body(), written);
            // Only now, and only then: a quit before the write, or a write that failed, leaves the feed due.
            if (*written) {
                Preferences::SetString(LastUpdateKey, Clock::Now().ToString());
                Preferences::Save();
            }
            AdvertDataUpdated();
        }
    }
    // Done after a failed download too. Slots are then built anew from the current list instead of
    // going on with replaced adverts, though a slot object that a caller still holds keeps its old
    // ones. It comes before the signal so that listeners asking for a slot get a new one.
    m_AdSlots.emplace();
    OnAdsFetched.Raise();
}

void QLHouseAdManager::FrameStep() {
    if (m_XmlDownload.IsRunning() || m_ImageDownload.IsRunning() || m_CacheLoad.IsRunning()) return;
    // In turn, so that one broken image does not keep the others waiting for ever.
    for (size_t tried = 0; tried < m_AdvertList.size(); ++tried) {
        // The counter runs on across frames and wraps by the remainder: with 3 adverts and
        // m_NextImage at 4, the search looks at 1, 2 and 0. An empty list never gets here, so the
        // divisor is not zero.
        const auto& advert = m_AdvertList[m_NextImage++ % m_AdvertList.size()];
        if (!advert->NeedsImage() || WebPictures::IsPausing(advert->imageURL)) continue;
        m_ImageDownload = StartRoutine(DownloadImageForAdvert(advert));
        return;
    }
}

Routine QLHouseAdManager::DownloadImageForAdvert(QLHouseAd::Shared advert) {
    const auto error = std::make_shared<std::string>();
    co_await QLHouseAd::GetImage(advert, LogName, error);
    if (advert->image) co_return AdvertImageDownloaded(advert->slotId);
    Log::Error("Image Download error: {}", *error);
    // The wait keeps m_ImageDownload running, so FrameStep starts no other image for a second
    // after a failure.
    co_await Seconds(ImageRetrySeconds);
}

// Matching is by substring: the slot "menu" takes both "menu_a" and "menu_b". A kept slot is one
// shared object, so its callers advance a common turn. Inactive adverts and those without an image
// are included, which leaves the check to the caller.
std::shared_ptr<QLHouseAdSlot> QLHouseAdManager::GetAdsWithSlotID(const std::string& slot) {
    auto built = std::make_shared<QLHouseAdSlot>(slot);
    if (!m_AdSlots) {
        m_AdSlots.emplace();
        return built;
    }
    if (const auto known = std::ranges::find(*m_AdSlots, slot, &QLHouseAdSlot::Name); known != m_AdSlots->end())
        return *known;
    for (const auto& advert : m_AdvertList) {
        if (!Strings::Contains(advert->slotId, slot)) continue;
        if (advert->defaultAd) {
            built->DefaultAdvert = advert;
        } else {
            built->AddAdvert(advert);
        }
    }
    // Adverts were added in list order, so a, b, c are handed out as c, b, a.
    built->Reverse();
    return m_AdSlots->emplace_back(built);
}

// Only the first match counts: if it has no image, the result is null even when a later match has
// one, unless `allowNullImage` is set.
QLHouseAd::Shared QLHouseAdManager::GetAdvertAtSlot(const std::string& slot, bool allowNullImage) const {
    const auto advert =
        std::ranges::find_if(m_AdvertList, [&](const auto& each) { return Strings::Contains(each->slotId, slot); });
    if (advert == m_AdvertList.end()) {
        Log::Info("QLHouseManager: Failed to find a matching QLHouseAd slot for Id '{}'.", slot);
        return nullptr;
    }
    if ((*advert)->image || allowNullImage) return *advert;
    Log::Info("QLHouseAdManager: QLHouseAd slot found for id '{}' but no image has downloaded yet.", slot);
    return nullptr;
}
