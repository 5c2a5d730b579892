#include "platform/ui/drawing/Typeface.h"

#include <map>
#include <memory>
#include <unordered_map>

#include <SDL_ttf.h>
#include <fmt/format.h>

#include "platform/storage/Resources.h"
#include "platform/ui/drawing/DistanceField.h"

namespace {

constexpr const char* FontFile = "fonts/Main.otf";
/// Glyphs are drawn this many pixels to the font size, and their fields kept at half of that.
constexpr int DrawnSize = 128;
constexpr int Margin = static_cast<int>(Typeface::Reach * DrawnSize);

TTF_Font* Font() {
    static const auto font = [] {
        const auto file = Resources::Locate(FontFile);
        TTF_Font* opened = file && TTF_Init() == 0 ? TTF_OpenFont(file->c_str(), DrawnSize) : nullptr;
        if (!opened) throw std::runtime_error(fmt::format("The font \"{}\" cannot be opened", FontFile));
        TTF_SetFontHinting(opened, TTF_HINTING_NONE);
        return std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>(opened, TTF_CloseFont);
    }();
    return font.get();
}

struct Metrics {
    int left = 0, right = 0, bottom = 0, top = 0, advance = 0;

    bool IsBlank() const { return right <= left || top <= bottom; }
    /// With the margin, and even, so that it can be halved.
    glm::ivec2 FieldSize() const { return (glm::ivec2(right - left, top - bottom) + 2 * Margin + 1) / 2 * 2; }
};

char32_t OrStandIn(char32_t character) {
    return TTF_GlyphIsProvided32(Font(), character) ? character : U'?';
}

Metrics Measure(char32_t character) {
    Metrics metrics;
    TTF_GlyphMetrics32(Font(), OrStandIn(character), &metrics.left, &metrics.right, &metrics.bottom, &metrics.top,
                       &metrics.advance);
    return metrics;
}

Bitmap PaintField(char32_t character) {
    const Metrics metrics = Measure(character);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> drawn(
        TTF_RenderGlyph32_Shaded(Font(), OrStandIn(character), {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
    if (!drawn) return {};
    // The surface holds a whole line, which grows for a glyph that sticks out to the left or above.
    const int left = std::max(metrics.left, 0), top = std::max(TTF_FontAscent(Font()) - metrics.top, 0);
    Bitmap coverage(metrics.FieldSize().x, metrics.FieldSize().y);
    for (int y = top; y < std::min(drawn->h, top + metrics.top - metrics.bottom); ++y) {
        const auto* row = static_cast<const std::uint8_t*>(drawn->pixels) + y * drawn->pitch;
        for (int x = left; x < std::min(drawn->w, left + metrics.right - metrics.left); ++x) {
            coverage.At(x - left + Margin, y - top + Margin).a = row[x];
        }
    }
    return HalfSizeDistanceField(coverage, Margin);
}

/// The library applies kerning only to whole lines, so a pair is measured in front of a neutral letter.
int WidthBeforeH(std::initializer_list<char32_t> characters) {
    std::vector<Uint16> line(characters.begin(), characters.end());
    line.insert(line.begin(), 'H');
    line.insert(line.end(), {'H', 0});
    int width = 0;
    TTF_SizeUNICODE(Font(), line.data(), &width, nullptr);
    return width;
}

}  // namespace

float Typeface::CapHeight() {
    static const float height = static_cast<float>(Measure(U'H').top) / DrawnSize;
    return height;
}

const Typeface::Glyph& Typeface::GetGlyph(char32_t character) {
    static std::unordered_map<char32_t, Glyph> glyphs;
    const auto [entry, isNew] = glyphs.try_emplace(character);
    if (isNew) {
        const Metrics metrics = Measure(character);
        const glm::ivec2 size = metrics.FieldSize();
        const Vec4 rect =
            Vec4(metrics.left - Margin, metrics.top + Margin - size.y, size.x, size.y) / static_cast<float>(DrawnSize);
        entry->second = {static_cast<float>(metrics.advance) / DrawnSize,
                         metrics.IsBlank() ? Rect() : Rect{rect.x, rect.y, rect.z, rect.w}};
    }
    return entry->second;
}

float Typeface::Kerning(char32_t left, char32_t right) {
    // An f is left alone, since the font would measure it as part of a ligature.
    if (left == U'f' || std::max(left, right) > 0xff) return 0;
    static std::map<std::pair<char32_t, char32_t>, float> pairs;
    const auto [entry, isNew] = pairs.try_emplace({left, right});
    if (isNew) {
        const int change =
            WidthBeforeH({left, right}) - WidthBeforeH({left}) - WidthBeforeH({right}) + WidthBeforeH({});
        entry->second = static_cast<float>(change) / DrawnSize;
    }
    return entry->second;
}

Atlas::Region Typeface::Picture(char32_t character) {
    return Atlas::Get(fmt::format("#{}", static_cast<unsigned>(character)), [=] { return PaintField(character); });
}
