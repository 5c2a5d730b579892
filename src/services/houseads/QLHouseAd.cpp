#include "services/houseads/QLHouseAd.h"

#include "platform/device/Application.h"
#include "platform/net/Http.h"
#include "platform/net/Url.h"
#include "platform/render/Texture.h"
#include "platform/storage/Files.h"
#include "profile/QLAppConstants.h"
#include "services/houseads/QLAndroidInterface.h"

namespace {

constexpr int LargestUselessSide = 20;
/// Unpacking and caching a larger picture would hold up the frame.
constexpr int LongestUsefulSide = 2048;
constexpr size_t LongestSlotId = 200;

}  // namespace

std::filesystem::path QLHouseAd::CacheFolder() {
    return Files::DataFolder() / "HouseAds/";
}

std::optional<std::filesystem::path> QLHouseAd::ImageFile() const {
    const auto isForbidden = [](unsigned char letter) { return letter < ' ' || letter == '/' || letter == '\\'; };
    if (slotId.size() > LongestSlotId || std::ranges::any_of(slotId, isForbidden)) return std::nullopt;
    return CacheFolder() / fmt::format("{}{}.png", slotId, updateTime);
}

bool QLHouseAd::LoadLocalImage(std::string_view owner) {
    const auto file = ImageFile();
    if (!file || !Files::Exists(*file)) return false;
    auto pixels = Bitmap::Decode(Files::Read(*file).value_or(""), LongestUsefulSide);
    if (!pixels || std::min(pixels->Width(), pixels->Height()) <= LargestUselessSide) {
        Log::Error("{}.GetLocalImage() - Error loading image: {}", owner, file->string());
        return false;
    }
    image = std::make_shared<Texture>(std::move(*pixels));
    return true;
}

Routine QLHouseAd::DownloadImage(Shared advert, std::shared_ptr<std::string> error) {
    const HttpRequest request = Http::Get(advert->imageURL);
    co_await request.Finished();
    auto pixels = request.Succeeded() ? Bitmap::Decode(request.Body(), LongestUsefulSide) : std::nullopt;
    if (!pixels) {
        *error = request.Succeeded() ? "the reply is not a picture" : request.Error();
        co_return;
    }
    if (const auto file = advert->ImageFile()) Files::Write(*file, pixels->EncodePng());
    advert->image = std::make_shared<Texture>(std::move(*pixels));
}

void QLHouseAd::AdvertPressed() const {
    QLHouseAdInterface::OpenHouseAdUrl(adURL, slotId);
}

void QLHouseAdInterface::OpenStorePage(const std::string& packageId) {
    Application::OpenUrl(fmt::format("market://details?id={}", Url::Escape(packageId)));
}

void QLHouseAdInterface::OpenHouseAdUrl(const std::string& urlLink, const std::string& fromSlotId) {
    Log::Info("Open advert: {} {} {}", urlLink, QLAppConstants::appReferralName, fromSlotId);
    OpenStorePage(urlLink);
}

void QLHouseAdInterface::OpenMoreGamesPage() {
    QLAndroidInterface::HouseAds::ShowMoreGamesInMarketPlace();
}
