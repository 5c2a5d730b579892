#pragma once

#include <concepts>
#include <string_view>

#include "foundation/helpers/IListExtension.h"
#include "platform/core/Colour.h"
#include "platform/core/Math.h"

class Component;
class SceneObject;

/// Tests and builders for the engine's value types.
namespace ExtensionsLibrary {

template <class T>
concept Vector = std::same_as<T, Vec2> || std::same_as<T, Vec3>;

/// The squared distance below which two vectors are equal.
constexpr float Tolerance = 1e-10f;
constexpr int IgnoreRaycastLayer = 2;

/// Also true for what is not a number.
inline bool IsZero(float value) {
    return !(value > 0) && !(value < 0);
}
bool IsZero(Vector auto vector) {
    return glm::dot(vector, vector) < Tolerance;
}
bool IsEqual(Vector auto a, Vector auto b) {
    return IsZero(a - b);
}
inline bool IsLowerThan(Vec3 a, Vec3 b) {
    return SquaredLength(a) < SquaredLength(b);
}
inline bool IsHigherThan(Vec3 a, Vec3 b) {
    return IsLowerThan(b, a);
}
/// With a little to spare.
bool IsExceeding(Vector auto vector, float magnitude) {
    return glm::dot(vector, vector) > magnitude * magnitude * 1.01f;
}
bool IsNaN(Vector auto vector) {
    return glm::any(glm::isnan(vector));
}
/// The two ends are neither between nor outside.
inline bool IsBetween(float value, float min, float max) {
    return value > min && value < max;
}
inline bool IsBetween(float value, Vec2 range) {
    return IsBetween(value, range.x, range.y);
}
inline bool IsOutside(float value, float min, float max) {
    return value < min || value > max;
}
inline bool IsOutside(float value, Vec2 range) {
    return IsOutside(value, range.x, range.y);
}
inline bool Contains(int layerMask, int layer) {
    return layer >= 0 && layer < 32 && (layerMask >> layer & 1) != 0;
}
inline bool RandomChance(float percent) {
    return Random::Range(0.0f, 100.0f) <= percent;
}

inline Vec2 xy(Vec3 v) {
    return {v.x, v.y};
}
inline Vec2 yz(Vec3 v) {
    return {v.y, v.z};
}
inline Vec2 xz(Vec3 v) {
    return {v.x, v.z};
}
inline Vec3 OnlyX(Vec3 v) {
    return {v.x, 0, 0};
}
inline Vec3 OnlyY(Vec3 v) {
    return {0, v.y, 0};
}
inline Vec3 OnlyZ(Vec3 v) {
    return {0, 0, v.z};
}
inline Vec3 OnlyXZ(Vec3 v) {
    return {v.x, 0, v.z};
}
inline Vec2 WithX(Vec2 v, float x) {
    return {x, v.y};
}
inline Vec2 WithY(Vec2 v, float y) {
    return {v.x, y};
}
inline Vec3 WithX(Vec3 v, float x) {
    return {x, v.y, v.z};
}
inline Vec3 WithY(Vec3 v, float y) {
    return {v.x, y, v.z};
}
Vec3 WithZ(Vector auto v, float z) {
    return {v.x, v.y, z};
}
inline Colour WithA(Colour colour, float alpha) {
    return colour.WithAlpha(alpha);
}

inline float Pow(float value, float power) {
    return std::pow(value, power);
}
inline float Dot(Vec3 a, Vec3 b) {
    return glm::dot(a, b);
}
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}
/// The direction along a surface that a level direction becomes.
inline Vec3 Tangent(Vec3 direction, Vec3 normal) {
    return Normalised(Cross(normal, Cross(direction, Axis::Up)));
}
Vec3 ProjectPointOnPlane(Vec3 point, Vec3 planeOrigin, Vec3 planeNormal);
/// Halves go to the even neighbour.
float Round(float value, int places);

void ResetTransform(SceneObject& object);
/// The children leave the object at once.
void DestroyChildren(SceneObject& object);
/// Adds to a body's level velocity, and replaces its vertical one.
inline void ApplyImpulse(Vec3& velocity, float impulse, Vec3 direction) {
    velocity = OnlyXZ(velocity) + direction * impulse;
}
inline void ApplyUpwardImpulse(Vec3& velocity, float impulse) {
    ApplyImpulse(velocity, impulse, Axis::Up);
}
/// One frame of a critically damped turn that takes about `time` seconds; keep `derivative` from call to call.
Quat SmoothDamp(Quat rotation, Quat target, Quat& derivative, float time);
/// Takes the layer that rays ignore out of the mask, and tells which it is.
void SetLayerMask(int& layerMask, int& ignoreLayer);
using IListExtension::Move;

/// Logs an error and quits when the component is missing.
void CheckComponent(const Component* component, std::string_view typeName, std::string_view objectName);
void Quit();

}  // namespace ExtensionsLibrary
