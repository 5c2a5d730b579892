#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/render/Bitmap.h"
#include "platform/scene/Routine.h"

class Texture;

/// One promoted game, from either of the publisher's feeds. Every text in it comes from a server.
struct QLHouseAd {
    using Shared = std::shared_ptr<QLHouseAd>;

    /// In bytes, for a reply and for its cache. No real feed comes near it, and reading a longer one would hold up the
    /// frame.
    static constexpr size_t LongestFeed = 256 << 10;

    std::string slotId;
    /// The version of its image.
    int updateTime = 0;
    /// The game's package id in the store.
    std::string adURL;
    std::string imageURL;
    bool HD = false, active = false, defaultAd = false;
    float x = 0, y = 0;
    std::shared_ptr<const Texture> image;
    /// The size its image is drawn at, in pixels; a larger one is scaled down to fit into it.
    PictureSize drawnSize;

    /// Where both feeds and their images are kept.
    static std::filesystem::path CacheFolder();
    /// The text of a feed's cache file. None when it is missing or empty, which logs `notFound`, or when it is too
    /// long to be read, which Files logs.
    static std::optional<std::string> ReadCache(const std::filesystem::path& file, std::string_view notFound);

    void AdvertPressed() const;
    bool NeedsImage() const { return active && !image; }
    /// Takes the image from the cache, if a sound one is there, once it has its turn to be decoded. `owner` names the
    /// caller in the log.
    static Routine LoadLocalImage(Shared advert, std::string owner);
    /// Takes the image from the cache, or else downloads and caches it; `error` says why when neither worked. After a
    /// failure, the image waits a while before it is asked for again (WebPictures).
    static Routine GetImage(Shared advert, std::string owner, std::shared_ptr<std::string> error);

private:
    /// None for a slot id that is not a plain file name.
    std::optional<std::filesystem::path> ImageFile() const;
};

/// Opens store pages.
namespace QLHouseAdInterface {

void OpenStorePage(const std::string& packageId);
void OpenHouseAdUrl(const std::string& urlLink, const std::string& fromSlotId);
void OpenMoreGamesPage();

}  // namespace QLHouseAdInterface
