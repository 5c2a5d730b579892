/*
 * Keeps one shared list of zones, which each zone joins when it starts, and tests positions
 * against the active ones.
 */
#include "world/obstacles/NoJumpZone.h"

#include "platform/scene/SceneObject.h"

bool NoJumpZone::IsInNoJumpZone(Vec3 position) {
    return std::ranges::any_of(JumpZones, [position](const NoJumpZone* zone) {
        return zone && zone->Object().IsActiveInHierarchy() &&
               SquaredLength(zone->Object().Position() - position) < zone->Radius * zone->Radius;
    });
}

void NoJumpZone::StartStep() {
    // Handles of zones that are gone turn null and are dropped here; until then the query skips
    // them.
    std::erase_if(JumpZones, [](const NoJumpZone* zone) { return !zone; });
    JumpZones.emplace_back(this);
}
