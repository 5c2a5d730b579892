/*
 * Free helper functions for geometry, rounding, scene objects, damped rotation and quitting.
 */
#include "foundation/extensions/ExtensionsLibrary.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/device/Application.h"
#include "platform/scene/SceneObject.h"

namespace ExtensionsLibrary {

Vec3 ProjectPointOnPlane(Vec3 point, Vec3 planeOrigin, Vec3 planeNormal) {
    // At unit length, the dot product below is the signed distance to the plane. With normal (0,
    // 2, 0) through the origin, the point (1, 3, 0) lies 3 away and lands on (1, 0, 0).
    const Vec3 normal = Normalised(planeNormal);
    return point - normal * Dot(point - planeOrigin, normal);
}

float Round(float value, int places) {
    const float power = std::pow(10.0f, static_cast<float>(places));
    // In the default rounding mode a half goes to the even neighbour: 1.25 to one place is 12.5,
    // then 12, and gives 1.2.
    return std::nearbyint(value * power) / power;
}

void ResetTransform(SceneObject& object) {
    object.SetPosition({});
    object.SetLocalRotation({});
    object.SetLocalScale(Vec3(1));
}

void DestroyChildren(SceneObject& object) {
    // Takes the first child each time, because detaching shortens the list; a rising index would
    // skip children. The detaching also ends the loop, whether or not Destroy acts at once.
    while (!object.Children().empty()) {
        SceneObject& child = object.Child(0);
        child.SetActive(false);
        child.SetParent(nullptr);
        child.Destroy();
    }
}

Quat SmoothDamp(Quat rotation, Quat target, Quat& derivative, float time) {
    const float dt = Time::Delta();
    // With no time passed, the rotation and its derivative both stay as they are.
    if (dt <= 0) return rotation;
    // A quaternion and its negative are the same rotation, so flipping the sign makes the spring
    // take the shorter way round.
    if (glm::dot(rotation, target) <= 0) target = -target;

    // The exact step of a critically damped spring, for each of the four components.
    const float stiffness = 2 / std::max(time, 1e-4f);
    // A time of 0.5 gives a stiffness of 4; a step of 0.1 then leaves a factor of exp(-0.4), about
    // 0.67.
    const float decay = std::exp(-stiffness * dt);
    const Quat offset = rotation - target;
    const Quat drift = (derivative + offset * stiffness) * dt;
    const Quat result = glm::normalize(target + (offset + drift) * decay);
    derivative = (derivative - drift * stiffness) * decay;
    // Removes the part along the result, since a unit quaternion can only change at right angles
    // to itself.
    derivative -= result * glm::dot(derivative, result);
    return result;
}

void SetLayerMask(int& layerMask, int& ignoreLayer) {
    ignoreLayer = IgnoreRaycastLayer;
    // Clears this one layer's bit and leaves the others as the caller set them.
    layerMask &= ~(1 << IgnoreRaycastLayer);
}

void CheckComponent(const Component* component, std::string_view typeName, std::string_view objectName) {
    if (component) return;
    Log::Error("A component of type {} is missing; it should be attached to {}", typeName, objectName);
    // A missing component ends the game, so this suits only components that it cannot run without.
    Quit();
}

void Quit() {
    Log::Warning("*****Quitting Game*****");
    Application::Quit();
}

}  // namespace ExtensionsLibrary
