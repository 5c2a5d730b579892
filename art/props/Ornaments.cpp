/*
 * Supplies the smooth shapes, flat artwork and emblems that other models are put together from.
 * Flat artwork lies in x and y, and its z holds a layer number until Stamp projects it onto a
 * surface and turns that number into a small lift. StampBack and StampTop reuse Stamp by turning
 * the surface to face +z and turning the result back.
 */
#include "props/Ornaments.h"

namespace {

constexpr float RoundAngle = 85;
// The first lift keeps artwork clear of the surface and the second parts its layers: layer 2
// floats at 0.005 + 2 * 0.002 = 0.009.
constexpr float StampLift = 0.005f, LayerLift = 0.002f;

/// The point of the surface that is furthest along +z at this x and y.
std::optional<Vertex> FrontAt(const Mesh& surface, Vec2 place) {
    // Stays empty if no forward-facing triangle covers the place.
    std::optional<Vertex> front;
    for (const Triangle& triangle : surface.triangles) {
        // This also skips triangles seen edge-on, whose flattened edges would make a matrix with
        // no inverse.
        if (triangle.Normal().z < 0.01f) continue;
        const auto& [a, b, c] = triangle.corners;
        const glm::mat2 edges(Vec2(b.position - a.position), Vec2(c.position - a.position));
        // Solves for the place as shares of the two edges. For corners (0, 0), (1, 0) and (0, 1),
        // the place (0.25, 0.25) has weights 0.5, 0.25 and 0.25; a negative weight means it lies
        // outside.
        const Vec2 share = glm::inverse(edges) * (place - Vec2(a.position));
        const Vec3 weights(1 - share.x - share.y, share);
        // The small tolerance keeps rounding from losing places on an edge between two triangles.
        if (std::min({weights.x, weights.y, weights.z}) < -1e-4f) continue;
        const Vec3 position = glm::mat3(a.position, b.position, c.position) * weights;
        if (front && front->position.z > position.z) continue;
        front = Vertex{position, glm::normalize(glm::mat3(a.normal, b.normal, c.normal) * weights)};
    }
    return front;
}

}  // namespace

Mesh Ball(Vec3 radii, Colour colour, int sides) {
    return Sphere(1, colour, sides).Smooth(RoundAngle).Scale(radii.x, radii.y, radii.z);
}

Mesh Ball(float radius, Colour colour, int sides) {
    return Ball(Vec3(radius), colour, sides);
}

Mesh Hoop(float radius, float thickness, Colour colour, int sides) {
    return Torus(radius, thickness, colour, sides, 4).Smooth(100);
}

Mesh Strand(const Path& points, const std::vector<float>& radii, Colour colour, int sides) {
    return Tube(points.size() > 2 ? Curve(points, 2) : points, radii, colour, sides).Smooth(RoundAngle);
}

Mesh Spot(float radiusX, float radiusY, Colour colour, int sides) {
    return Disc(1, colour, colour, sides).TurnX(90).Scale(radiusX, radiusY, 1);
}

Mesh Stroke(const Path& points, float width, Colour colour) {
    Path left, right;
    for (size_t i = 0; i < points.size(); ++i) {
        // The heading runs from the previous point to the next, clamped at the ends, so that
        // corners are shared out evenly. Those two points must differ, or there is no direction to
        // normalise.
        const Vec3 heading = glm::normalize(points[std::min(i + 1, points.size() - 1)] - points[i == 0 ? 0 : i - 1]);
        const Vec3 across = Vec3(-heading.y, heading.x, 0) * (width / 2);
        left.push_back(points[i] + across);
        right.push_back(points[i] - across);
    }
    return Sheet({left, right}, colour);
}

Mesh Stamp(const Mesh& surface, const Mesh& artwork) {
    Mesh stamped;
    for (Triangle triangle : artwork.triangles) {
        bool landed = true;
        for (Vertex& corner : triangle.corners) {
            const std::optional<Vertex> front = FrontAt(surface, corner.position);
            landed = landed && front;
            // One corner off the surface drops the whole triangle. As corners alone are projected,
            // artwork for a strongly curved surface needs small triangles.
            if (!landed) break;
            corner.position = front->position + front->normal * (StampLift + LayerLift * corner.position.z);
            corner.normal = front->normal;
        }
        if (landed) stamped.triangles.push_back(triangle);
    }
    return stamped;
}

Mesh StampBack(const Mesh& surface, const Mesh& artwork) {
    return Stamp(surface.TurnY(180), artwork).TurnY(180);
}

Mesh StampTop(const Mesh& surface, const Mesh& artwork) {
    // The turned surface has its old +z along -y, so the artwork is turned half round to make its
    // y run along +z.
    return Stamp(surface.TurnX(90), artwork.TurnZ(180)).TurnX(-90);
}

Mesh MarigoldBloom(float radius, int petals) {
    // The petal's first row is a single point, so the petals of a whorl meet in the middle.
    const auto whorl = [=](float length, float tilt, Colour heart, Colour tip) {
        const Mesh petal = Sheet({{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
                                  {{-0.33f, 0, 0.74f}, {0, 0.1f, 0.7f}, {0.33f, 0, 0.74f}},
                                  {{-0.16f, 0, 1}, {0, 0.02f, 1.04f}, {0.16f, 0, 1}}},
                                 heart);
        return petal.Gradient(heart, tip, 2).Scale(length).TurnX(-tilt).Ring(petals);
    };
    // The upper whorl is turned by half a petal step, 20 degrees for 9 petals, to fill the gaps of
    // the lower one. The disc faces backwards to close the back.
    const Mesh bloom = whorl(1, 3, 0xd9480f, 0xff8f1a) +
                       whorl(0.7f, 16, 0xf07810, Hue::Yellow).TurnY(180.0f / petals).Up(0.05f) +
                       Dome(0.24f, 0xb4400e, 6).Smooth().Up(0.13f) + Disc(0.9f, 0xd9480f, 0xf07810, petals).InsideOut();
    return bloom.Scale(radius).TurnX(90);
}

Mesh Daisy(float radius, Colour petals, Colour heart) {
    // Scaling leaves z alone because it counts layers; the heart goes on layer 1, above the
    // petals.
    const Mesh petal = Decal({{0, 0}, {0.42f, 0.7f}, {0, 1}, {-0.42f, 0.7f}}, petals).Scale(radius, radius, 1);
    return Many(5, [&](int i) { return petal.TurnZ(72.0f * i); }) +
           Decal(Oval(radius * 0.28f, radius * 0.28f, 5), heart).At(0, 0, 1);
}

Mesh Skull(float radius, Colour bone, Colour holes) {
    const Mesh skull = Spot(1, 0.85f, bone, 8) + Decal(Rectangle(1, 0.6f), bone).Up(-0.85f) +
                       Decal(Oval(0.25f, 0.28f, 6), holes).At(0.4f, -0.1f, 1).Mirror();
    return skull.Scale(radius, radius, 1);
}

Outline Lightning(float height) {
    Outline outline{{0.2f, 0.5f}, {-0.3f, -0.08f}, {-0.03f, -0.08f}, {-0.2f, -0.5f}, {0.3f, 0.12f}, {0.04f, 0.12f}};
    for (Vec2& point : outline) point *= height;
    return outline;
}

Mesh Flame(float radius, float length) {
    const Mesh jet = Lathe(
        {{0, -length}, {radius * 0.7f, -length * 0.55f}, {radius, -length * 0.22f}, {radius * 0.6f, 0}}, Hue::White, 7);
    return jet.Gradient(0xff5a1f, 0xfff59a).Unlit();
}
