#pragma once

#include <algorithm>

#include "platform/core/Time.h"

/// Calls `step` with the pieces of this frame's time, none longer than a sixtieth of a second.
template <class Step>
void ForEachSubStep(Step step) {
    constexpr float Longest = 1.0f / 60;
    for (float left = Time::Delta(); left > 0; left -= Longest) step(std::min(left, Longest));
}
