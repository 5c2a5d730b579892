#include "platform/net/WebPictures.h"

#include <map>
#include <system_error>

#include <fmt/format.h>

#include "platform/core/Memory.h"
#include "platform/core/Time.h"
#include "platform/net/Http.h"
#include "platform/render/Texture.h"
#include "platform/storage/Files.h"

namespace {

/// A picture in use, which gives its share of the budget back when it goes.
struct HeldPicture {
    explicit HeldPicture(Bitmap pixels) : texture(std::move(pixels)), bytes(Bytes(texture.Width(), texture.Height())) {
        held += bytes;
    }
    ~HeldPicture() { held -= bytes; }
    HeldPicture(const HeldPicture&) = delete;
    HeldPicture& operator=(const HeldPicture&) = delete;

    static size_t Bytes(int width, int height) { return static_cast<size_t>(width) * height * sizeof(Pixel); }

    static inline size_t held = 0;
    Texture texture;
    size_t bytes;
};

struct Pause {
    int failures = 0;
    float until = 0;
};

std::map<std::string, Pause> pauses;

struct Turns {
    int frame = -1;
    int pictures = 0;
    std::int64_t pixels = 0;
};

Turns turns;

std::int64_t PixelsOf(std::optional<PictureSize> size) {
    return size ? static_cast<std::int64_t>(size->width) * size->height : 0;
}

/// A large reply or picture leaves memory behind that the system would otherwise not get back for a long while.
void GiveBackAfter(size_t bytes, std::int64_t pixels) {
    constexpr size_t LargeReply = 1 << 20;
    constexpr std::int64_t LargePicture = 1 << 20;
    if (bytes >= LargeReply || pixels >= LargePicture) ReturnFreedMemory();
}

}  // namespace

WebPictures::Picture WebPictures::Decode(std::string_view bytes, PictureSize fit, std::string& error) {
    return Decode(bytes, Bitmap::SizeOf(bytes), fit, error);
}

WebPictures::Picture WebPictures::Decode(std::string_view bytes, std::optional<PictureSize> size, PictureSize fit,
                                         std::string& error) {
    if (!size || size->IsEmpty()) {
        error = "it is not a picture";
        return nullptr;
    }
    if (std::max(size->width, size->height) > LongestSide) {
        error = fmt::format("it is {}x{}, and a side may be at most {}", size->width, size->height, LongestSide);
        return nullptr;
    }
    const PictureSize kept = Bitmap::Fitted(*size, fit);
    if (HeldPicture::held + HeldPicture::Bytes(kept.width, kept.height) > Budget) {
        error = "the pictures already take all the memory that they may have";
        return nullptr;
    }
    auto pixels = Bitmap::Decode(bytes, LongestSide, fit);
    if (!pixels) {
        error = "the picture is damaged";
        return nullptr;
    }
    const auto held = std::make_shared<HeldPicture>(std::move(*pixels));
    return {held, &held->texture};
}

Routine WebPictures::Load(std::filesystem::path file, PictureSize fit, std::shared_ptr<Result> result) {
    *result = {};
    const std::string source = file.string();
    // One that could not be read a short while ago has been reported already.
    if (!Files::Exists(file) || IsPausing(source)) co_return;
    if (const auto bytes = Files::Read(file, LongestFile); !bytes) {
        result->error = "it is too long for a picture, or is not a plain file";
    } else {
        const auto size = Bitmap::SizeOf(*bytes);
        co_await WaitForTurn(PixelsOf(size));
        result->picture = Decode(*bytes, size, fit, result->error);
        GiveBackAfter(bytes->size(), PixelsOf(size));
    }
    if (result->picture) {
        pauses.erase(source);
    } else {
        Failed(source, result->error);
    }
}

Routine WebPictures::Fetch(std::string url, PictureSize fit, std::filesystem::path cacheFile,
                           std::shared_ptr<Result> result) {
    *result = {};
    if (IsPausing(url)) {
        result->error = fmt::format("it failed a short while ago, and is asked for again in {:.0f} s",
                                    pauses[url].until - Time::RealNow());
        co_return;
    }
    const HttpRequest request = Http::Get(url);
    co_await request.Finished();
    const auto size = Bitmap::SizeOf(request.Body());
    if (request.Succeeded()) {
        co_await WaitForTurn(PixelsOf(size));
        result->picture = Decode(request.Body(), size, fit, result->error);
    } else {
        result->error = request.Error();
    }
    GiveBackAfter(request.Body().size(), PixelsOf(size));
    if (!result->picture) co_return Failed(url, result->error);
    pauses.erase(url);
    if (cacheFile.empty()) co_return;
    Files::Write(cacheFile, result->picture->Pixels().EncodePng());
    pauses.erase(cacheFile.string());
}

bool WebPictures::IsPausing(const std::string& source) {
    const auto pause = pauses.find(source);
    return pause != pauses.end() && Time::RealNow() < pause->second.until;
}

size_t WebPictures::BytesHeld() {
    return HeldPicture::held;
}

Routine WebPictures::WaitForTurn(std::int64_t pixels) {
    for (;; co_await NextFrame()) {
        if (turns.frame != Time::FrameCount()) turns = {.frame = Time::FrameCount()};
        const bool isFirst = turns.pictures == 0;
        if (isFirst || (turns.pictures < MostPerFrame && turns.pixels + pixels <= PixelsPerFrame)) break;
    }
    ++turns.pictures;
    turns.pixels += pixels;
}

void WebPictures::Failed(const std::string& source, std::string& error) {
    constexpr int LongestDoubling = 16;
    Pause& pause = pauses[source];
    const float seconds =
        std::min(FirstPause * static_cast<float>(1 << std::min(pause.failures, LongestDoubling)), LongestPause);
    pause = {.failures = pause.failures + 1, .until = Time::RealNow() + seconds};
    error += fmt::format(" (asked for again in {:.0f} s at the soonest)", seconds);
}
