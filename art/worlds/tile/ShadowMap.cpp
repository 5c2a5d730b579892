/*
 * Projects the lit triangles of a mesh along the sun's slant onto a flat grid, 64 units square and
 * centred on the origin, and marks the cells they cover. A lookup projects its own point in the
 * same way and averages the 25 cells around it, which softens the edges.
 */
#include "worlds/tile/ShadowMap.h"

namespace {

constexpr int Cells = 256, Blur = 2;
constexpr float CellSize = 0.25f;
/// How far a shadow reaches in x and z for each unit of height; it follows the worlds' "sunDirection".
constexpr Vec2 Slant{-0.7f, 0.56f};

// A point 2 above the origin moves by (-1.4, 1.12), which puts it at cell (122.4, 132.5).
Vec2 OnMap(Vec3 point) {
    return (Vec2(point.x, point.z) + Slant * point.y) / CellSize + Cells / 2.0f;
}

// Staying two cells inside the border keeps the lookup's window within the grid.
glm::ivec2 CellOf(Vec2 point) {
    return glm::clamp(glm::ivec2(glm::round(point)), Blur, Cells - Blur - 1);
}

bool IsLeftOf(Vec2 point, Vec2 from, Vec2 to) {
    return (to.x - from.x) * (point.y - from.y) > (to.y - from.y) * (point.x - from.x);
}

}  // namespace

ShadowMap::ShadowMap(const Mesh& props) : m_Shadowed(Cells * Cells) {
    for (const Triangle& triangle : props.triangles) {
        if (triangle.finish == Finish::Lit) Cast(triangle);
    }
}

void ShadowMap::Cast(const Triangle& triangle) {
    const Vec2 a = OnMap(triangle.corners[0].position), b = OnMap(triangle.corners[1].position),
               c = OnMap(triangle.corners[2].position);
    const glm::ivec2 low = CellOf(glm::min(a, glm::min(b, c))), high = CellOf(glm::max(a, glm::max(b, c)));
    for (int row = low.y; row <= high.y; ++row) {
        for (int column = low.x; column <= high.x; ++column) {
            const Vec2 point(column, row);
            // Comparing the three sides with one another accepts triangles of either winding.
            const bool side = IsLeftOf(point, a, b);
            if (IsLeftOf(point, b, c) == side && IsLeftOf(point, c, a) == side) m_Shadowed[row * Cells + column] = true;
        }
    }
}

float ShadowMap::At(Vec3 point) const {
    const glm::ivec2 centre = CellOf(OnMap(point));
    int shadowed = 0;
    for (int row = centre.y - Blur; row <= centre.y + Blur; ++row) {
        for (int column = centre.x - Blur; column <= centre.x + Blur; ++column)
            shadowed += m_Shadowed[row * Cells + column];
    }
    return float(shadowed) / ((2 * Blur + 1) * (2 * Blur + 1));
}
