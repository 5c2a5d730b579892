#include "platform/net/WebPictures.h"

#include <map>

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/net/Http.h"
#include "platform/net/Url.h"
#include "platform/render/Texture.h"
#include "platform/scene/Worker.h"
#include "platform/storage/Files.h"

/// One picture's bytes and their decoding. The frame's thread reads the header as it makes the job; the worker
/// decodes it, after which the frame's thread alone looks at it again.
class WebPictures::Job {
public:
    Job(std::string bytes, PictureSize fit) : m_Bytes(std::move(bytes)), m_File(m_Bytes), m_Fit(fit) {}
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;

    const PictureFile& File() const { return m_File; }
    PictureSize Fit() const { return m_Fit; }

    /// Decodes it, and lets the bytes go at once.
    void Run() {
        m_Pixels = m_File.Decode(m_Fit, m_Error);
        std::string().swap(m_Bytes);
    }

    /// Once it has run.
    std::optional<Bitmap>& Pixels() { return m_Pixels; }
    const std::string& Error() const { return m_Error; }
    const std::string& Warning() const { return m_File.Warning(); }

private:
    std::string m_Bytes;
    PictureFile m_File;
    const PictureSize m_Fit;
    std::optional<Bitmap> m_Pixels;
    std::string m_Error;
};

namespace {

/// Pictures held and being decoded, in bytes of pixels. Only the frame's thread counts them.
size_t held = 0;

/// A share of the budget, from the check of a picture's header until the picture goes.
class Share {
public:
    explicit Share(size_t bytes) : m_Bytes(bytes) { held += bytes; }
    ~Share() { held -= m_Bytes; }
    Share(Share&& other) noexcept : m_Bytes(std::exchange(other.m_Bytes, 0)) {}
    Share& operator=(Share&&) = delete;

private:
    size_t m_Bytes;
};

/// A picture in use, which gives its share of the budget back when it goes.
struct HeldPicture {
    HeldPicture(Bitmap pixels, Share share) : texture(std::move(pixels)), share(std::move(share)) {}
    HeldPicture(const HeldPicture&) = delete;
    HeldPicture& operator=(const HeldPicture&) = delete;

    static size_t Bytes(PictureSize size) { return static_cast<size_t>(size.width) * size.height * sizeof(Pixel); }

    Texture texture;
    Share share;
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

/// A fetch under way, which the fetches that ask for the same address at the same size meanwhile wait for.
struct Flight {
    WebPictures::Result result;
    /// Over, with a result, or given up without one.
    bool isOver = false, hasResult = false;
};

/// Marks the flight over as its fetch ends, also when that is given up.
struct FlightEnd {
    explicit FlightEnd(std::shared_ptr<Flight> flight) : flight(std::move(flight)) {}
    FlightEnd(const FlightEnd&) = delete;
    FlightEnd& operator=(const FlightEnd&) = delete;
    ~FlightEnd() { flight->isOver = true; }

    std::shared_ptr<Flight> flight;
};

/// What later fetches of one address at one size can share: the fetch under way, and the picture that the last one
/// gave while it is in use.
struct Sharing {
    std::weak_ptr<Flight> flight;
    std::weak_ptr<const Texture> picture;
};

std::map<std::string, Sharing> sharings;

/// The host of the cache files' stores, which go on after those who asked for them have stopped waiting.
struct Storing : Tracked {};
const Storing storing;

Routine Keep(std::filesystem::path file, WebPictures::Picture picture, std::shared_ptr<bool> written) {
    // The worker encodes the pixels in place. It lets go of its share of the picture before the frame hears of the
    // end, so the picture goes on the frame's thread, with its share of the budget, once this routine has ended.
    co_await Worker::Write(
        std::move(file), [picture] { return picture->Pixels().EncodePng(); }, std::move(written));
}

/// Once the file holds the fetched picture, a load of it that failed may be tried again at once.
Routine StoreFetched(std::filesystem::path file, WebPictures::Picture picture) {
    const auto written = std::make_shared<bool>();
    co_await WebPictures::Store(file, std::move(picture), written);
    if (*written) pauses.erase(file.string());
}

/// Its share of the budget, when the header allows it to be decoded at all.
std::optional<Share> Admit(const PictureFile& file, PictureSize fit, std::string& error) {
    const auto size = file.Size(error);
    if (!size) return std::nullopt;
    if (std::max(size->width, size->height) > WebPictures::LongestSide) {
        error = fmt::format("it is {}x{}, and a side may be at most {}", size->width, size->height,
                            WebPictures::LongestSide);
        return std::nullopt;
    }
    const size_t bytes = HeldPicture::Bytes(Bitmap::Fitted(*size, fit));
    if (held + bytes > WebPictures::Budget) {
        error = "the pictures already take all the memory that they may have";
        return std::nullopt;
    }
    return std::optional<Share>(std::in_place, bytes);
}

WebPictures::Picture Hold(Bitmap pixels, Share share) {
    const auto picture = std::make_shared<HeldPicture>(std::move(pixels), std::move(share));
    return {picture, &picture->texture};
}

}  // namespace

WebPictures::Picture WebPictures::Decode(std::string_view bytes, PictureSize fit, std::string& error) {
    PictureFile file(bytes);
    auto share = Admit(file, fit, error);
    if (!share) return nullptr;
    auto pixels = file.Decode(fit, error);
    return pixels ? Hold(std::move(*pixels), std::move(*share)) : nullptr;
}

Routine WebPictures::Decode(std::string bytes, PictureSize fit, std::shared_ptr<Result> result) {
    *result = {};
    co_await Make(std::make_shared<Job>(std::move(bytes), fit), "", result);
}

Routine WebPictures::Load(std::filesystem::path file, PictureSize fit, std::shared_ptr<Result> result) {
    *result = {};
    const std::string source = file.string();
    // One that could not be read a short while ago has been reported already.
    if (!Files::Exists(file) || IsPausing(source)) co_return;
    if (auto bytes = Files::Read(file, LongestFile); !bytes) {
        result->error = "it is too long for a picture, or is not a plain file";
    } else {
        co_await Make(std::make_shared<Job>(std::move(*bytes), fit), source, result);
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
    std::erase_if(sharings, [](const auto& sharing) {
        return sharing.second.flight.expired() && sharing.second.picture.expired();
    });
    const std::string key = fmt::format("{}x{} {}", fit.width, fit.height, url);
    // The same address at the same size is asked for once: while the picture that it gave is in use, and while a
    // fetch of it is under way, the others share it. The entry is looked up afresh after each wait.
    bool isShared = false;
    while (!isShared) {
        if ((result->picture = sharings[key].picture.lock())) break;
        const auto flight = sharings[key].flight.lock();
        // None is under way, or the one that was has been given up: this one asks.
        if (!flight || (flight->isOver && !flight->hasResult)) break;
        while (!flight->isOver) co_await NextFrame();
        if ((isShared = flight->hasResult)) *result = flight->result;
    }
    if (!result->picture && !isShared) {
        const FlightEnd end{std::make_shared<Flight>()};
        sharings[key].flight = end.flight;
        co_await Ask(url, fit, result);
        end.flight->result = *result;
        end.flight->hasResult = true;
        sharings[key].picture = result->picture;
    }
    // The picture is in use at once, and its cache file follows.
    if (result->picture && !cacheFile.empty())
        Routines::Start(storing, StoreFetched(std::move(cacheFile), result->picture));
}

Routine WebPictures::Store(std::filesystem::path file, Picture picture, std::shared_ptr<bool> written) {
    // A photograph of 512 by 339 takes some 70 ms to encode.
    co_await Routines::Start(storing, Keep(std::move(file), std::move(picture), std::move(written)));
}

bool WebPictures::IsPausing(const std::string& source) {
    const auto pause = pauses.find(source);
    return pause != pauses.end() && Time::RealNow() < pause->second.until;
}

size_t WebPictures::BytesHeld() {
    return held;
}

Routine WebPictures::Ask(std::string url, PictureSize fit, std::shared_ptr<Result> result) {
    if (IsPausing(url)) {
        result->error = fmt::format("it failed a short while ago, and is asked for again in {:.0f} s",
                                    pauses[url].until - Time::RealNow());
        co_return;
    }
    std::shared_ptr<Job> job;
    {
        const HttpRequest request = Http::Get(url);
        co_await request.Finished();
        if (request.Succeeded()) {
            job = std::make_shared<Job>(request.Body(), fit);
        } else {
            result->error = request.Error();
        }
    }
    // The reply goes before the picture is decoded.
    if (job) co_await Make(std::move(job), url, result);
    if (!result->picture) co_return Failed(url, result->error);
    pauses.erase(url);
}

Routine WebPictures::Make(std::shared_ptr<Job> job, std::string source, std::shared_ptr<Result> result) {
    auto share = Admit(job->File(), job->Fit(), result->error);
    if (!share) co_return;
    const auto failure = std::make_shared<std::string>();
    // Decoded unless it has been given up by then.
    co_await Worker::Away(
        [weak = std::weak_ptr(job)] {
            if (const auto wanted = weak.lock()) wanted->Run();
        },
        failure);
    auto& pixels = job->Pixels();
    if (!pixels) {
        result->error = failure->empty() ? job->Error() : fmt::format("its decoding failed: {}", *failure);
        co_return;
    }
    if (!job->Warning().empty()) {
        Log::Warning("The picture {} is shown, although its decoder says: {}",
                     source.empty() ? "from a reply" : Url::ForLog(source), job->Warning());
    }
    co_await WaitForTurn(static_cast<std::int64_t>(pixels->Width()) * pixels->Height());
    result->picture = Hold(std::move(*pixels), std::move(*share));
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
    if (pause.failures == 0) Log::Warning("The picture {} cannot be used: {}", Url::ForLog(source), error);
    const float seconds =
        std::min(FirstPause * static_cast<float>(1 << std::min(pause.failures, LongestDoubling)), LongestPause);
    pause = {.failures = pause.failures + 1, .until = Time::RealNow() + seconds};
    error += fmt::format(" (asked for again in {:.0f} s at the soonest)", seconds);
}
