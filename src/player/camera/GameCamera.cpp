/*
 * Rebuilds the pose of the camera's unseen target at each step and eases the field of view.
 * UpdatePosition first works out the followed height and the duck, then puts the target at the
 * runner and lays the grind, scaffold and roof adjustments over it, each eased in its own field.
 * The hill and ramp start updates are separate calls that add to the same pose, so they belong
 * after UpdatePosition, which would otherwise wipe them, and they need an existing target.
 */
#include "player/camera/GameCamera.h"

#include "platform/render/Camera.h"
#include "player/camera/CameraPerspective.h"
#include "player/camera/csSmoothFollow.h"
#include "player/state/GameData.h"
#include "world/run/csVeskRun.h"

namespace {

constexpr float flyingFOV = 65, superBoostFOV = 70, boostingFOV = 75;
constexpr float SMOOTH_START_HEIGHT = 1;
const Vec3 TargetOffset{0, 1.66f, -0.4f};

/// A jump lower than this does not lift the camera.
constexpr float IgnoredJumpHeight = 0.7f;
constexpr float HeightDamping = 4.4f;
constexpr float SlideDuck = -1, SlideDamping = 5;
constexpr float PipeDuck = -1.315f, PipeDamping = 8;
/// The camera comes back up this long before the slide timer runs out.
constexpr float SlideTail = 0.2f;

const Vec3 HILL_TARGET{-0.34f, -0.06f, 1.58f}, HILL_CAMERA_ROTATION{0, -13, 0};
const Vec3 RAMP_START_TARGET{0, -1.3f, 0};
const Vec3 GRIND_CAMERA_ROTATION{-15, 5, 0};
const Vec3 SCAFFOLD_CAM_HEIGHT{0, -1.2f, 0}, HighScaffoldOffset{0, -3.2f, 2}, SCAFFOLD_START_TARGET{11, 0, 0};
const Vec3 ROOF_CAM_HEIGHT{0, -1, 0}, ROOF_START_TARGET{11, 0, 0};
constexpr float GRIND_CAM_HEIGHT = -0.5f;
constexpr float HILL_CAM_SPEED = 3, SCAFFOLD_START_CAM_SPEED = 5, ROOF_START_CAM_SPEED = 5;
constexpr float GRIND_CAM_ROTATION_SPEED = 6, GRIND_CAM_HEIGHT_SPEED = 0.25f;

}  // namespace

// This position lasts only until the first UpdatePosition, which takes the height from
// m_CurrentCameraHeight. SetToHeight spares the camera a climb from an older height. Call Cleanup
// before replacing a target, as it is what destroys the old one.
void GameCamera::CreateNewCameraTarget(const SceneObject& runner) {
    cameraTarget = &SceneObject::Create("Camera Lookat");
    cameraTarget->SetPosition(runner.Position() + Vec3(0, 0.25f, 0.1f));
}

void GameCamera::Cleanup() {
    if (cameraTarget) cameraTarget->Destroy();
    // The empty handle makes UpdatePosition return at once until a new target is created.
    cameraTarget = nullptr;
}

void GameCamera::UpdatePosition(const Subject& runner, float dTime, csSmoothFollow& follower) {
    if (!cameraTarget) return;
    TrackHeight(runner, dTime);
    UpdateDuck(runner, dTime);
    // Setting the pose outright drops the adjustments of the last step. Without this they would
    // pile up, since Adjust adds its full offset and tilt each time.
    cameraTarget->SetRotation(runner.rotation);
    cameraTarget->SetPosition({runner.position.x, m_CurrentCameraHeight, runner.position.z});

    // The order matters: offsets run along the target's own axes, so a tilt applied here also
    // turns the offsets that follow, TargetOffset included.
    UpdateCameraForGrind(dTime, runner.state == PlayerState::Grinding);
    UpdateCameraForScaffold(dTime, runner.onScaffold);
    UpdateCameraForRoofClip(dTime, runner.clippingRoof);
    Translate(TargetOffset + Axis::Up * slideMod);
    if (csVeskRun::Instance) Translate(csVeskRun::Instance->CameraPosOffset);

    UpdateFieldOfView(runner, dTime);
    // Replaces the follower's own height at each step: 1 normally, easing towards 0.5 during a
    // grind.
    follower.height = currentGrindCamHeight + SMOOTH_START_HEIGHT;
}

void GameCamera::TrackHeight(const Subject& runner, float dTime) {
    using enum PlayerState;
    const float y = runner.position.y;
    // The flag is used up here, so it holds the followed height for one step only.
    if (!std::exchange(jumpUp, false)) {
        const bool airborneForLong =
            runner.state == Flying || runner.state == DeathRocket || runner.state == BoostHelicopter;
        // After a jump from 10, a runner at 10.5 leaves the height at 10, as the range is 9.8 to
        // 10.5. At 11 the range starts at 10.3 and lifts it to that. A fall to 9 pulls it down to
        // 9.
        playerHeight = runner.onGround || airborneForLong ? y : std::clamp(playerHeight, y - IgnoredJumpHeight, y);
    }
    // The camera eases upwards but drops at once: the minimum never lets it stay above the
    // followed height.
    m_CurrentCameraHeight = std::min(Lerp(m_CurrentCameraHeight, playerHeight, dTime * HeightDamping), playerHeight);
}

void GameCamera::UpdateDuck(const Subject& runner, float dTime) {
    const bool sliding = runner.slideTimer > SlideTail && !runner.onSlide;
    // A pipe takes precedence over a slide. On leaving it, the duck eases back at the slide's
    // slower rate.
    slideMod = runner.inPipe ? Lerp(slideMod, PipeDuck, dTime * PipeDamping)
                             : Lerp(slideMod, sliding ? SlideDuck : 0, dTime * SlideDamping);
}

void GameCamera::Adjust(Adjustment& current, const Adjustment& wanted, float offsetFactor, float tiltFactor) const {
    current.offset = Lerp(current.offset, wanted.offset, offsetFactor);
    current.tilt = Lerp(current.tilt, wanted.tilt, tiltFactor);
    // The current values are applied even when nothing is wanted, so an adjustment fades out
    // rather than snapping off. The offset comes before the tilt, so this tilt does not turn it.
    Translate(current.offset);
    cameraTarget->Rotate(current.tilt);
}

void GameCamera::UpdateCameraForGrind(float dTime, bool active) {
    // The high camera's extra offset is drawn in while grinding; csSmoothFollow's calls are what
    // ease it out again.
    if (active) CameraPerspective::EaseOffsetTowards(Vec3(0));
    currentGrindCamHeight = Lerp(currentGrindCamHeight, active ? GRIND_CAM_HEIGHT : 0, dTime * GRIND_CAM_HEIGHT_SPEED);
    // The grind has no offset to ease, hence the factor 0; its change of height goes through the
    // follower instead.
    Adjust(m_Grind, active ? Adjustment{.tilt = GRIND_CAMERA_ROTATION} : Adjustment{}, 0,
           dTime * GRIND_CAM_ROTATION_SPEED);
}

void GameCamera::UpdateCameraForScaffold(float dTime, bool active) {
    Adjustment wanted;
    if (active) {
        switch (CameraPerspective::Selected()) {
            case CameraPerspective::Usual: wanted = {SCAFFOLD_CAM_HEIGHT, SCAFFOLD_START_TARGET}; break;
            case CameraPerspective::High: wanted = {HighScaffoldOffset, SCAFFOLD_START_TARGET}; break;
            // For any other remote value the adjustment stays where it is, as its goal is its
            // present value.
            default: wanted = m_Scaffold;
        }
    }
    Adjust(m_Scaffold, wanted, dTime * SCAFFOLD_START_CAM_SPEED, dTime * SCAFFOLD_START_CAM_SPEED);
}

void GameCamera::UpdateCameraForRoofClip(float dTime, bool active) {
    const float factor = dTime * ROOF_START_CAM_SPEED;
    Adjust(m_Roof, active ? Adjustment{ROOF_CAM_HEIGHT, ROOF_START_TARGET} : Adjustment{}, factor, factor);
}

void GameCamera::UpdateCameraForHill(float dTime, bool onHill) {
    // The tilt eases three times as fast as the offset.
    Adjust(m_Hill, onHill ? Adjustment{HILL_TARGET, HILL_CAMERA_ROTATION} : Adjustment{}, dTime,
           dTime * HILL_CAM_SPEED);
}

void GameCamera::UpdateCameraForRampStart(float dTime, bool onRampStart) {
    Adjust(m_RampStart, onRampStart ? Adjustment{RAMP_START_TARGET} : Adjustment{}, dTime, dTime);
}

void GameCamera::UpdateFieldOfView(const Subject& runner, float dTime) {
    // Flying is tested first, so a runner who flies while boosting gets 65, not 75.
    if (runner.state == PlayerState::Flying) {
        currentFOV = Lerp(currentFOV, flyingFOV, dTime);
    } else if (GameData::IsBoosting || runner.state == PlayerState::DeathRocket || runner.tunnelBoost) {
        // Boosts widen the view at twice the rate at which it returns.
        currentFOV = Lerp(currentFOV, boostingFOV, dTime * 2);
    } else {
        currentFOV = Lerp(currentFOV, runner.state == PlayerState::SuperBoost ? superBoostFOV : runningFOV, dTime);
    }
    if (Camera* camera = Camera::Main()) camera->fieldOfView = currentFOV;
}
