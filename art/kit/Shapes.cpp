#include "kit/Shapes.h"

#include <algorithm>

namespace {

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

Outline Anticlockwise(Outline outline) {
    const auto coincide = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 1e-5f; };
    outline.erase(std::unique(outline.begin(), outline.end(), coincide), outline.end());
    if (coincide(outline.front(), outline.back())) outline.pop_back();
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    if (area < 0) std::ranges::reverse(outline);
    return outline;
}

Outline Inset(const Outline& outline, float distance) {
    Outline inset;
    for (size_t i = 0, count = outline.size(); i < count; ++i) {
        const Vec2 in = glm::normalize(outline[i] - outline[(i + count - 1) % count]);
        const Vec2 out = glm::normalize(outline[(i + 1) % count] - outline[i]);
        const Vec2 mitre = Vec2(-in.y - out.y, in.x + out.x) / std::max(1 + glm::dot(in, out), 0.3f);
        inset.push_back(outline[i] + mitre * distance);
    }
    return inset;
}

bool IsEar(const Outline& outline, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(b - a, c - b) > 0 && std::ranges::none_of(outline, [&](Vec2 p) {
               return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                      Cross(a - c, p - c) >= 0;
           });
}

Path Closed(const Outline& outline, float z) {
    Path loop;
    for (const Vec2& point : outline) loop.emplace_back(point, z);
    loop.push_back(loop.front());
    return loop;
}

/// A lathe profile for part of a circle, from one latitude to another.
Outline Meridian(float radius, float from, float to, int steps, float lift = 0) {
    Outline profile;
    for (const Vec3& point : Arc(radius, from, to, steps))
        profile.emplace_back(point.x < 1e-5f ? 0 : point.x, point.y + lift);
    return profile;
}

}  // namespace

Mesh Box(Vec3 size, Colour colour, float bevel) {
    bevel = std::min(bevel, std::min({size.x, size.y, size.z}) * 0.49f);
    const Vec3 core = size * 0.5f - bevel;
    // One corner of the core, pushed out along one axis.
    const auto point = [&](Vec3 corner, int axis) {
        Vec3 position = core * corner;
        position[axis] += bevel * corner[axis];
        return position;
    };
    Mesh box;
    const auto face = [&](Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
        if (glm::dot(glm::cross(b - a, c - a), a) < 0) std::swap(b, d);
        box.Add(a, b, c, d, colour);
    };
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        const auto corner = [&](float onAxis, float onU, float onV) {
            Vec3 signs(onAxis);
            signs[u] = onU;
            signs[v] = onV;
            return signs;
        };
        for (float s : {-1.0f, 1.0f}) {
            face(point(corner(s, -1, -1), axis), point(corner(s, 1, -1), axis), point(corner(s, 1, 1), axis),
                 point(corner(s, -1, 1), axis));
            for (float t : {-1.0f, 1.0f}) {
                const Vec3 from = corner(s, t, -1), to = corner(s, t, 1);
                face(point(from, axis), point(to, axis), point(to, u), point(from, u));
            }
        }
    }
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
        face(point(corner, 0), point(corner, 1), point(corner, 2), point(corner, 2));
    }
    return box;
}

Mesh Block(Vec3 size, Colour colour, float bevel) {
    return Box(size, colour, bevel).Up(size.y / 2);
}

Mesh Frustum(Vec2 base, Vec2 top, float height, Colour colour) {
    return Block({1, 1, 1}, colour).Warp([=](Vec3 p) {
        const Vec2 size = glm::mix(base, top, p.y);
        return p * Vec3(size.x, height, size.y);
    });
}

Mesh Wedge(Vec3 size, Colour colour) {
    return Block(size, colour).Warp([](Vec3 p) { return Vec3(p.x, p.z > 0 ? p.y : 0, p.z); });
}

Mesh Lathe(const Outline& profile, Colour colour, int sides) {
    std::vector<Path> rings;
    for (const Vec2& point : profile) {
        Path& ring = rings.emplace_back();
        for (int i = 0; i <= sides; ++i) {
            const float angle = -360 * (i % sides + 0.5f) / sides;
            ring.emplace_back(point.x * Sin(angle), point.y, point.x * Cos(angle));
        }
    }
    return Sheet(rings, colour);
}

Mesh Cylinder(float radius, float height, Colour colour, int sides, float bevel) {
    const float inner = radius - bevel;
    return Lathe({{0, 0}, {inner, 0}, {radius, bevel}, {radius, height - bevel}, {inner, height}, {0, height}}, colour,
                 sides);
}

Mesh Taper(float bottomRadius, float topRadius, float height, Colour colour, int sides) {
    return Lathe({{0, 0}, {bottomRadius, 0}, {topRadius, height}, {0, height}}, colour, sides);
}

Mesh Cone(float radius, float height, Colour colour, int sides) {
    return Taper(radius, 0, height, colour, sides);
}

Mesh Dome(float radius, Colour colour, int sides) {
    return Lathe(Meridian(radius, 0, 90, std::max(2, sides / 3)), colour, sides);
}

Mesh Sphere(float radius, Colour colour, int sides) {
    return Lathe(Meridian(radius, -90, 90, std::max(2, sides * 2 / 3)), colour, sides);
}

Mesh Ellipsoid(Vec3 radii, Colour colour, int sides) {
    return Sphere(1, colour, sides).Scale(radii.x, radii.y, radii.z);
}

Mesh Capsule(float radius, float height, Colour colour, int sides) {
    const int steps = std::max(2, sides / 3);
    const float reach = std::max(height / 2 - radius, 0.0f);
    Outline profile = Meridian(radius, -90, 0, steps, -reach);
    for (const Vec2& point : Meridian(radius, 0, 90, steps, reach)) profile.push_back(point);
    return Lathe(profile, colour, sides);
}

Mesh Torus(float radius, float thickness, Colour colour, int sides, int tubeSides) {
    Outline profile;
    for (const Vec3& point : Arc(thickness, 0, 360, tubeSides)) profile.emplace_back(radius + point.x, point.y);
    return Lathe(profile, colour, sides);
}

Mesh Extrude(const Outline& outline, float depth, Colour colour, float bevel) {
    const Outline rim = Anticlockwise(outline), cap = Inset(rim, bevel);
    const float half = depth / 2, shoulder = std::max(half - bevel, 0.0f);
    return Sheet({Closed(cap, half), Closed(rim, shoulder), Closed(rim, -shoulder), Closed(cap, -half)}, colour) +
           Decal(cap, colour).At(0, 0, half).MirrorZ();
}

Mesh Slab(const Outline& outline, float height, Colour colour, float bevel) {
    return Extrude(outline, height, colour, bevel).TurnX(90).Up(height / 2);
}

Mesh Decal(const Outline& outline, Colour colour) {
    Outline rest = Anticlockwise(outline);
    Mesh decal;
    for (size_t i = 0, misses = 0; rest.size() >= 3; i = (i + 1) % rest.size()) {
        const size_t count = rest.size();
        const Vec2 a = rest[(i + count - 1) % count], b = rest[i], c = rest[(i + 1) % count];
        // An outline that crosses itself runs out of ears; clip it anyway.
        if (!IsEar(rest, a, b, c) && ++misses <= count) continue;
        decal.Add({a, 0}, {b, 0}, {c, 0}, colour);
        rest.erase(rest.begin() + long(i));
        misses = 0;
    }
    return decal;
}

Mesh Patch(const Outline& outline, Colour colour) {
    return Decal(outline, colour).InsideOut().Warp([](Vec3 p) { return Vec3(p.x, 0, p.y); });
}

Mesh Disc(float radius, Colour centre, Colour rim, int sides) {
    return Lathe({{radius, 0}, {0, 0}}, rim, sides).PaintCorners([=](const Vertex& corner) {
        return corner.position == Vec3(0) ? centre : rim;
    });
}

Mesh Tube(const Path& path, const std::vector<float>& radii, Colour colour, int sides) {
    const size_t last = path.size() - 1;
    std::vector<Path> rings{Path(sides + 1, path.front())};
    Vec3 across = std::abs(glm::normalize(path[1] - path[0]).y) > 0.9f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
    for (size_t i = 0; i <= last; ++i) {
        const Vec3 heading = glm::normalize(path[std::min(i + 1, last)] - path[i == 0 ? 0 : i - 1]);
        across = glm::normalize(across - heading * glm::dot(across, heading));
        const float along = float(i * (radii.size() - 1)) / float(last);
        const float radius = glm::mix(radii[size_t(along)], radii[size_t(std::ceil(along))], glm::fract(along));
        Path& ring = rings.emplace_back();
        for (int side = 0; side <= sides; ++side) {
            const float angle = -360 * (side % sides + 0.5f) / sides;
            ring.push_back(path[i] + (across * Cos(angle) + glm::cross(heading, across) * Sin(angle)) * radius);
        }
    }
    rings.emplace_back(sides + 1, path.back());
    return Sheet(rings, colour);
}

Mesh Rod(Vec3 from, Vec3 to, float radius, Colour colour, int sides) {
    return Tube({from, to}, {radius}, colour, sides);
}

Mesh Sheet(const std::vector<Path>& rows, Colour colour) {
    Mesh sheet;
    for (size_t row = 1; row < rows.size(); ++row) {
        const Path &near = rows[row - 1], &far = rows[row];
        for (size_t i = 1; i < near.size(); ++i) sheet.Add(near[i - 1], far[i - 1], far[i], near[i], colour);
    }
    return sheet;
}

Outline Rectangle(float width, float height, float cornerRadius) {
    Outline outline;
    for (float angle : {0.0f, 90.0f, 180.0f, 270.0f}) {
        const Vec2 centre =
            (Vec2(width, height) / 2.0f - cornerRadius) * glm::sign(Vec2(Cos(angle + 45), Sin(angle + 45)));
        for (const Vec3& point : Arc(cornerRadius, angle, angle + 90, 3)) outline.push_back(centre + Vec2(point));
    }
    return Anticlockwise(outline);
}

Outline Oval(float radiusX, float radiusY, int sides) {
    Outline outline;
    for (int i = 0; i < sides; ++i)
        outline.emplace_back(radiusX * Sin(360.0f * i / sides), radiusY * Cos(360.0f * i / sides));
    return outline;
}

Outline Star(int points, float outerRadius, float innerRadius) {
    Outline outline = Oval(1, 1, points * 2);
    for (size_t i = 0; i < outline.size(); ++i) outline[i] *= i % 2 == 0 ? outerRadius : innerRadius;
    return outline;
}

Outline Symmetric(const Outline& half) {
    Outline outline = half;
    for (auto point = half.rbegin(); point != half.rend(); ++point) outline.emplace_back(-point->x, point->y);
    return Anticlockwise(outline);
}

Path Arc(float radius, float fromAngle, float toAngle, int steps) {
    Path arc;
    for (int i = 0; i <= steps; ++i) {
        const float angle = glm::mix(fromAngle, toAngle, float(i) / steps);
        arc.emplace_back(radius * Cos(angle), radius * Sin(angle), 0);
    }
    return arc;
}

Path Curve(const Path& points, int steps) {
    const auto at = [&](int i) { return points[size_t(std::clamp(i, 0, int(points.size()) - 1))]; };
    Path curve;
    for (int i = 0; i + 1 < int(points.size()); ++i) {
        const Vec3 a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
        for (int step = 0; step < steps; ++step) {
            const float t = float(step) / steps;
            curve.push_back(b + 0.5f * t *
                                    (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
        }
    }
    curve.push_back(points.back());
    return curve;
}

Mesh Many(int count, const std::function<Mesh(int)>& make) {
    Mesh all;
    for (int i = 0; i < count; ++i) all += make(i);
    return all;
}

Mesh Scatter(Dice& dice, int count, Extent area, const std::function<Mesh()>& make) {
    return Many(count, [&](int) {
        const Vec3 place{dice(area.low.x, area.high.x), dice(area.low.y, area.high.y), dice(area.low.z, area.high.z)};
        const float yaw = dice(0, 360);
        return make().TurnY(yaw).At(place);
    });
}
