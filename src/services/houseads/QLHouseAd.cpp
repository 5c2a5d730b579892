/*
 * Finds an advert's picture, on disk first and then on the web, and opens store pages for clicks.
 * The routines take the advert and the owner's name by value, so their own copies last across each
 * suspension. Results come back through the advert's image and a shared error string.
 */
#include "services/houseads/QLHouseAd.h"

#include "platform/device/Application.h"
#include "platform/net/Url.h"
#include "platform/net/WebPictures.h"
#include "platform/render/Texture.h"
#include "platform/storage/Files.h"
#include "profile/QLAppConstants.h"
#include "services/houseads/QLAndroidInterface.h"

namespace {

constexpr int LargestUselessSide = 20;
constexpr size_t LongestSlotId = 200;

}  // namespace

std::filesystem::path QLHouseAd::CacheFolder() {
    return Files::DataFolder() / "HouseAds/";
}

// Gives the text only if the file was read and is not empty. A missing or empty file logs
// `notFound`; one that exists but could not be read returns without a second message.
std::optional<std::string> QLHouseAd::ReadCache(const std::filesystem::path& file, std::string_view notFound) {
    auto cached = Files::Read(file, LongestFeed);
    // Files has said why it refused one that is there.
    if (!cached && Files::Exists(file)) return std::nullopt;
    if (cached && !cached->empty()) return cached;
    Log::Info("{}", notFound);
    return std::nullopt;
}

// The slot id becomes part of a file name, so separators, control characters and ids over 200
// bytes are refused. As updateTime is in the name too, "main" with 17 gives main17.png, and a
// newer time leads to a different file.
std::optional<std::filesystem::path> QLHouseAd::ImageFile() const {
    // Taken as unsigned, bytes above 127 do not turn negative and so are not mistaken for control
    // characters.
    const auto isForbidden = [](unsigned char letter) { return letter < ' ' || letter == '/' || letter == '\\'; };
    if (slotId.size() > LongestSlotId || std::ranges::any_of(slotId, isForbidden)) return std::nullopt;
    return CacheFolder() / fmt::format("{}{}.png", slotId, updateTime);
}

Routine QLHouseAd::LoadLocalImage(Shared advert, std::string owner) {
    const auto file = advert->ImageFile();
    if (!file) co_return;
    const auto loaded = std::make_shared<WebPictures::Result>();
    co_await WebPictures::Load(*file, advert->drawnSize, loaded);
    const auto& picture = loaded->picture;
    // No picture and no error is a plain miss in the cache, which is left to GetImage without a
    // log entry.
    if (!picture && loaded->error.empty()) co_return;
    // The shorter side decides: 300 by 20 is rejected, 21 by 21 is kept.
    if (!picture || std::min(picture->Width(), picture->Height()) <= LargestUselessSide) {
        co_return Log::Error("{}.GetLocalImage() - Error loading image: {}", owner, file->string());
    }
    advert->image = picture;
}

// `error` is written only when the web is tried, so it keeps its old content if the local picture
// was found.
Routine QLHouseAd::GetImage(Shared advert, std::string owner, std::shared_ptr<std::string> error) {
    co_await LoadLocalImage(advert, owner);
    if (advert->image) co_return;
    const auto fetched = std::make_shared<WebPictures::Result>();
    // A slot id that cannot name a file passes an empty path here, and the picture is still
    // fetched.
    co_await WebPictures::Fetch(advert->imageURL, advert->drawnSize, advert->ImageFile().value_or(""), fetched);
    *error = fetched->error;
    if (fetched->picture) advert->image = fetched->picture;
}

void QLHouseAd::AdvertPressed() const {
    QLHouseAdInterface::OpenHouseAdUrl(adURL, slotId);
}

void QLHouseAdInterface::OpenStorePage(const std::string& packageId) {
    Application::OpenUrl(fmt::format("market://details?id={}", Url::Escape(packageId)));
}

// Despite its name, `urlLink` is used as a package id; the slot id goes only into the log.
void QLHouseAdInterface::OpenHouseAdUrl(const std::string& urlLink, const std::string& fromSlotId) {
    Log::Info("Open advert: {} {} {}", urlLink, QLAppConstants::appReferralName, fromSlotId);
    OpenStorePage(urlLink);
}

void QLHouseAdInterface::OpenMoreGamesPage() {
    QLAndroidInterface::HouseAds::ShowMoreGamesInMarketPlace();
}
