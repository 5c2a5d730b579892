/*
 * Steers the main camera through a follow component that trails an invisible target object.
 * SetCameraTarget stores only where the target should go, and UpdateCamera eases it there, turns
 * it, and sets the distance and height to follow at. InitCameraSettings must run first, since the
 * updates use the camera, target and follow component that it sets up.
 */
#include "editor/main/EditorCamera.h"

#include "editor/gui/TSUtility.h"
#include "editor/settings/TSSettings.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "player/camera/csSmoothFollow.h"

namespace {

constexpr float FarthestDistance = 100;
constexpr float AimEasing = 10;
constexpr float ZoomPerNotch = 0.09f;
constexpr float SmallestFactor = 0.01f, LargestFactor = 20;
/// Close up, zooming slows down no further than at this factor.
constexpr float SlowestZoomFactor = 0.1f;
/// An item that was typed out of the world must not take the camera with it for good.
constexpr float FarthestAim = 1e5f;

// The step grows with the factor, so zooming feels alike near and far. At factor 2 a change of
// -0.09 gives 1.82; at 0.05 the step is taken as if at 0.1, and gives 0.041.
void Scale(float& factor, float change) {
    factor = std::clamp(factor + change * std::max(factor, SlowestZoomFactor), SmallestFactor, LargestFactor);
}

}  // namespace

void EditorCamera::InitCameraSettings() {
    Log::Info("InitCameraSettings");
    m_MainCamera = Camera::Main();
    m_CameraTarget = &SceneObject::Create("Camera Target");

    csSmoothFollow& follow = m_MainCamera->Object().Add<csSmoothFollow>();
    m_SmoothFollowCamera = &follow;
    follow.target = m_CameraTarget;
    follow.MaxDistance = FarthestDistance;
    follow.TargetDistance = TSSettings::CameraDefaultDistance;
    follow.rotationDamping = TSSettings::CameraRotationDamping;
    follow.heightDamping = TSSettings::CameraHeightDamping;
    follow.distanceDamping = TSSettings::CameraDistanceDamping;
}

void EditorCamera::SetCameraTarget(Vec3 position) {
    // A position that is not a number fails this comparison too, so the last good target stays.
    if (glm::length(position) < FarthestAim) m_CameraTargetTargetPosition = position;
}

void EditorCamera::UpdateCamera(float dt, float wheelNotches) {
    // At a dt of 0.02 the target covers a fifth of the way that is left.
    m_CameraTarget->SetPosition(Lerp(m_CameraTarget->Position(), m_CameraTargetTargetPosition, dt * AimEasing));
    m_CameraTarget->Rotate(Axis::Up *
                           (TSUtility::KeyAxis(Key::Right, Key::Left) * TSSettings::CameraRotationSpeed * dt));

    // Negative brings the camera closer: the up arrow and a positive wheel movement both do that.
    const float change =
        TSUtility::KeyAxis(Key::Up, Key::Down) * TSSettings::CameraZoomSpeed * dt - wheelNotches * ZoomPerNotch;
    // With Control or Command held only the height changes, which tilts the view instead of
    // zooming it.
    if (!TSUtility::CommandControlHeld()) Scale(m_CameraZoom, change);
    Scale(m_CameraHeight, change);
    m_SmoothFollowCamera->height = m_CameraHeight * TSSettings::CameraDefaultHeight;
    m_SmoothFollowCamera->TargetDistance = m_CameraZoom * TSSettings::CameraDefaultDistance;

    // Without perspective, what is selected keeps the size that it had with it.
    Camera& camera = *m_MainCamera;
    const float distance = glm::distance(camera.Object().Position(), m_CameraTarget->Position());
    // O turns perspective off. From then on the height is worked out anew every frame, since
    // zooming alters the distance.
    if (Input::WentDown(Key::O) || camera.orthographicHeight) {
        // The height that the perspective view spans at the target: at distance 10 and a field of
        // view of 90 degrees, 2 * 10 * tan(45°) = 20.
        camera.orthographicHeight = 2 * distance * std::tan(glm::radians(camera.fieldOfView) / 2);
    }
    if (Input::WentDown(Key::P)) camera.orthographicHeight.reset();
}
