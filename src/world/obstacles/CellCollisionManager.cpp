/*
 * Turns each marked area into a box between two opposite corners, first clamping the area's own
 * values in place.
 */
#include "world/obstacles/CellCollisionManager.h"

#include "world/track/stCell.h"

namespace {

constexpr float WidestLean = 1.5f;
constexpr float BoxHeight = 0.6f;

/// Clamps the two values, and gives their place on the ground.
Vec3 ClampCorner(float& length, float& lean) {
    length = Clamp01(length);
    lean = std::clamp(lean, -WidestLean, WidestLean);
    // Length 0 lies at +HalfLength and 1 at -HalfLength; a lean of 1 gives x = -1.
    return {-lean, 0, Lerp(stCell::HalfLength, -stCell::HalfLength, length)};
}

}  // namespace

std::vector<Bounds> CellCollisionManager::PrepareBoxes() {
    std::vector<Bounds> boxes;
    for (CellCollisionArea& area : CollisionAreas) {
        const Vec3 start = ClampCorner(area.LengthStart, area.LeanStart);
        // Starts as a single point and grows to the other corner, so start and end may come in
        // either order.
        Bounds box{start, start};
        box.Include(ClampCorner(area.LengthEnd, area.LeanEnd) + Axis::Up * BoxHeight);
        area.color = Colour::FromBytes(255, 235, 4);
        boxes.push_back(box);
    }
    return boxes;
}
