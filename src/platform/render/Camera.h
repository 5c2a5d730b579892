#pragma once

#include <optional>

#include "platform/core/Math.h"
#include "platform/scene/LiveComponent.h"

/// Looks along its object's +z. Screen points are pixels of the view (see Screen), y up.
class Camera : public LiveComponent<Camera> {
public:
    /// Vertical, in degrees.
    float fieldOfView = 60;
    float nearClip = 0.3f;
    float farClip = 150;
    /// With a value there is no perspective, and the view is this many units high.
    std::optional<float> orthographicHeight;
    /// Orders what is see-through by its depth along the view instead of by its distance.
    bool sortsByDepth = false;

    /// The first live camera, through which the scene is drawn; none when there is none.
    static Camera* Main();

    Ray ScreenPointToRay(Vec2 point) const;
    /// z is the depth in front of the camera, in both directions.
    Vec3 ScreenToWorld(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const;
};
