/*
 * Builds flat areas, rounded rectangles and rays from quads and triangles. DrawStyled looks a
 * shape up, settles the colours of its layers and passes them in order to DrawRounded, which
 * stretches the quarters of a single disc over the corners and its centre lines over the sides.
 * Solid picks what flat parts sample: the disc's centre or no texture. Shapes and the ink colour
 * are read from the styles once and kept, so later changes to the styles do not show.
 */
#include "platform/ui/drawing/Shapes.h"

#include <unordered_map>

#include "platform/ui/layout/Insets.h"
#include "platform/ui/layout/Styles.h"

namespace {

/// Every corner is a quarter of one disc, kept as a distance field. Its radius is a fraction of the picture's side,
/// and the field reaches a fraction of that radius to either side of the rim.
constexpr int DiscSide = 128;
constexpr float DiscRadius = 0.375f;
// With this radius the field fades out at 0.375 * (1 + 1/3) = 0.5 from the centre, exactly the
// picture's edge. Changing either number alone breaks that fit.
constexpr float DiscReach = 1.0f / 3;
constexpr float SmallestRadiusInPixels = 2;
constexpr int RayCount = 12;

/// A colour of its own, or else the shape's, lightened (above 0) or darkened (below).
struct Shade {
    std::optional<Colour> fixed;
    float change = 0, alpha = 1;
};

struct Layer {
    Insets insets;
    Shade top, bottom;
    float blur = 0;
    /// The share of the height that it covers, from the top.
    float upper = 1;
};

struct Shape {
    float radius = 0;
    std::vector<Layer> layers;
};

Shade ReadShade(const Json& value, float alpha) {
    // Text names a fixed colour; anything else is read as the change to the shape's own.
    if (value.IsText()) return {Styles::GetColour(value.AsText()), 0, alpha};
    return {std::nullopt, value.AsFloat(), alpha};
}

const Shape& ShapeNamed(const std::string& name) {
    static std::unordered_map<std::string, Shape> shapes;
    if (const auto known = shapes.find(name); known != shapes.end()) return known->second;
    const Json& description = Styles::Get("shapes", name);
    Shape shape{description["radius"].AsFloat()};
    for (const Json& layer : description["layers"].Items()) {
        const Json& shade = layer["shade"];
        const Vec2 alpha = layer["alpha"].AsVec2(Vec2(1));
        // A shade may be a pair, top then bottom, or a single value for both. The two alphas go
        // the same way.
        shape.layers.push_back({Insets::Read(layer["inset"]), ReadShade(shade.IsArray() ? shade[0] : shade, alpha.x),
                                ReadShade(shade.IsArray() ? shade[1] : shade, alpha.y), layer["blur"].AsFloat(),
                                layer["upper"].AsFloat(1)});
    }
    return shapes[name] = std::move(shape);
}

Colour Shaded(Colour colour, const Shade& shade) {
    static const Colour ink = Styles::GetColour("ink");
    // The caller's alpha still counts, so a shape fades as a whole even where its colours are
    // fixed.
    if (shade.fixed) return shade.fixed->WithAlpha(shade.fixed->a * colour.a * shade.alpha);
    // A power keeps a shade vivid where mixing alone would make it muddy or chalky.
    const float amount = std::abs(shade.change);
    // For a change of -0.5 the power is 2.2, which takes a channel of 0.5 to about 0.22, and the
    // mix below is 0.25 * 0.6 + 0.5 * 0.4 = 0.35 ink. A change of 0 leaves the colour as it was.
    const float power = shade.change < 0 ? 1 + 2.4f * amount : 1 - 0.9f * amount;
    const Vec3 vivid = glm::pow(glm::max(Vec3(colour.r, colour.g, colour.b), Vec3(0)), Vec3(power));
    const Colour mixed = Lerp({vivid.r, vivid.g, vivid.b}, shade.change < 0 ? ink : Colour::White,
                              amount * amount * 0.6f + amount * 0.4f);
    return mixed.WithAlpha(colour.a * shade.alpha);
}

Atlas::Region Disc() {
    return Atlas::Get("#disc", [] {
        Bitmap disc(DiscSide, DiscSide);
        for (int y = 0; y < DiscSide; ++y) {
            for (int x = 0; x < DiscSide; ++x) {
                const float distance =
                    glm::length((Vec2(x, y) + 0.5f) / static_cast<float>(DiscSide) - 0.5f) / DiscRadius;
                // Alpha is a half on the rim, where distance is 1, reaches 1 at two thirds of the
                // radius and 0 at four thirds.
                disc.At(x, y) = Pixel::From(Colour::White.WithAlpha(0.5f + (1 - distance) / (2 * DiscReach)));
            }
        }
        return disc;
    });
}

/// A small area shares the atlas's draw; a large one is worth a draw of its own that reads no texture.
Atlas::Region Solid(const Brush& brush, Vec2 size) {
    constexpr float LargeArea = 50'000;
    const Vec2 pixels = size * brush.placement.PixelsPerUnit();
    // The part has no size, so every corner reads the one point in the middle of the disc, where
    // it is fully covered.
    return pixels.x * pixels.y > LargeArea ? Atlas::Region() : Disc().Part({0.5f, 0.5f, 0, 0});
}

struct RoundedRect {
    Rect rect;
    float radius;
    Colour top, bottom;
    float blur;
};

/// The middle is left out when it lies within `covered`, which saves a panel most of its overdraw.
void DrawRounded(const Brush& brush, const RoundedRect& shape, Rect covered) {
    const Rect rect = shape.rect;
    if (rect.width <= 0 || rect.height <= 0) return;
    const float pixel = 1 / brush.placement.PixelsPerUnit();
    const float radius = std::min({shape.radius, rect.width / 2, rect.height / 2});
    // Such small corners are drawn square, and without blur. It also keeps a zero or negative
    // radius out of the divisions below.
    if (radius < SmallestRadiusInPixels * pixel)
        return brush.Quad(Solid(brush, rect.Size()), rect, shape.top, shape.bottom);

    // The soft band is at least one pixel wide, for a smooth edge, and no wider than the field can
    // describe. A large blur is therefore limited by the radius: at radius 12 it stops at 8.
    const float softness = std::min(std::max(pixel, shape.blur), 2 * DiscReach * radius);
    // How much steeper the field must become to fade within that band. At radius 12 with one-pixel
    // softness, 8 / 1 = 8.
    const float gain = 2 * DiscReach * radius / softness;
    const float fringe = softness / 2;
    const float reach = DiscRadius * (1 + fringe / radius);
    // Half the band lies outside the rectangle, so the quads start that much further out. The
    // radius is at most half of either side, so the stops never cross.
    const Vec2 stops[] = {rect.Min() - fringe, rect.Min() + radius, rect.Max() - radius, rect.Max() + fringe};
    const float uvStops[] = {0.5f - reach, 0.5f, 0.5f, 0.5f + reach};
    const auto colourAt = [&](float y) { return Lerp(shape.bottom, shape.top, (y - rect.y) / rect.height); };
    // Testing two opposite corners is enough, as both areas are upright rectangles.
    const bool hollow = covered.Contains(stops[1]) && covered.Contains(stops[2]);

    const Atlas::Region disc = Disc();
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const bool isMiddle = row == 1 && column == 1;
            if (hollow && isMiddle) continue;
            const Vec2 min(stops[column].x, stops[row].y), max(stops[column + 1].x, stops[row + 1].y);
            // Rows run upwards, but Quad puts the far end of uv at the bottom. Hence the swapped
            // stops and negative height, which keep the rim on the outside.
            const Rect uv{uvStops[column], uvStops[row + 1], uvStops[column + 1] - uvStops[column],
                          uvStops[row] - uvStops[row + 1]};
            // The edge pair scales alpha about a half, so the rim stays put: with gain 8 it is {8,
            // -3.5}, and 0.5 * 8 - 3.5 = 0.5.
            brush.Quad(isMiddle ? Solid(brush, max - min) : disc.Part(uv), {min.x, min.y, max.x - min.x, max.y - min.y},
                       colourAt(max.y), colourAt(min.y), {gain, 0.5f - 0.5f * gain});
        }
    }
}

}  // namespace

void Shapes::DrawRectangle(const Brush& brush, Rect rect, Colour colour) {
    brush.Quad(Solid(brush, rect.Size()), rect, colour, colour);
}

void Shapes::DrawStyled(const Brush& brush, const std::string& name, Rect rect, Colour colour,
                        std::optional<float> radius) {
    const Shape& shape = ShapeNamed(name);
    const float outerRadius = std::min({radius.value_or(shape.radius), rect.width / 2, rect.height / 2});
    // Searches from the last layer back for one of full height and full alpha, whose area can
    // stand in for the middles of those beneath it.
    const auto face = std::find_if(shape.layers.rbegin(), shape.layers.rend(), [](const Layer& layer) {
        return layer.upper == 1 && layer.top.alpha == 1 && layer.bottom.alpha == 1;
    });
    Rect covered = face != shape.layers.rend() ? face->insets.Shrink(rect) : Rect();
    for (const Layer& layer : shape.layers) {
        // From the face onwards nothing later hides a middle, so these layers are drawn whole.
        if (face != shape.layers.rend() && &layer == &*face) covered = {};
        Rect part = layer.insets.Shrink(rect);
        // As y points up, the part is moved up to stay at the top: height 10 with upper 0.4 starts
        // at 6 and is 4 high.
        part.y += part.height * (1 - layer.upper);
        part.height *= layer.upper;
        DrawRounded(brush,
                    {part, outerRadius - layer.insets.left, Shaded(colour, layer.top), Shaded(colour, layer.bottom),
                     layer.blur},
                    covered);
    }
}

void Shapes::DrawSunburst(const Brush& brush, Rect rect, Colour colour) {
    // Half of a ray's angle: 12 rays of 15 degrees leave gaps of the same width.
    constexpr float HalfRay = Pi / RayCount / 2;
    const Atlas::Region solid = Solid(brush, rect.Size());
    const Pixel bright = brush.Tinted(colour), faded = brush.Tinted(colour.WithAlpha(0));
    // The length of arc that half a ray spans at the rim, measured by the width even when the
    // rectangle is not square.
    const float halfWidthInPixels = HalfRay * rect.width / 2 * brush.placement.PixelsPerUnit();
    const auto rim = [&](float angle) {
        return rect.Centre() + Vec2(std::cos(angle), std::sin(angle)) * rect.Size() / 2.0f;
    };
    for (int ray = 0; ray < RayCount; ++ray) {
        const float angle = 2 * Pi * static_cast<float>(ray) / RayCount;
        // Each ray is two triangles that meet along its middle, so the edge value can rise from 0
        // at either side.
        for (float side : {-HalfRay, HalfRay}) {
            // The edge value is the distance from the ray's side, which smooths that side.
            Painter::Vertex corners[] = {{rect.Centre(), solid.uv.Min(), bright, {0, 0}},
                                         {rim(angle), solid.uv.Min(), faded, {0, halfWidthInPixels}},
                                         {rim(angle + side), solid.uv.Min(), faded, {0, 0}}};
            brush.Polygon(solid.texture, corners);
        }
    }
}
