#include "platform/render/Bitmap.h"

#include <memory>

#include <GLES3/gl3.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include "platform/core/Math.h"

namespace {

constexpr int LongestSide = 8192;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

Stream Open(std::string_view bytes) {
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

/// Takes the surface over.
std::optional<Bitmap> FromSurface(SDL_Surface* loaded) {
    const Surface source(loaded, SDL_FreeSurface);
    if (!source || std::max(source->w, source->h) > LongestSide) return std::nullopt;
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
    const auto toByte = [](float channel) { return static_cast<std::uint8_t>(channel > 0 ? std::min(channel, 1.0f) * 255 + 0.5f : 0); };
    return {toByte(colour.r), toByte(colour.g), toByte(colour.b), toByte(colour.a)};
}

Bitmap::Bitmap(int width, int height, Pixel fill)
    : m_Width(std::max(width, 0)), m_Height(std::max(height, 0)), m_Pixels(static_cast<size_t>(m_Width) * m_Height, fill) {}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    const Stream stream = Open(bytes);
    if (!stream) return std::nullopt;
    if (IMG_isPNG(stream.get())) return FromSurface(IMG_LoadPNG_RW(stream.get()));
    if (IMG_isJPG(stream.get())) return FromSurface(IMG_LoadJPG_RW(stream.get()));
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
    return Encode(*this, [=](SDL_Surface* surface, SDL_RWops* sink) { return IMG_SaveJPG_RW(surface, sink, 0, quality); });
}

void Bitmap::FlipVertically() {
    if (IsEmpty()) return;
    for (int y = 0; y < m_Height / 2; ++y) std::swap_ranges(&At(0, y), &At(0, y) + m_Width, &At(0, m_Height - 1 - y));
}
