/*
 * Turns local shapes into screen polygons for the painter. Quad tints its two colours and builds
 * four corners, and Polygon trims them by every kept side before the placement moves them to the
 * screen. The cuts come first because their lines are in local units too.
 */
#include "platform/ui/drawing/Brush.h"

namespace {

using Vertex = Painter::Vertex;

Vertex Between(const Vertex& a, const Vertex& b, float t) {
    const auto colourOf = [](Pixel pixel) { return Colour::FromBytes(pixel.r, pixel.g, pixel.b, pixel.a); };
    return {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t),
            Pixel::From(Lerp(colourOf(a.colour), colourOf(b.colour), t)), Lerp(a.edge, b.edge, t)};
}

// Walks round the polygon, keeping corners on or inside the line and adding one wherever a side
// crosses it. With distances 3 and -1 the new corner lies at 3 / (3 + 1) = 0.75 of the way.
std::vector<Vertex> Cut(std::span<const Vertex> corners, Vec3 line) {
    std::vector<Vertex> kept;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vertex &from = corners[i], &to = corners[(i + 1) % corners.size()];
        const float fromSide = glm::dot(line, Vec3(from.position, 1)), toSide = glm::dot(line, Vec3(to.position, 1));
        if (fromSide >= 0) kept.push_back(from);
        if ((fromSide >= 0) != (toSide >= 0)) kept.push_back(Between(from, to, fromSide / (fromSide - toSide)));
    }
    return kept;
}

}  // namespace

Pixel Brush::Tinted(Colour colour) const {
    const float light = 0.3f * colour.r + 0.55f * colour.g + 0.15f * colour.b;
    return Pixel::From(Lerp(colour, {light, light, light * 1.08f, colour.a}, placement.greyness) * placement.tint);
}

void Brush::Quad(const Atlas::Region& region, Rect rect, Colour top, Colour bottom, Vec2 edge) const {
    if (rect.width <= 0 || rect.height <= 0) return;
    const Pixel upper = Tinted(top), lower = Tinted(bottom);
    const Vec2 min = rect.Min(), max = rect.Max(), uvMin = region.uv.Min(), uvMax = region.uv.Max();
    // Local y points up while the texture's points down, so the lower corners take uvMax.y.
    Vertex corners[] = {{min, {uvMin.x, uvMax.y}, lower, edge},
                        {{max.x, min.y}, uvMax, lower, edge},
                        {max, {uvMax.x, uvMin.y}, upper, edge},
                        {{min.x, max.y}, uvMin, upper, edge}};
    Polygon(region.texture, corners);
}

void Brush::Polygon(const Texture* texture, std::span<Vertex> corners) const {
    std::vector<Vertex> kept;
    for (const Vec3& line : m_Cuts) {
        kept = Cut(corners, line);
        corners = kept;
    }
    // Without cuts this overwrites the caller's own corners, so an array cannot be passed twice.
    for (Vertex& corner : corners) corner.position = placement.ToScreen(corner.position);
    m_Painter.AddConvexPolygon(texture, corners);
}
