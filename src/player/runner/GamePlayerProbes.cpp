/*
 * Casts rays around the runner to learn what is below, above and beside it, and keeps the answers
 * in flags such as onSlide, onScaffold, clippingRoof and inPipe for the movement and input code.
 * IsOnGround builds on the ground ray that PlayerMovement holds and refreshes onSlide on the way.
 * The remaining methods use such results to follow a rail, place the shadow, lean or shake the
 * camera and warm up the tilt speed.
 */
#include "platform/core/Random.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "player/animation/PlayerAnimation.h"
#include "player/camera/GameCamera.h"
#include "player/runner/GamePlayer.h"
#include "player/runner/PlayerMovement.h"
#include "player/runner/RunnerLayers.h"
#include "player/state/GameData.h"
#include "player/state/Progress.h"
#include "profile/GameConstants.h"

namespace {

/// The longest ground ray that still counts as standing.
constexpr float StandingDistance = 0.6f, StandingDistanceOnSlopes = 0.75f;
constexpr float RoofDistance = 2.5f;
constexpr float ScaffoldLookAhead = 5;
const Vec3 PLAYER_RAY_OFFSET_GRIND{-0.3f, -0.2f, 0}, PLAYER_RAY_OFFSET_GRIND2{-1.3f, -0.2f, 0};
constexpr float RailGuideHalfWidth = 0.01f;
constexpr float ShadowLift = 0.01f;

constexpr float CameraLeanShare = 0.9f, CameraLeanDamping = 8;
constexpr float StumbleRecovery = 2, StumbleShakeDegrees = 3, StumbleShakeSpeed = 15;
constexpr float TiltSpeedIncrease = 0.1f;

/// The name of the obstacle that the hit collider is a part of.
std::string_view ObstacleName(const std::optional<RayHit>& hit) {
    const SceneObject* parent = hit ? hit->collider->Object().Parent() : nullptr;
    return parent ? std::string_view(parent->name) : std::string_view();
}

}  // namespace

// More than a query: it sets onSlide from the ground tag each time, so a call to IsOnGround does
// so too.
bool GamePlayer::ShouldInstaDrop() {
    const std::string_view ground = playerMovement->GroundTag();
    onSlide = ground == "Slide";
    if (onSlide || ground == "Hill") return true;
    if (currentPlayerState == PlayerState::Grinding) return CheckFutureGrind();
    return currentPlayerState == PlayerState::Halfpipe || currentPlayerState == PlayerState::OnHill;
}

bool GamePlayer::IsOnGround() {
    if (!playerMovement) return false;
    // A ground ray of 0.7 counts as standing on a slope, a slide or a rail, but as being in the
    // air on level ground.
    const float reach = ShouldInstaDrop() ? StandingDistanceOnSlopes : StandingDistance;
    const auto& ground = playerMovement->m_GroundRayCast;
    return ground && ground->distance <= reach && playerMovement->GroundTag() != "Roof";
}

bool GamePlayer::CheckFutureGrind() const {
    // The ray starts one unit up and one ahead and is 4 long, so it finds a rail down to 3 units
    // below the feet.
    const auto hit = Physics::Raycast(PlayerTransform->Position() + Vec3(0, 1, 1), Axis::Down, 4);
    return hit && hit->collider->Object().tag == "Grind";
}

void GamePlayer::CheckScaffold() {
    const Vec3 feet = PlayerTransform->Position();
    onScaffold = false;
    // Up to ten rays, five behind and five ahead, stop at the first scaffold found. A ramp does
    // not count as one, except straight behind, where the runner may just have come up it.
    for (const float z : {-ScaffoldLookAhead, ScaffoldLookAhead}) {
        for (const float x : {0.0f, -1.5f, 1.5f, -3.0f, 3.0f}) {
            const std::string_view overhead = ObstacleName(Physics::Raycast(feet + Vec3(x, 0.1f, z), Axis::Up, 100));
            const bool straightBehind = x == 0 && z < 0;
            onScaffold =
                Strings::Contains(overhead, "scaffold") && (straightBehind || !Strings::Contains(overhead, "ramp"));
            if (onScaffold) return;
        }
    }
}

void GamePlayer::CheckRoof() {
    const auto hit = Physics::Raycast(PlayerTransform->Position() + Vec3(0, 0.1f, 0), Axis::Up, RoofDistance);
    clippingRoof = hit && Strings::Contains(hit->collider->Object().name, "Roof");
}

void GamePlayer::CheckInPipe(Vec3 playerPos) {
    // Can clear inPipe but never set it. The point tested lies 0.1 ahead, so the flag drops just
    // before the runner leaves the pipe.
    inPipe = inPipe && pipeCollider && pipeCollider->WorldBounds().Contains(playerPos + Axis::Forward * 0.1f);
}

void GamePlayer::CheckGrindCurve(float dt) {
    Progress::Add(MissionType::GrindForSeconds, dt);
    if (!IsOnGround()) return;
    const auto cast = [&](Vec3 offset) {
        return Physics::Raycast(PlayerTransform->Position() + offset, Vec3Right(), 100, m_GrindCurveCheckCollisionMask);
    };
    auto guide = cast(PLAYER_RAY_OFFSET_GRIND);
    // Starts one unit further left, which finds a guide that lies to the left of the first ray's
    // start.
    if (!guide) guide = cast(PLAYER_RAY_OFFSET_GRIND2);
    if (!guide) return;

    goingUp = ObstacleName(guide) == "grindup";
    // A reference, so that grindMod below is worked out from the lane after any change.
    float& lane = playerMovement->m_TargetTilt;
    const float rail = guide->point.x + RailGuideHalfWidth;
    // With a lane width of 1.5, a rail at 1.4 and a lane at 0, the gap of 1.4 is over 0.75, so the
    // lane becomes 1.5 and grindMod -0.1. One call moves the target by one lane at most.
    if (std::abs(rail - lane) > PlayerMovement::LaneWidth / 2)
        lane += std::copysign(PlayerMovement::LaneWidth, rail - lane);
    playerMovement->grindMod = rail - lane;
}

void GamePlayer::UpdateLeanCamera(float dTime) {
    lerpCameraX = Lerp(lerpCameraX, playerMovement->m_tilt * CameraLeanShare, dTime * CameraLeanDamping);
    // The share is applied twice: a steady tilt of 1 brings lerpCameraX to 0.9, and the target is
    // moved by 0.81.
    gameCamera->cameraTarget->Move(Axis::Right * lerpCameraX * CameraLeanShare);
    DropShadow(ShadowLift);
}

void GamePlayer::ShadowUpdate() {
    // The blob's model stands clear of the ground by itself.
    shadowRay = DropShadow(0);
    if (shadowRay) CheckSpeedLane();
}

std::optional<RayHit> GamePlayer::DropShadow(float lift) {
    const Vec3 feet = PlayerTransform->Position();
    const auto ground = Physics::Raycast(feet + Axis::Up * RAY_HEIGHT, Axis::Down, 100, m_ShadowCollisionMask);
    if (!ground) {
        // Over a gap the shadow goes to height nought and keeps its last size and rotation.
        m_PlayerShadow->SetPosition({feet.x, 0, feet.z});
    } else {
        m_PlayerShadow->SetPosition(ground->point + Axis::Up * lift);
        // The ray starts RAY_HEIGHT above the feet, so this is the height over the ground plus
        // one: full size when standing, 1.5 times at half a unit up.
        m_PlayerShadow->SetLocalScale(shadowScale * (ground->distance - RAY_HEIGHT + 1));
        m_PlayerShadow->SetRotation(Quat(Axis::Up, ground->normal));
    }
    return ground;
}

void GamePlayer::Stumble(bool leftOrRight, bool playAnim) {
    if (!onSlide) RunnerEffects::Burst(effects.StumbleParticles);
    if (playAnim) playerAnim->Stumble(leftOrRight);
    stumbleRot = 0;
    m_Stumble = 1;
}

void GamePlayer::UpdateStumble() {
    if (m_Stumble <= 0) return;
    if (!onSlide) RunnerEffects::Show(effects.StumbleParticles);
    // At a normal time multiplier of 1, the stumble fades from 1 to 0 in half a second, and the
    // shake shrinks with it from 3 degrees.
    m_Stumble = std::max(m_Stumble - StumbleRecovery * PlayerUpdateTimeMultiplier * Time::Delta(), 0.0f);
    const float shake = StumbleShakeDegrees * m_Stumble;
    // The clamp keeps the factor at 1 or less in a long frame; at 0.02 seconds it is 0.3.
    stumbleRot = (Random::Range(-shake, shake) - stumbleRot) * Clamp01(StumbleShakeSpeed * Time::Delta());
    SceneObject& camera = Camera::Main()->Object();
    camera.SetRotation(AngleAxis(stumbleRot, Axis::Up) * camera.Rotation());
}

void GamePlayer::SmoothTiltingStart() {
    const float warmedUp = TiltSpeed + TiltSpeedIncrease * PlayerUpdateTimeMultiplier * Time::Delta();
    // Held at nought for the first cell's distance, then raised by 0.1 a second at a multiplier of
    // 1, up to the constant. Two seconds later it is 0.2, if the limit is not lower.
    TiltSpeed = GameData::DistanceThisRun < CellDistance ? 0 : std::min(warmedUp, GameConstants::TiltSpeed);
}
