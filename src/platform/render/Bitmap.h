#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Colour.h"

/// Four bytes of colour with straight alpha.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel From(Colour colour);
    bool operator==(const Pixel&) const = default;
};

/// A width and a height, in pixels.
struct PictureSize {
    int width = 0, height = 0;

    bool operator==(const PictureSize&) const = default;
    /// Whether it holds no pixel; as a fit, that stands for no limit.
    bool IsEmpty() const { return width <= 0 || height <= 0; }
};

class Bitmap;

/// A PNG or JPEG file in memory whose header has been read, to be unpacked later, once, on any one thread at a time.
/// The bytes must outlive it. Unpacking is bounded by the libraries' own means, so that a small file cannot cost
/// minutes or gigabytes: a JPEG may have so many scans, a PNG keeps no text or other chunks and reads nothing after
/// its last row, and either is given up after so much of the processor's time.
class PictureFile {
public:
    /// An ordinary progressive JPEG has about ten.
    static constexpr int MostScans = 100;
    /// In seconds of the unpacking thread's processor time, for one picture; the time it waits for its turn on a busy
    /// machine is not counted.
    static constexpr double MostSeconds = 2;

    explicit PictureFile(std::string_view bytes);
    ~PictureFile();
    PictureFile(const PictureFile&) = delete;
    PictureFile& operator=(const PictureFile&) = delete;

    /// As the header declares it; none when the bytes are neither format or their header is damaged.
    std::optional<PictureSize> Size() const;
    /// The same when it declares a picture that is not empty; otherwise none, with the reason in `error`: that it is
    /// not a picture, or why its header was given up as too costly to read.
    std::optional<PictureSize> Size(std::string& error) const;
    /// Unpacks it, scaled down to `fit` while it is unpacked, as Bitmap::Decode does; none, with the reason in
    /// `error`, when it is damaged or costs more than the bounds above (`mostSeconds` for the time).
    std::optional<Bitmap> Decode(PictureSize fit, std::string& error, double mostSeconds = MostSeconds);
    /// Once it has been unpacked: the first that the decoder said of a fault that it read past, such as stray bytes,
    /// or "Premature end of JPEG file" for a JPEG whose data is whole but lacks its end marker; empty when it said
    /// nothing. A JPEG whose data breaks off before its last row, or before its last scan without an end marker, is
    /// refused instead, as a PNG is.
    const std::string& Warning() const { return m_Warning; }

    class Reader;

private:
    std::unique_ptr<Reader> m_Reader;
    std::string m_Warning;
};

/// A picture in memory, top row first.
class Bitmap {
public:
    static constexpr int LongestSide = 8192;

    using Size = PictureSize;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    /// The size that the header of a PNG or JPEG file declares, as the decoder reads it; none when the bytes are
    /// neither or their header is damaged.
    static std::optional<Size> SizeOf(std::string_view bytes);
    /// From the bytes of a PNG or JPEG file; none when they are neither, are damaged, cost more than PictureFile
    /// allows or declare a side longer than `longestSide`, which is asked of the header before any pixel is unpacked.
    /// A picture larger than `fit` is scaled down while it is unpacked, keeping its shape, until it fits into it.
    static std::optional<Bitmap> Decode(std::string_view bytes, int longestSide = LongestSide, Size fit = {});
    /// The size of a picture of `size` once it is scaled down, keeping its shape, to fit into `fit`; never larger.
    static Size Fitted(Size size, Size fit);
    /// Draws an SVG document as large as fits into this size; 0 by 0 stands for its own size.
    static std::optional<Bitmap> FromSvg(std::string_view document, int width = 0, int height = 0);
    /// Reads back this part of what has been drawn; y counts from the bottom.
    static Bitmap FromFramebuffer(int x, int y, int width, int height);
    /// The bytes of a file; both throw for an empty bitmap.
    std::string EncodePng() const;
    std::string EncodeJpeg(int quality = 90) const;

    /// A copy averaged down to this size, which is no larger than its own.
    Bitmap Shrunk(Size size) const;

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    bool IsEmpty() const { return m_Pixels.empty(); }
    /// Unchecked.
    Pixel& At(int x, int y) { return m_Pixels[static_cast<size_t>(y) * m_Width + x]; }
    const Pixel& At(int x, int y) const { return m_Pixels[static_cast<size_t>(y) * m_Width + x]; }
    const Pixel* Data() const { return m_Pixels.data(); }
    Pixel* Data() { return m_Pixels.data(); }

    void FlipVertically();

private:
    int m_Width = 0, m_Height = 0;
    std::vector<Pixel> m_Pixels;
};
