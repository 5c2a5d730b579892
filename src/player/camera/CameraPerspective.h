#pragma once

#include "platform/core/Math.h"

/// The remote choice between the usual run camera and a higher, further one.
namespace CameraPerspective {

constexpr int Usual = 0, High = 1;
/// The high camera's offset in the open.
inline const Vec3 HighOffset{0, 1.25f, -3};

int Selected();
/// With the high camera, moves the run controller's camera offset a tenth of the way to `offset`.
void EaseOffsetTowards(Vec3 offset);

}  // namespace CameraPerspective
