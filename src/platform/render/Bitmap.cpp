#include "platform/render/Bitmap.h"

#include <memory>

#include <GLES3/gl3.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include "platform/core/Math.h"

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

Stream Open(std::string_view bytes) {
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

/// The big-endian number at this place; bytes beyond the end are left out.
std::uint32_t NumberAt(std::string_view bytes, size_t at, size_t length) {
    std::uint32_t number = 0;
    for (const unsigned char byte : bytes.substr(std::min(at, bytes.size()), length)) number = number << 8 | byte;
    return number;
}

std::uint32_t LongestSideOfPng(std::string_view bytes) {
    return std::max(NumberAt(bytes, 16, 4), NumberAt(bytes, 20, 4));
}

/// Walks the segments up to the frame header; a file without one counts as endless.
std::uint32_t LongestSideOfJpeg(std::string_view bytes) {
    for (size_t at = 2; NumberAt(bytes, at, 1) == 0xFF; at += 2 + NumberAt(bytes, at + 2, 2)) {
        const std::uint32_t marker = NumberAt(bytes, at + 1, 1);
        if (marker >= 0xC0 && marker <= 0xC2) return std::max(NumberAt(bytes, at + 5, 2), NumberAt(bytes, at + 7, 2));
    }
    return UINT32_MAX;
}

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

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes, int longestSide) {
    const Stream stream = Open(bytes);
    if (!stream) return std::nullopt;
    // A small file can unpack to gigabytes, so its header is asked first.
    const auto limit = static_cast<std::uint32_t>(longestSide);
    if (IMG_isPNG(stream.get()) && LongestSideOfPng(bytes) <= limit) return FromSurface(IMG_LoadPNG_RW(stream.get()));
    if (IMG_isJPG(stream.get()) && LongestSideOfJpeg(bytes) <= limit) return FromSurface(IMG_LoadJPG_RW(stream.get()));
    return std::nullopt;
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
