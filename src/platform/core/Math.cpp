/*
 * Works out the scalar, rotation and box helpers on top of glm. Angles come in and go out in
 * degrees and become radians only around the glm calls. Repeat does the wrapping for LerpAngle and
 * ToEuler, and LookRotation relies on Normalised giving an exact zero for a vector too short to
 * have a direction.
 */
#include "platform/core/Math.h"

namespace {

constexpr float Tiny = 1e-5f;

template <class Vector>
Vector NormalisedOrZero(Vector vector) {
    const float length = glm::length(vector);
    return length > Tiny ? vector / length : Vector(0);
}

}  // namespace

float LerpAngle(float from, float to, float t) {
    // From 350 to 10 the difference of -340 wraps to 20, so the turn goes forward through 360; the
    // result is not wrapped again.
    const float turn = Repeat(to - from, 360);
    return from + (turn > 180 ? turn - 360 : turn) * Clamp01(t);
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float Repeat(float value, float length) {
    // Repeat(-30, 360) is -30 + 360 = 330. A tiny negative value can round up to `length` itself.
    return std::clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.0f, to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) / distance * maxStep;
}

int TruncateToInt(double value) {
    // NaN is caught first, since clamp would pass it through to an undefined cast.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT32_MIN, INT32_MAX));
}

Vec2 Normalised(Vec2 vector) {
    return NormalisedOrZero(vector);
}

Vec3 Normalised(Vec3 vector) {
    return NormalisedOrZero(vector);
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(glm::radians(degrees), Normalised(axis));
}

Quat Euler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, Axis::Up) * glm::angleAxis(radians.x, Axis::Right) *
           glm::angleAxis(radians.z, Axis::Forward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(glm::normalize(rotation));
    const float level = std::hypot(axes[2].x, axes[2].z);
    // `level` is never negative, which keeps pitch within -90..90 before wrapping.
    Vec3 radians(std::atan2(-axes[2].y, level), 0, 0);
    if (level > 1e-3f) {
        radians.y = std::atan2(axes[2].x, axes[2].z);
        radians.z = std::atan2(axes[0].y, axes[1].y);
    } else {
        // Looking straight up or down, yaw and roll are one turn; call it yaw.
        radians.y = std::atan2(-axes[0].z, axes[0].x);
    }
    Vec3 degrees = glm::degrees(radians);
    // Without the snap to 0, a rounding error of -0.00005 would wrap to nearly 360.
    for (int axis = 0; axis < 3; ++axis)
        degrees[axis] = std::abs(degrees[axis]) < 1e-4f ? 0 : Repeat(degrees[axis], 360);
    return degrees;
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalised(forward);
    if (z == Vec3(0)) return {};
    Vec3 x = Normalised(glm::cross(up, z));
    // `up` is zero or parallel to `forward`, so an axis well away from `z` replaces it.
    if (x == Vec3(0)) x = Normalised(glm::cross(std::abs(z.z) < 0.9f ? Axis::Forward : Axis::Up, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    const Vec3 half = Size() * 0.5f;
    // Absolute columns add up the furthest reach of any corner without visiting all eight.
    const Vec3 reach =
        glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y + glm::abs(Vec3(matrix[2])) * half.z;
    const Vec3 centre = matrix * Vec4(Centre(), 1);
    return {centre - reach, centre + reach};
}
