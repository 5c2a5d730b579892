#pragma once

#include "platform/core/Math.h"

/// Moves a point, or Euler angles, one step straight towards a target; true once it is there.
inline bool Approach(Vec3& value, Vec3 target, float step) {
    const bool arrives = step * step >= SquaredLength(target - value);
    value = arrives ? target : value + Normalised(target - value) * step;
    return arrives;
}
