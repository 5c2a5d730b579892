#pragma once

#include "platform/core/Math.h"
#include "platform/core/Random.h"

/// Easing curves and other small sums.
namespace QLMaths {

/// Of each component of a vector.
auto Abs(const auto& vector) {
    return glm::abs(vector);
}

/// Starts and ends without speed or acceleration; `t` is not clamped.
constexpr float SmootherStep(float t) {
    return t * t * t * (t * (6 * t - 15) + 10);
}
inline Vec3 SmootherStep(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * SmootherStep(t);
}
/// The curve is applied `count` times, and at least once.
constexpr float SmootherStep(float from, float to, float t, int count = 1) {
    for (int i = 0; i < std::max(count, 1); ++i) t = SmootherStep(t);
    return from + (to - from) * t;
}

inline float PowerClamp(float t, float power) {
    return std::pow(Clamp01(t), power);
}
inline float PowerClampMinus1(float t, float power) {
    return Clamp01(1 - PowerClamp(t, power));
}
inline bool RandomFiftyFifty() {
    return Random::Range(0, 2) == 0;
}

}  // namespace QLMaths
