#pragma once

#include <limits>
#include <optional>

#include "platform/physics/Collider.h"

struct RayHit {
    Vec3 point;
    Vec3 normal;
    float distance = 0;
    Handle<Collider> collider;
};

/// Rays against the live colliders. A moved collider counts at once; one that contains the origin is not hit.
class Physics {
public:
    static constexpr int AllLayers = -1;

    /// The nearest hit. `direction` need not be a unit vector, and a zero one hits nothing. Bit n of the mask stands
    /// for layer n.
    static std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction,
                                         float length = std::numeric_limits<float>::infinity(),
                                         int layerMask = AllLayers);
};
