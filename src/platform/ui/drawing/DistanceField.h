#pragma once

#include "platform/render/Bitmap.h"

/// A white picture, half as wide and high as `coverage`, whose alpha is a half on the edge of what that one's alpha
/// covers, 1 at `reach` of its pixels inside and 0 as far outside.
Bitmap HalfSizeDistanceField(const Bitmap& coverage, float reach);
