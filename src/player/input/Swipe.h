#pragma once

#include "platform/core/Math.h"

/// One stroke of a finger, in pixels and game time.
struct Swipe {
    enum class SwipeDirection { Up, Down, Left, Right, None };

    /// How far a stroke must travel to be a swipe: world units, two units in front of the camera.
    static constexpr float minSwipeDistance = 0.1f;

    Vec3 swipeStart, swipeEnd;
    float swipeStartTime = 0, swipeEndTime = 0;
};
