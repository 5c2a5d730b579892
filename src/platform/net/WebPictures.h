#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/net/Http.h"
#include "platform/render/Bitmap.h"
#include "platform/scene/Routine.h"

class Texture;

/// The pictures that servers send, and the files they are cached in. Each is kept at the size it is drawn at, all of
/// them together stay within one budget, they are decoded away from the frame, which takes a few finished ones a frame,
/// and a picture that could not be had is asked for again only after a pause, which doubles with each failure in a
/// row. The first failure of each is logged with its reason.
class WebPictures {
public:
    /// A picture with a longer side is refused from its header, before anything is unpacked.
    static constexpr int LongestSide = 2048;
    /// For the pixels of all of them together. A picture that would go beyond it is refused, and none is evicted: the
    /// screens that show them hold on to them. It is given back as they let go.
    static constexpr size_t Budget = 64 << 20;
    /// A cached file may be as long as a reply; a longer one is refused unread.
    static constexpr size_t LongestFile = HttpOptions::LongestReply;
    /// In seconds of real time: the pause after the first failure of a picture, and the longest one.
    static constexpr float FirstPause = 4, LongestPause = 320;
    /// A frame takes at most this many decoded pictures, and a second one only while it has taken fewer pixels.
    static constexpr int MostPerFrame = 4;
    static constexpr std::int64_t PixelsPerFrame = 4 << 20;

    using Picture = std::shared_ptr<const Texture>;

    struct Result {
        /// None when it failed.
        Picture picture;
        /// Why it failed; empty when a file was simply not there, or is not read again yet after it failed.
        std::string error;
    };

    /// From bytes at hand, scaled down to `fit` (at most LongestSide a side), decoded here and now: none, with the
    /// reason in `error`, when they are no picture, are too large or too costly to decode, or the budget has no room
    /// left for them.
    static Picture Decode(std::string_view bytes, PictureSize fit, std::string& error);
    /// The same, decoded away from the frame; the picture is made when its turn comes.
    static Routine Decode(std::string bytes, PictureSize fit, std::shared_ptr<Result> result);
    /// Reads a cached file and decodes it away from the frame. One that could not be read pauses as a fetch does, and
    /// while it pauses, it is not read and gives no error.
    static Routine Load(std::filesystem::path file, PictureSize fit, std::shared_ptr<Result> result);
    /// Fetches the picture at this address and decodes it away from the frame; then, with a `cacheFile`, stores it
    /// there, which goes on after the fetch has ended. While the address pauses after a failure, it fails at once
    /// without asking. Fetches of one address at one size share one download and its picture: while one is under way,
    /// and while the picture is in use.
    static Routine Fetch(std::string url, PictureSize fit, std::filesystem::path cacheFile,
                         std::shared_ptr<Result> result);
    /// Encodes the picture as PNG and writes it to the file, both away from the frame, and logs a failure. The picture
    /// stays held, with its share of the budget, until the file is written, also when the wait for it is given up.
    /// `written`, where given, tells at the end whether the file now holds it.
    static Routine Store(std::filesystem::path file, Picture picture, std::shared_ptr<bool> written = nullptr);
    /// Whether a fetch of this address, or a load of this file, would fail at once, as it failed a short while ago.
    static bool IsPausing(const std::string& source);

    /// What the pixels of the pictures in use take, and of those being decoded.
    static size_t BytesHeld();

    /// A picture's bytes and their decoding, which the worker shares with the frame that waits for it.
    class Job;

private:
    /// Downloads and decodes it, for the fetches that share it.
    static Routine Ask(std::string url, PictureSize fit, std::shared_ptr<Result> result);
    /// Decodes it away from the frame and waits for its turn. `source` names it in the log.
    static Routine Make(std::shared_ptr<Job> job, std::string source, std::shared_ptr<Result> result);
    static Routine WaitForTurn(std::int64_t pixels);
    static void Failed(const std::string& source, std::string& error);
};
