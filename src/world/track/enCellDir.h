#pragma once

#include "platform/core/Math.h"

/// The direction in which a cell runs. North is +z and East is +x.
enum class enCellDir { North, East, West, South, NorthSouth, EastWest, None };

/// The yaw, in degrees, of something that faces this way; 0 for what is no compass point.
float YawOf(enCellDir direction);
/// Turns a vector that was laid out for a cell running North.
Vec3 TurnTowards(enCellDir direction, Vec3 vector);
/// One unit this way; zero for what is no compass point.
Vec3 StepTowards(enCellDir direction);
/// None for what is no compass point.
enCellDir Opposite(enCellDir direction);
