#include "platform/render/Bitmap.h"

#include <csetjmp>
#include <cstdio>
#include <memory>
#include <span>

#include <GLES3/gl3.h>
#include <SDL_image.h>
#include <fmt/format.h>
#include <jpeglib.h>
#include <png.h>

#include "platform/core/Math.h"

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

Stream Open(std::string_view bytes) {
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

constexpr std::string_view PngSignature{"\x89PNG\r\n\x1a\n", 8};
constexpr std::string_view JpegSignature{"\xff\xd8\xff", 3};

/// libpng's simplified reader, which reads the header at once and reports every failure in its result.
class PngReader {
public:
    explicit PngReader(std::string_view bytes) {
        m_Image.version = PNG_IMAGE_VERSION;
        m_IsOpen = png_image_begin_read_from_memory(&m_Image, bytes.data(), bytes.size()) != 0;
    }
    ~PngReader() { png_image_free(&m_Image); }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    std::optional<Bitmap::Size> Size() const {
        if (!m_IsOpen) return std::nullopt;
        return Bitmap::Size{static_cast<int>(m_Image.width), static_cast<int>(m_Image.height)};
    }

    std::optional<Bitmap> Read() {
        Bitmap bitmap(static_cast<int>(m_Image.width), static_cast<int>(m_Image.height));
        m_Image.format = PNG_FORMAT_RGBA;
        if (png_image_finish_read(&m_Image, nullptr, bitmap.Data(), 0, nullptr) == 0) return std::nullopt;
        return bitmap;
    }

private:
    png_image m_Image{};
    bool m_IsOpen = false;
};

/// libjpeg reports a failure by calling its error handler, which must not return: it jumps back to the start of the
/// step under way, which then gives false. So the steps keep no object with a destructor of their own.
class JpegReader {
public:
    explicit JpegReader(std::string_view bytes) : m_Bytes(bytes) { m_IsOpen = Open(*this); }
    ~JpegReader() { jpeg_destroy_decompress(&m_Info); }
    JpegReader(const JpegReader&) = delete;
    JpegReader& operator=(const JpegReader&) = delete;

    std::optional<Bitmap::Size> Size() const {
        if (!m_IsOpen) return std::nullopt;
        return Bitmap::Size{static_cast<int>(m_Info.image_width), static_cast<int>(m_Info.image_height)};
    }

    /// Unpacks at the smallest of libjpeg's scales (eighths) that is still as large as `target`.
    std::optional<Bitmap> Read(Bitmap::Size target) {
        const bool isCmyk = m_Info.num_components == 4;
        m_Info.out_color_space = isCmyk ? JCS_CMYK : JCS_EXT_RGBA;
        m_Info.scale_denom = 8;
        m_Info.scale_num = 1;
        const auto scaled = [&](JDIMENSION side) { return (side * m_Info.scale_num + 7) / 8; };
        while (m_Info.scale_num < 8 && (scaled(m_Info.image_width) < static_cast<JDIMENSION>(target.width) ||
                                        scaled(m_Info.image_height) < static_cast<JDIMENSION>(target.height))) {
            ++m_Info.scale_num;
        }
        if (!PlanOutput(*this)) return std::nullopt;
        Bitmap bitmap(static_cast<int>(m_Info.output_width), static_cast<int>(m_Info.output_height));
        if (!Unpack(*this, bitmap.Data())) return std::nullopt;
        if (isCmyk) ToRgb(bitmap, m_Info.saw_Adobe_marker != 0);
        return bitmap;
    }

private:
    struct Errors {
        jpeg_error_mgr manager;
        std::jmp_buf jump;
    };

    [[noreturn]] static void Leave(j_common_ptr info) { std::longjmp(reinterpret_cast<Errors*>(info->err)->jump, 1); }

    static bool Open(JpegReader& reader) {
        reader.m_Info.err = jpeg_std_error(&reader.m_Errors.manager);
        reader.m_Errors.manager.error_exit = Leave;
        reader.m_Errors.manager.output_message = [](j_common_ptr) {};
        if (setjmp(reader.m_Errors.jump) != 0) return false;
        jpeg_create_decompress(&reader.m_Info);
        jpeg_mem_src(&reader.m_Info, reinterpret_cast<const unsigned char*>(reader.m_Bytes.data()),
                     static_cast<unsigned long>(reader.m_Bytes.size()));
        return jpeg_read_header(&reader.m_Info, TRUE) == JPEG_HEADER_OK;
    }

    static bool PlanOutput(JpegReader& reader) {
        if (setjmp(reader.m_Errors.jump) != 0) return false;
        jpeg_calc_output_dimensions(&reader.m_Info);
        return reader.m_Info.output_components == 4;
    }

    static bool Unpack(JpegReader& reader, Pixel* pixels) {
        if (setjmp(reader.m_Errors.jump) != 0) return false;
        jpeg_decompress_struct& info = reader.m_Info;
        jpeg_start_decompress(&info);
        while (info.output_scanline < info.output_height) {
            JSAMPROW row =
                reinterpret_cast<JSAMPROW>(pixels + static_cast<size_t>(info.output_scanline) * info.output_width);
            jpeg_read_scanlines(&info, &row, 1);
        }
        jpeg_finish_decompress(&info);
        return true;
    }

    /// Adobe's files store the inks inverted, which is what most CMYK files are.
    static void ToRgb(Bitmap& bitmap, bool isInverted) {
        for (int y = 0; y < bitmap.Height(); ++y) {
            for (int x = 0; x < bitmap.Width(); ++x) {
                Pixel& pixel = bitmap.At(x, y);
                const auto ink = [&](std::uint8_t value) { return isInverted ? value : 255 - value; };
                const int black = ink(pixel.a);
                const auto channel = [&](std::uint8_t value) {
                    return static_cast<std::uint8_t>(ink(value) * black / 255);
                };
                pixel = {channel(pixel.r), channel(pixel.g), channel(pixel.b), 255};
            }
        }
    }

    jpeg_decompress_struct m_Info{};
    Errors m_Errors{};
    std::string_view m_Bytes;
    bool m_IsOpen = false;
};

/// Takes the surface over.
std::optional<Bitmap> FromSurface(SDL_Surface* loaded) {
    const Surface source(loaded, SDL_FreeSurface);
    if (!source || std::max(source->w, source->h) > Bitmap::LongestSide) return std::nullopt;
    const Surface rgba(SDL_ConvertSurfaceFormat(source.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return std::nullopt;
    Bitmap bitmap(rgba->w, rgba->h);
    SDL_ConvertPixels(rgba->w, rgba->h, SDL_PIXELFORMAT_RGBA32, rgba->pixels, rgba->pitch, SDL_PIXELFORMAT_RGBA32,
                      bitmap.Data(), rgba->w * static_cast<int>(sizeof(Pixel)));
    return bitmap;
}

template <class Save>
std::string Encode(const Bitmap& bitmap, Save save) {
    if (bitmap.IsEmpty()) throw std::runtime_error("An empty picture cannot be encoded");
    const int pitch = bitmap.Width() * static_cast<int>(sizeof(Pixel));
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.Data()), bitmap.Width(),
                                                             bitmap.Height(), 32, pitch, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    std::string bytes;
    SDL_RWops sink{};
    sink.hidden.unknown.data1 = &bytes;
    sink.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    if (!surface || save(surface.get(), &sink) != 0) {
        throw std::runtime_error(fmt::format("The picture cannot be encoded: {}", SDL_GetError()));
    }
    return bytes;
}

}  // namespace

Pixel Pixel::From(Colour colour) {
    const auto toByte = [](float channel) {
        return static_cast<std::uint8_t>(channel > 0 ? std::min(channel, 1.0f) * 255 + 0.5f : 0);
    };
    return {toByte(colour.r), toByte(colour.g), toByte(colour.b), toByte(colour.a)};
}

Bitmap::Bitmap(int width, int height, Pixel fill)
    : m_Width(std::max(width, 0)),
      m_Height(std::max(height, 0)),
      m_Pixels(static_cast<size_t>(m_Width) * m_Height, fill) {}

std::optional<Bitmap::Size> Bitmap::SizeOf(std::string_view bytes) {
    if (bytes.starts_with(PngSignature)) return PngReader(bytes).Size();
    if (bytes.starts_with(JpegSignature)) return JpegReader(bytes).Size();
    return std::nullopt;
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes, int longestSide, Size fit) {
    // A small file can unpack to gigabytes, so nothing is unpacked before the header has been read.
    const auto fits = [&](std::optional<Size> size) {
        return size && !size->IsEmpty() && std::max(size->width, size->height) <= longestSide;
    };
    std::optional<Bitmap> bitmap;
    if (bytes.starts_with(PngSignature)) {
        PngReader reader(bytes);
        if (fits(reader.Size())) bitmap = reader.Read();
    } else if (bytes.starts_with(JpegSignature)) {
        JpegReader reader(bytes);
        if (fits(reader.Size())) bitmap = reader.Read(Fitted(*reader.Size(), fit));
    }
    if (!bitmap) return std::nullopt;
    const Size target = Fitted({bitmap->Width(), bitmap->Height()}, fit);
    if (target == Size{bitmap->Width(), bitmap->Height()}) return bitmap;
    return bitmap->Shrunk(target);
}

Bitmap::Size Bitmap::Fitted(Size size, Size fit) {
    if (fit.IsEmpty() || size.IsEmpty()) return size;
    const double scale =
        std::min({1.0, static_cast<double>(fit.width) / size.width, static_cast<double>(fit.height) / size.height});
    const auto side = [&](int length) { return std::max(1, static_cast<int>(std::lround(length * scale))); };
    return {side(size.width), side(size.height)};
}

Bitmap Bitmap::Shrunk(Size size) const {
    Bitmap shrunk(size.width, size.height);
    if (IsEmpty() || shrunk.IsEmpty()) return shrunk;
    // Each pixel is the average of those it covers, weighted by their alpha, so that clear ones lend it no colour.
    const auto span = [](int at, int length, int from) {
        const auto start = static_cast<int>(static_cast<std::int64_t>(at) * from / length);
        const auto end = static_cast<int>(static_cast<std::int64_t>(at + 1) * from / length);
        return std::pair(start, std::max(end, start + 1));
    };
    for (int y = 0; y < size.height; ++y) {
        const auto [top, bottom] = span(y, size.height, m_Height);
        for (int x = 0; x < size.width; ++x) {
            const auto [left, right] = span(x, size.width, m_Width);
            std::uint64_t red = 0, green = 0, blue = 0, alpha = 0;
            for (int row = top; row < bottom; ++row) {
                const Pixel* line = Data() + static_cast<size_t>(row) * m_Width;
                for (const Pixel& pixel : std::span(line + left, line + right)) {
                    red += pixel.r * pixel.a;
                    green += pixel.g * pixel.a;
                    blue += pixel.b * pixel.a;
                    alpha += pixel.a;
                }
            }
            const auto count = static_cast<std::uint64_t>(bottom - top) * (right - left);
            const auto share = [&](std::uint64_t sum) { return static_cast<std::uint8_t>(alpha ? sum / alpha : 0); };
            shrunk.At(x, y) = {share(red), share(green), share(blue), static_cast<std::uint8_t>(alpha / count)};
        }
    }
    return shrunk;
}

std::optional<Bitmap> Bitmap::FromSvg(std::string_view document, int width, int height) {
    const Stream stream = Open(document);
    return stream ? FromSurface(IMG_LoadSizedSVG_RW(stream.get(), width, height)) : std::nullopt;
}

Bitmap Bitmap::FromFramebuffer(int x, int y, int width, int height) {
    Bitmap bitmap(width, height);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Data());
    for (Pixel& pixel : bitmap.m_Pixels) pixel.a = 255;
    bitmap.FlipVertically();
    return bitmap;
}

std::string Bitmap::EncodePng() const {
    return Encode(*this, [](SDL_Surface* surface, SDL_RWops* sink) { return IMG_SavePNG_RW(surface, sink, 0); });
}

std::string Bitmap::EncodeJpeg(int quality) const {
    return Encode(*this,
                  [=](SDL_Surface* surface, SDL_RWops* sink) { return IMG_SaveJPG_RW(surface, sink, 0, quality); });
}

void Bitmap::FlipVertically() {
    if (IsEmpty()) return;
    for (int y = 0; y < m_Height / 2; ++y) std::swap_ranges(&At(0, y), &At(0, y) + m_Width, &At(0, m_Height - 1 - y));
}
