/*
 * Casts a ray by going through the live colliders once and keeping the nearest entry. A cheap test
 * of bounds comes before the exact Intersect, and each hit shortens the ray for the colliders
 * still to come.
 */
#include "platform/physics/Physics.h"

#include "platform/scene/SceneObject.h"

namespace {

/// Stands in for an endless ray.
constexpr float LongestRay = 1e9f;
/// Covers the rounding of world bounds far from the origin.
constexpr float Slack = 0.01f;

Bounds Reach(const Ray& ray, float length) {
    const Vec3 end = ray.PointAt(length);
    return {glm::min(ray.origin, end) - Slack, glm::max(ray.origin, end) + Slack};
}

bool Overlap(const Bounds& a, const Bounds& b) {
    return a.min.z <= b.max.z && a.max.z >= b.min.z && a.min.x <= b.max.x && a.max.x >= b.min.x && a.min.y <= b.max.y &&
           a.max.y >= b.min.y;
}

}  // namespace

std::optional<RayHit> Physics::Raycast(Vec3 origin, Vec3 direction, float length, int layerMask) {
    const Ray ray{origin, Normalised(direction)};
    if (ray.direction == Vec3(0)) return std::nullopt;

    Collider* nearest = nullptr;
    // The default length is infinite; the cap gives Reach a finite end point to work with.
    Collider::Entry best{std::min(length, LongestRay), {}};
    Bounds reach = Reach(ray, best.distance);
    Collider::ForEachLive([&](Collider& collider) {
        // A mask of 5 chooses layers 0 and 2. Only the low five bits of the layer count, which
        // keeps the shift within 32 bits.
        const bool isChosen = static_cast<unsigned>(layerMask) >> (collider.Object().layer & 31) & 1;
        if (!isChosen || !Overlap(reach, collider.WorldBounds())) return;
        if (const auto entry = collider.Intersect(ray, best.distance)) {
            nearest = &collider;
            best = *entry;
            reach = Reach(ray, best.distance);
        }
    });
    if (!nearest) return std::nullopt;
    return RayHit{ray.PointAt(best.distance), best.normal, best.distance, nearest};
}
