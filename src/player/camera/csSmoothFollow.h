#pragma once

#include "platform/scene/SceneObject.h"

/// On a camera: follows a target from behind with damped yaw and distance, and looks at it. It also plays one-second
/// moves, such as a run's intro shot, during which GameData::InCutscene holds the runner.
class csSmoothFollow : public Component {
public:
    Handle<SceneObject> target;
    float TargetDistance = 0.6f;
    float MaxDistance = 6;
    float height = 5;
    float heightDamping = 2;
    float rotationDamping = 3;
    float distanceDamping = 5;

    void SetNewTarget(SceneObject* newTarget);
    /// Starts a move from the present pose. A zero position keeps the last move's destination.
    void SetLerp(Vec3 position, Vec3 eulerRotation);
    /// Lets go of the target and ends any move, so that the camera can be placed.
    void Release();
    void ForceToPosition(Vec3 position);
    void UpdateCameraAngle(float v);

private:
    void StartStep() override { m_Distance = TargetDistance; }
    void LateStep() override;
    void StepLerp(float dt);
    void Follow(float dt);

    float m_Distance = 0.6f;
    bool lerping = false;
    float lerpTime = 0;
    Vec3 lerpPos, startLerpPos;
    Quat lerpRot, startLerpRot;
};
