#pragma once

#include "platform/scene/SceneObject.h"
#include "player/state/PlayerState.h"

class csSmoothFollow;

/// The rig of the run camera: an unseen target above and behind the runner, which csSmoothFollow chases. It ignores
/// small jumps, ducks with slides, makes way for what is overhead and widens the view at speed.
class GameCamera {
public:
    static constexpr float runningFOV = 45;

    /// What the rig needs to know of the runner.
    struct Subject {
        Vec3 position;
        Quat rotation;
        PlayerState state = PlayerState::Running;
        float slideTimer = 0;
        bool onGround = true, inPipe = false, onSlide = false, onScaffold = false, clippingRoof = false,
             tunnelBoost = false;
    };

    Handle<SceneObject> cameraTarget;

    void CreateNewCameraTarget(const SceneObject& runner);
    /// Once a sub-step, after the runner has moved.
    void UpdatePosition(const Subject& runner, float dTime, csSmoothFollow& follower);
    void UpdateCameraForHill(float dTime, bool onHill);
    void UpdateCameraForRampStart(float dTime, bool onRampStart);

    /// Has the next step ignore the runner's height.
    void SetJumpUp(bool jumped) { jumpUp = jumped; }
    void SetToHeight(float height) { m_CurrentCameraHeight = height; }
    /// Moves the target along its own axes.
    void Translate(Vec3 offset) const { cameraTarget->Move(cameraTarget->Rotation() * offset); }
    void Cleanup();

private:
    /// An offset and a tilt that one situation adds to the target.
    struct Adjustment {
        Vec3 offset, tilt;
    };

    /// Eases `current` towards `wanted` and applies it.
    void Adjust(Adjustment& current, const Adjustment& wanted, float offsetFactor, float tiltFactor) const;
    void TrackHeight(const Subject& runner, float dTime);
    void UpdateDuck(const Subject& runner, float dTime);
    void UpdateCameraForGrind(float dTime, bool active);
    void UpdateCameraForScaffold(float dTime, bool active);
    void UpdateCameraForRoofClip(float dTime, bool active);
    void UpdateFieldOfView(const Subject& runner, float dTime);

    /// The height that the rig follows, and how far it has got.
    float playerHeight = 0, m_CurrentCameraHeight = 0;
    bool jumpUp = false;
    float slideMod = 0;
    float currentGrindCamHeight = 0;
    float currentFOV = runningFOV;
    Adjustment m_Hill, m_RampStart, m_Grind, m_Scaffold, m_Roof;
};
