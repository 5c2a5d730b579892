/*
 * Implements the geometry of meshes as operations that leave the original alone and return a
 * changed copy. Placement mostly goes through Transformed, which keeps normals and winding
 * consistent, and copying joins such results with +=. Warp and Sliced rebuild the triangle list
 * and drop pieces without area, because a face normal cannot be computed for them. Winding decides
 * which side of a triangle is seen, so code that reflects or flips must swap two corners as well
 * as change the normals.
 */
#include "kit/Mesh.h"

#include <map>

#include <glm/gtc/matrix_transform.hpp>

#include "kit/Dice.h"

namespace {

constexpr float LeastDoubleArea = 1e-8f;

Vec3 DoubleArea(const Triangle& triangle) {
    const auto& [a, b, c] = triangle.corners;
    return glm::cross(b.position - a.position, c.position - a.position);
}

bool HasArea(const Triangle& triangle) {
    // A NaN position also fails this comparison, so such a triangle counts as having no area.
    return glm::length(DoubleArea(triangle)) > LeastDoubleArea;
}

// Snaps to cells 0.0005 wide, so that corners differing only by rounding error share a key. The
// offset moves cell edges off round coordinates: 0.00025 scales to 0.5, right on an edge, but
// becomes 0.637 and reliably rounds to 1.
std::array<long, 3> GridPoint(Vec3 position) {
    const Vec3 scaled = position * 2000.0f + 0.137f;
    return {std::lround(scaled.x), std::lround(scaled.y), std::lround(scaled.z)};
}

/// The part of a convex polygon on one side (1 or -1) of a plane across an axis.
std::vector<Vertex> Clipped(const std::vector<Vertex>& polygon, int axis, float plane, float side) {
    std::vector<Vertex> kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vertex &from = polygon[i], &to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = (from.position[axis] - plane) * side, toDepth = (to.position[axis] - plane) * side;
        if (fromDepth >= 0) kept.push_back(from);
        // Only an edge with ends strictly on opposite sides gains a new corner. A corner on the
        // plane has depth 0 and is kept once by the line above, without a duplicate.
        if (fromDepth * toDepth >= 0) continue;
        // The share of the edge before the plane: depths of 1 and -3 give 1 / 4.
        const float t = fromDepth / (fromDepth - toDepth);
        kept.push_back({glm::mix(from.position, to.position, t), glm::normalize(glm::mix(from.normal, to.normal, t)),
                        Mix(from.colour, to.colour, t)});
    }
    return kept;
}

}  // namespace

Vec3 Triangle::Centre() const {
    return (corners[0].position + corners[1].position + corners[2].position) / 3.0f;
}

Vec3 Triangle::Normal() const {
    return glm::normalize(DoubleArea(*this));
}

Mesh::Mesh() = default;
Mesh::Mesh(const Mesh&) = default;
Mesh::Mesh(Mesh&&) noexcept = default;
Mesh& Mesh::operator=(const Mesh&) = default;
Mesh& Mesh::operator=(Mesh&&) noexcept = default;
Mesh::~Mesh() = default;

Mesh& Mesh::operator+=(const Mesh& other) {
    triangles.insert(triangles.end(), other.triangles.begin(), other.triangles.end());
    return *this;
}

Mesh operator+(Mesh left, const Mesh& right) {
    left += right;
    return left;
}

void Mesh::Add(Vec3 a, Vec3 b, Vec3 c, Colour colour) {
    Triangle triangle{{{{a, {}, colour}, {b, {}, colour}, {c, {}, colour}}}};
    // Must come before Normal, which would divide by zero for a triangle without area.
    if (!HasArea(triangle)) return;
    const Vec3 normal = triangle.Normal();
    for (Vertex& corner : triangle.corners) corner.normal = normal;
    triangles.push_back(triangle);
}

// Splits the quad along a to c, so the corners must run in order around it. If one half has no
// area, the other is still added.
void Mesh::Add(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Colour colour) {
    Add(a, b, c, colour);
    Add(a, c, d, colour);
}

Extent Mesh::Bounds() const {
    if (triangles.empty()) return {};
    // Starts from a real corner, because starting from zero would stretch the bounds of a distant
    // mesh to the origin.
    Extent extent{triangles[0].corners[0].position, triangles[0].corners[0].position};
    for (const Triangle& triangle : triangles) {
        for (const Vertex& corner : triangle.corners) {
            extent = {glm::min(extent.low, corner.position), glm::max(extent.high, corner.position)};
        }
    }
    return extent;
}

Mesh Mesh::At(Vec3 offset) const {
    Mesh moved = *this;
    for (Triangle& triangle : moved.triangles) {
        for (Vertex& corner : triangle.corners) corner.position += offset;
    }
    return moved;
}

Mesh Mesh::At(float x, float y, float z) const {
    return At({x, y, z});
}

Mesh Mesh::Up(float y) const {
    return At({0, y, 0});
}

Mesh Mesh::Turn(Vec3 euler) const {
    return Transformed(glm::mat4_cast(Rotation(euler)));
}

Mesh Mesh::TurnX(float degrees) const {
    return Turn({degrees, 0, 0});
}

Mesh Mesh::TurnY(float degrees) const {
    return Turn({0, degrees, 0});
}

Mesh Mesh::TurnZ(float degrees) const {
    return Turn({0, 0, degrees});
}

Mesh Mesh::Along(Vec3 direction) const {
    // Takes the shortest turn from +y to the direction, whose length is ignored but must not be
    // zero.
    return Transformed(glm::mat4_cast(glm::quat(Vec3(0, 1, 0), glm::normalize(direction))));
}

Mesh Mesh::Scale(float factor) const {
    return Scale(factor, factor, factor);
}

Mesh Mesh::Scale(float x, float y, float z) const {
    return Transformed(glm::scale(glm::mat4(1), {x, y, z}));
}

Mesh Mesh::Transformed(const glm::mat4& matrix) const {
    // The inverse transpose keeps normals perpendicular when scaling is uneven: under Scale(2, 1,
    // 1) a 45-degree normal becomes (0.45, 0.89, 0), leaning away from the stretch. The matrix
    // must be invertible.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(matrix)));
    const bool reflects = glm::determinant(glm::mat3(matrix)) < 0;
    Mesh moved = *this;
    for (Triangle& triangle : moved.triangles) {
        for (Vertex& corner : triangle.corners) {
            corner.position = matrix * glm::vec4(corner.position, 1);
            corner.normal = glm::normalize(forNormals * corner.normal);
        }
        // A reflection reverses the winding, and swapping two corners restores the visible side.
        if (reflects) std::swap(triangle.corners[1], triangle.corners[2]);
    }
    return moved;
}

Mesh Mesh::Mirror() const {
    return *this + Scale(-1, 1, 1);
}

Mesh Mesh::MirrorZ() const {
    return *this + Scale(1, 1, -1);
}

Mesh Mesh::Repeat(int count, Vec3 step) const {
    Mesh copies;
    for (int i = 0; i < count; ++i) copies += At(step * float(i));
    return copies;
}

Mesh Mesh::Row(int count, Vec3 step) const {
    // Shifts back by half the row's length first: four copies 2 apart land at -3, -1, 1 and 3.
    return At(step * (float(1 - count) / 2)).Repeat(count, step);
}

Mesh Mesh::Ring(int count) const {
    Mesh copies;
    for (int i = 0; i < count; ++i) copies += TurnY(360.0f * i / count);
    return copies;
}

Mesh Mesh::TwoSided() const {
    return *this + InsideOut();
}

Mesh Mesh::InsideOut() const {
    Mesh flipped = *this;
    for (Triangle& triangle : flipped.triangles) {
        std::swap(triangle.corners[1], triangle.corners[2]);
        for (Vertex& corner : triangle.corners) corner.normal = -corner.normal;
    }
    return flipped;
}

Mesh Mesh::Warp(const std::function<Vec3(Vec3)>& move) const {
    Mesh warped;
    // Works on a copy of each triangle. The function sees only the position, so corners that
    // coincide move together as long as it gives equal results for equal input.
    for (Triangle triangle : triangles) {
        for (Vertex& corner : triangle.corners) corner.position = move(corner.position);
        if (!HasArea(triangle)) continue;
        const Vec3 normal = triangle.Normal();
        for (Vertex& corner : triangle.corners) corner.normal = normal;
        warped.triangles.push_back(triangle);
    }
    return warped;
}

Mesh Mesh::Jitter(float reach, uint32_t seed) const {
    return Warp([=](Vec3 position) {
        // The dice depend on the corner's position and the seed, not on its place in the list, so
        // neighbouring triangles are not torn apart at shared corners.
        Dice dice(position, seed);
        return position + Vec3{dice.Spread(reach), dice.Spread(reach), dice.Spread(reach)};
    });
}

// Works in two passes: the first gathers, for every grid point, the normals and corner angles of
// the faces that meet there; the second averages those within the crease angle of each face. At
// the default 65 degrees a cube's 90-degree edges stay sharp, while the 30-degree edges of a
// twelve-sided column become round.
Mesh Mesh::Smooth(float creaseAngle) const {
    struct Meeting {
        Vec3 normal;
        float angle;
    };
    std::map<std::array<long, 3>, std::vector<Meeting>> meetings;
    for (const Triangle& triangle : triangles) {
        for (int i = 0; i < 3; ++i) {
            const Vec3 corner = triangle.corners[i].position;
            const float cosine = glm::dot(glm::normalize(triangle.corners[(i + 1) % 3].position - corner),
                                          glm::normalize(triangle.corners[(i + 2) % 3].position - corner));
            // Weighting by angle keeps a quad's diagonal from skewing the result: two 45-degree
            // corners count as much as one of 90. The upper clamp leaves slivers a small weight,
            // about 0.014 radians, instead of none.
            meetings[GridPoint(corner)].push_back({triangle.Normal(), std::acos(glm::clamp(cosine, -1.0f, 0.9999f))});
        }
    }
    const float leastCosine = Cos(creaseAngle);
    Mesh smoothed = *this;
    for (Triangle& triangle : smoothed.triangles) {
        const Vec3 own = triangle.Normal();
        for (Vertex& corner : triangle.corners) {
            Vec3 sum(0);
            for (const Meeting& other : meetings[GridPoint(corner.position)]) {
                if (glm::dot(own, other.normal) >= leastCosine) sum += other.normal * other.angle;
            }
            // Opposing normals can cancel out, and the face's own normal then stands in.
            corner.normal = glm::length(sum) > 1e-4f ? glm::normalize(sum) : own;
        }
    }
    return smoothed;
}

Mesh Mesh::Without(const std::function<bool(const Triangle&)>& unwanted) const {
    Mesh kept = *this;
    std::erase_if(kept.triangles, unwanted);
    return kept;
}

Mesh Mesh::WithoutFacing(Vec3 direction) const {
    // 0.98 allows about 11 degrees of deviation for a unit direction; a longer vector would widen
    // that.
    return Without([=](const Triangle& triangle) { return glm::dot(triangle.Normal(), direction) > 0.98f; });
}

Mesh Mesh::Sliced(int axis, float step) const {
    constexpr float Slack = 1e-3f;
    Mesh slices;
    for (const Triangle& triangle : triangles) {
        // Fans the convex polygon out from its first corner; with fewer than three corners nothing
        // is added.
        const auto keep = [&](const std::vector<Vertex>& polygon) {
            for (size_t i = 2; i < polygon.size(); ++i) {
                const Triangle piece{{polygon[0], polygon[i - 1], polygon[i]}, triangle.finish};
                if (HasArea(piece)) slices.triangles.push_back(piece);
            }
        };
        const auto& [a, b, c] = triangle.corners;
        const auto [low, high] = std::minmax({a.position[axis], b.position[axis], c.position[axis]});
        std::vector<Vertex> rest{a, b, c};
        // Visits the multiples strictly inside the triangle: from 0.2 to 1.1 with a step of 0.5 it
        // cuts at 0.5 and 1.0. The slack ignores planes that merely touch an end, so a triangle
        // from 0 to 0.5 stays whole. The step must be positive.
        for (float cut = std::floor(low / step + Slack) + 1; cut < high / step - Slack; ++cut) {
            // The part below the plane is finished, while the part above goes on to the next cut,
            // which is why cuts must rise.
            keep(Clipped(rest, axis, cut * step, -1));
            rest = Clipped(rest, axis, cut * step, 1);
        }
        keep(rest);
    }
    return slices;
}
