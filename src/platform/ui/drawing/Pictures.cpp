/*
 * Finds named pictures and has the atlas paint them at a suitable size. SourceOf remembers the
 * size and SVG text of each name, and Get turns the wanted scale into a pixel size, which becomes
 * part of the atlas key. The painting function runs only when the atlas lacks that key, and goes
 * to the model renderer or the SVG reader depending on whether there is SVG text.
 */
#include "platform/ui/drawing/Pictures.h"

#include <unordered_map>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "platform/render/Renderer.h"
#include "platform/scene/Template.h"
#include "platform/storage/Resources.h"
#include "platform/ui/layout/Styles.h"

namespace {

constexpr std::string_view PortraitPrefix = "portrait:";
constexpr float PortraitSize = 128;
/// Sizes go up in steps, so that a growing icon is not painted anew in every frame.
constexpr float StepsPerDoubling = 4;
constexpr float SmallestScale = 1.0f / 16, LargestScale = 6;

struct Source {
    Vec2 size;
    /// Empty for a portrait.
    std::string svg;
};

Source Find(const std::string& name) {
    if (name.starts_with(PortraitPrefix))
        return {Vec2(Template::Exists(name.substr(PortraitPrefix.size())) ? PortraitSize : 0)};
    const auto svg = Resources::Read(fmt::format("icons/{}.svg", name));
    pugi::xml_document document;
    if (!svg || !document.load_string(svg->c_str())) return {};
    const pugi::xml_node root = document.child("svg");
    // A missing or non-numeric attribute reads as 0, and Exists then denies the picture.
    return {{root.attribute("width").as_int(), root.attribute("height").as_int()}, *svg};
}

const Source& SourceOf(const std::string& name) {
    // Failed lookups are kept as well, so an icon added later is not noticed during the run.
    // References stay valid as the map grows, since nothing is erased.
    static std::unordered_map<std::string, Source> sources;
    const auto known = sources.find(name);
    return known != sources.end() ? known->second : sources[name] = Find(name);
}

Bitmap PaintPortrait(const std::string& model, int side) {
    PortraitOptions options{.width = side, .height = side};
    // The models of one folder are all framed alike.
    if (const std::string folder = model.substr(0, model.find('/')); Styles::Has("portraits", folder)) {
        const Json& framing = Styles::Get("portraits", folder);
        options.yaw = framing["yaw"].AsFloat(options.yaw);
        options.pitch = framing["pitch"].AsFloat(options.pitch);
        options.topPart = framing["topPart"].AsFloat(options.topPart);
        options.clip = framing["clip"].AsText();
    }
    const Picture picture = Renderer::Portrait(Template::Load(model), options);
    Bitmap bitmap(picture.width, picture.height);
    // Copies raw bytes, so the renderer's pixels must be laid out like Pixel and match the bitmap
    // in number.
    std::ranges::copy(picture.pixels, reinterpret_cast<std::uint8_t*>(bitmap.Data()));
    return bitmap;
}

void TakeColourOut(Bitmap& bitmap) {
    for (Pixel& pixel : std::span(bitmap.Data(), static_cast<size_t>(bitmap.Width()) * bitmap.Height())) {
        // The weights add up to 20, so white stays 255, while pure red becomes 255 * 6 / 20 = 76.
        // Alpha is kept.
        pixel.r = pixel.g = pixel.b = static_cast<std::uint8_t>((pixel.r * 6 + pixel.g * 11 + pixel.b * 3) / 20);
    }
}

}  // namespace

bool Pictures::Exists(const std::string& name) {
    return NaturalSize(name).x > 0 && NaturalSize(name).y > 0;
}

Vec2 Pictures::NaturalSize(const std::string& name) {
    return SourceOf(name).size;
}

Atlas::Region Pictures::Get(const std::string& name, float scale, bool grey) {
    const Source& source = SourceOf(name);
    // Rounds up, so that a picture is shrunk rather than enlarged when drawn: scale 1.3 gives 1.51
    // steps, hence 2, and is painted at 2^(2/4) = 1.41.
    const float steps = std::ceil(std::log2(std::clamp(scale, SmallestScale, LargestScale)) * StepsPerDoubling);
    // Keeps the longer side within the atlas's limit: a source 512 units wide is painted at 2
    // pixels a unit at most.
    const float largest = Atlas::LongestSide / std::max(source.size.x, source.size.y);
    const glm::ivec2 size = glm::ceil(source.size * std::min(std::exp2(steps / StepsPerDoubling), largest));
    return Atlas::Get(fmt::format("{}@{}{}", name, size.x, grey ? "g" : ""), [&] {
        Bitmap bitmap = source.svg.empty() ? PaintPortrait(name.substr(PortraitPrefix.size()), size.x)
                                           : Bitmap::FromSvg(source.svg, size.x, size.y).value_or(Bitmap());
        if (grey) TakeColourOut(bitmap);
        return bitmap;
    });
}
