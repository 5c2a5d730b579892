/*
 * Drives the camera after the frame's other steps, either through a timed move or behind a target.
 * SetLerp records the present pose and the destination and raises GameData::InCutscene; LateStep
 * then advances the move until a second has passed, clears the flag and hands over to Follow.
 * Release ends both modes at once.
 */
#include "player/camera/csSmoothFollow.h"

#include "platform/core/Time.h"
#include "player/camera/CameraPerspective.h"
#include "player/state/GameData.h"
#include "world/run/csVeskRun.h"

namespace {

constexpr float HighCameraPitch = 5.0637608f;

bool UsesHighCamera() {
    return csVeskRun::Instance && CameraPerspective::Selected() == CameraPerspective::High;
}

}  // namespace

void csSmoothFollow::SetNewTarget(SceneObject* newTarget) {
    target = newTarget;
    CameraPerspective::EaseOffsetTowards(CameraPerspective::HighOffset);
    // The pitch is set in one go, while the position offset above covers only a tenth of its way
    // per call.
    if (UsesHighCamera()) csVeskRun::Instance->CameraRotOffset = {HighCameraPitch, 0, 0};
}

void csSmoothFollow::SetLerp(Vec3 position, Vec3 eulerRotation) {
    if (position != Vec3(0)) lerpPos = position + (UsesHighCamera() ? csVeskRun::Instance->CameraPosOffset : Vec3(0));
    lerpRot = Euler(eulerRotation);
    startLerpPos = Object().Position();
    startLerpRot = Object().Rotation();
    lerpTime = 0;
    lerping = true;
    GameData::InCutscene = true;
}

void csSmoothFollow::Release() {
    target = nullptr;
    // InCutscene has to be cleared here too, because a move cut short never reaches the end of
    // StepLerp.
    lerping = GameData::InCutscene = false;
}

void csSmoothFollow::ForceToPosition(Vec3 position) {
    lerpPos = position;
    startLerpPos = Object().Position();
    m_Distance = TargetDistance;
}

void csSmoothFollow::UpdateCameraAngle(float v) {
    CameraPerspective::EaseOffsetTowards(CameraPerspective::HighOffset * v);
}

void csSmoothFollow::LateStep() {
    if (lerping) StepLerp(Time::Delta());
    // Tests `lerping` again because StepLerp may just have ended the move; following then starts
    // in the same frame.
    if (!lerping && target) Follow(Time::Delta());
}

void csSmoothFollow::StepLerp(float dt) {
    lerpTime += dt;
    // A quaternion and its negative are the same rotation. A negative dot product means the blend
    // would go the long way round, so the end is flipped.
    const Quat endRotation = glm::dot(startLerpRot, lerpRot) < 0 ? -lerpRot : lerpRot;
    Object().SetPosition(Lerp(startLerpPos, lerpPos, lerpTime));
    Object().SetRotation(glm::normalize(glm::lerp(startLerpRot, endRotation, Clamp01(lerpTime))));
    if (lerpTime < 1) return;

    lerping = false;
    GameData::InCutscene = false;
    // Following takes over from where the move ended, whatever distance the last run left behind.
    if (target) m_Distance = glm::length((target->Position() - lerpPos) * Vec3(1, 0, 1));
}

void csSmoothFollow::Follow(float dt) {
    const float yaw = LerpAngle(Object().EulerAngles().y, target->EulerAngles().y, rotationDamping * dt);
    m_Distance = std::min(Lerp(m_Distance, TargetDistance, distanceDamping * dt), MaxDistance);
    // Only the yaw is damped into the position; the target's pitch and roll do not swing the
    // camera.
    Object().SetPosition(target->Position() + Euler(0, yaw, 0) * Axis::Back * m_Distance + Axis::Up * height);
    Object().LookAt(target->Position());
}
