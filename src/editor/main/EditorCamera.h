#pragma once

#include <optional>

#include "platform/core/Handle.h"
#include "platform/core/Math.h"

class Camera;
class SceneObject;
class csSmoothFollow;

/// The editor's camera: it eases to what is selected, and the arrow keys and the wheel turn and zoom it.
class EditorCamera {
public:
    /// Takes over the main camera.
    void InitCameraSettings();
    void UpdateCamera(float dt, float wheelNotches);
    void SetCameraTarget(Vec3 position);

    /// Both are factors of the default distance and height.
    float Zoom() const { return m_CameraZoom; }
    float Height() const { return m_CameraHeight; }

private:
    Handle<Camera> m_MainCamera;
    Handle<csSmoothFollow> m_SmoothFollowCamera;
    Handle<SceneObject> m_CameraTarget;
    Vec3 m_CameraTargetTargetPosition{0};
    float m_CameraZoom = 1;
    float m_CameraHeight = 1;
};
