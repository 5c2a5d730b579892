/*
 * Converts between pixels of the view and points of the world, with or without perspective. Both
 * directions measure from the middle of the screen and take z as the depth along the view, so away
 * from depth 0 in perspective WorldToScreen undoes ScreenToWorld.
 */
#include "platform/render/Camera.h"

#include "platform/device/Screen.h"
#include "platform/scene/Scenes.h"

namespace {

/// How many pixels one unit covers, one unit in front of the camera.
float FocalLength(const Camera& camera) {
    // A view 600 pixels high at 60 degrees gives 300 / tan(30°), about 520.
    return Screen::Size().y / 2 / std::tan(glm::radians(camera.fieldOfView) / 2);
}

Vec3 DirectionThrough(const Camera& camera, Vec2 point) {
    // Not normalised: z stays 1 before the turn, so multiplying by a depth lands exactly at that
    // depth.
    return camera.Object().Rotation() * Vec3((point - Screen::Size() * 0.5f) / FocalLength(camera), 1);
}

}  // namespace

Camera* Camera::Main() {
    if (Camera* first = FirstLive()) return first;
    // A camera is listed only from its creation step on, and another component's may come before it.
    for (Camera* camera : Scenes::FindAll<Camera>()) {
        if (camera->IsLive()) return camera;
    }
    return nullptr;
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    // Starts behind the camera, so the ray also meets what lies there.
    if (orthographicHeight) return {ScreenToWorld({point, -farClip}), Object().Forward()};
    return {ScreenToWorld({point, nearClip}), Normalised(DirectionThrough(*this, point))};
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    if (!orthographicHeight) return Object().Position() + DirectionThrough(*this, point) * point.z;
    const Vec2 offset = (Vec2(point) - Screen::Size() * 0.5f) * (*orthographicHeight / Screen::Size().y);
    return Object().Position() + Object().Rotation() * Vec3(offset, point.z);
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 seen = glm::conjugate(Object().Rotation()) * (point - Object().Position());
    // At depth 0 the division is avoided, and the point falls on the middle of the screen.
    const float inPerspective = seen.z != 0 ? FocalLength(*this) / seen.z : 0;
    const float pixelsPerUnit = orthographicHeight ? Screen::Size().y / *orthographicHeight : inPerspective;
    return {Screen::Size() * 0.5f + Vec2(seen) * pixelsPerUnit, seen.z};
}
