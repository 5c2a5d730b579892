#pragma once

/// Vectors, rotations and scalar helpers. Space is left-handed: +x right, +y up, +z forward.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

constexpr float Pi = 3.14159265358979f;

namespace Axis {
inline const Vec3 Right{1, 0, 0};
inline const Vec3 Up{0, 1, 0};
inline const Vec3 Forward{0, 0, 1};
inline const Vec3 Left{-1, 0, 0};
inline const Vec3 Down{0, -1, 0};
inline const Vec3 Back{0, 0, -1};
}  // namespace Axis

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Interpolation clamps its factor to 0..1.
inline float Lerp(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * Clamp01(t);
}
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * Clamp01(t);
}
/// Between two angles in degrees, the short way round.
float LerpAngle(float from, float to, float t);
Quat Slerp(Quat from, Quat to, float t);
/// Where `value` lies between the two, clamped to 0..1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
/// Wraps `value` into 0..length.
float Repeat(float value, float length);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

/// Drops the fraction. Saturates at the integer range, and gives 0 for what is not a number.
int TruncateToInt(double value);
/// The nearest integer; halves go to the even one.
inline int RoundToInt(float value) {
    return TruncateToInt(std::nearbyint(value));
}
inline int FloorToInt(float value) {
    return TruncateToInt(std::floor(value));
}
inline int CeilToInt(float value) {
    return TruncateToInt(std::ceil(value));
}
/// Brings the result of wider arithmetic back into the integer range.
inline int Saturate(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

inline float SquaredLength(Vec3 vector) {
    return glm::dot(vector, vector);
}
/// Normalising zero gives zero.
Vec2 Normalised(Vec2 vector);
Vec3 Normalised(Vec3 vector);

/// A rotation from Euler angles in degrees, applied z, x, y. Yaw 90 turns +z into +x; positive pitch looks down.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) {
    return Euler(Vec3(x, y, z));
}
/// The inverse of Euler, each angle in 0..360.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation that turns +z into `forward`; none for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);

/// A rectangle from its lowest corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Centre() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 min, max;

    static Bounds Around(Vec3 centre, Vec3 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }
    Vec3 Centre() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    bool Contains(Vec3 point) const { return glm::clamp(point, min, max) == point; }
    void Include(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    /// The box around this one once it has been transformed.
    Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
    Vec3 origin, direction;

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};
