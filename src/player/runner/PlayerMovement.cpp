/*
 * Moves the runner within the track: sideways between lanes, up and down, through slides, and in
 * the pitch of the bike. UpdatePlayerMovement runs the lean, the jump, the helicopter start and
 * the slide in that order. UpdateJump casts the ground ray whose result GroundTag and LeaveRail
 * then read. Lean and jump height are added to runner.Position, so it must not still contain the
 * last frame's offsets when an update begins.
 */
#include "player/runner/PlayerMovement.h"

#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "player/animation/PlayerAnimation.h"
#include "player/audio/GameAudioController.h"
#include "player/runner/GamePlayer.h"
#include "player/runner/RunnerLayers.h"
#include "player/state/GameData.h"
#include "player/state/Progress.h"
#include "profile/GameConstants.h"

using enum PlayerState;

namespace {

/// Units a second, at the slowest run speed.
constexpr float LeanSpeed = 6, GrindLeanSpeed = 13.44f, GlideLeanSpeed = 2.7f;
constexpr float RocketLeanFactor = 0.05f;
constexpr float LaneTolerance = 0.15f;
constexpr float RollPerUnit = 10;
constexpr float DeviceTiltGain = 7.3f * 3;

/// Vertical motion runs this much faster than the clock.
constexpr float JumpSpeedMod = 1.6f;
constexpr float DeepestSink = -0.1f;
/// Only a fall from above this height lands audibly.
constexpr float AudibleFall = 1;

// The timer runs 1.63 times faster than the clock, so a slide of 1.5 takes about 0.92 seconds. A
// new one may start once 0.2 is left, after about 0.8 seconds.
constexpr float SlideTime = 1.5f, SlideRestartTime = 0.2f, SlideMultiplier = 1.63f;
constexpr float SlideDiveVelocity = -10;

// One probe is 0.5 ahead of the feet and one 0.1 behind; both start 1.5 * 0.4 = 0.6 above them.
constexpr float frontOffset = 0.5f, backOffset = 0.1f, upOffset = 0.4f;
constexpr float bikeRotSpeed = 15, inAirMod = 0.1f, PitchRecovery = 5;

constexpr float HelicopterSlowMotion = 0.2f, HelicopterHookSeconds = 1.2f, HelicopterLift = 10;

std::optional<RayHit> CastDown(Vec3 origin) {
    return Physics::Raycast(origin, Axis::Down, 1000, m_BreakableLayerMask);
}

/// The downward velocity with which a slope holds the runner on itself.
float SlopePull(bool onRail) {
    return GameConstants::PlayerFallGravity * (onRail ? 8 : 3);
}

}  // namespace

void PlayerMovement::UpdatePlayerMovement(float dTime, GamePlayer& runner, PlayerAnimation& animation) {
    UpdateLean(dTime, runner);
    UpdateJump(dTime, runner, animation);
    CheckHelicopter(runner, animation);
    UpdateSlide(dTime, runner, animation);
}

bool PlayerMovement::IsChangingLane(float offset) const {
    // A lean of 0.8 towards a target of 1 still counts as changing with no offset, as 0.2 is over
    // the tolerance; 0.9 does not.
    return std::abs(m_tilt - m_TargetTilt - offset) > LaneTolerance;
}

// Empty when the last ray hit nothing. The view points into the ground object's own tag, so it
// should not be kept beyond the current step.
std::string_view PlayerMovement::GroundTag() const {
    return m_GroundRayCast && m_GroundRayCast->collider ? std::string_view(m_GroundRayCast->collider->Object().tag)
                                                        : std::string_view();
}

void PlayerMovement::UpdateLean(float dTime, GamePlayer& runner) {
    const PlayerState state = runner.currentPlayerState;
    gliderRot = bikeRot = 0;
    // Further swipes at the outer lane cannot push the target past the edge.
    m_TargetTilt = std::clamp(m_TargetTilt, -LaneWidth, LaneWidth);

    float speed = state == Flying ? GlideLeanSpeed : state == Grinding ? GrindLeanSpeed : LeanSpeed;
    if (state == DeathRocket) speed *= RocketLeanFactor;
    // The lean keeps step with the run, so a lane change covers about the same stretch of track at
    // any speed. At twice MinSpeed the normal 6 becomes 12 units a second. The check avoids
    // dividing by zero.
    if (GameConstants::MinSpeed > 0) speed *= GameData::PlayerRunSpeed / GameConstants::MinSpeed;

    const float target = m_TargetTilt + grindMod;
    // An exact comparison works because MoveTowards stops on the target itself. The test comes
    // before the move, so the flag is cleared one update after arrival.
    if (m_tilt == target) runner.checkSides = false;
    m_tilt = MoveTowards(m_tilt, target, speed * dTime);
    GameData::CameraZRotation = m_tilt * -RollPerUnit;
    runner.Position.x += m_tilt;
}

void PlayerMovement::UpdateTilt(float dTime, const GamePlayer& runner) {
    const PlayerState state = runner.currentPlayerState;
    // Device tilt can carry a flying runner three lane widths out and one in a halfpipe one and a
    // half.
    const float range = LaneWidth * (state == Flying ? 3 : state == Halfpipe ? 1.5f : 1);
    m_GliderTilt = std::clamp(Lerp(m_GliderTilt, Input::acceleration.x * DeviceTiltGain, Time::Delta()), -range, range);
    // The glider rolls by the gap between the present lean and the one the device asks for, so it
    // levels out as the runner catches up.
    gliderRot = (m_tilt - m_GliderTilt) * RollPerUnit;
    bikeRot = m_tilt * RollPerUnit;
    m_tilt = Lerp(m_tilt, m_GliderTilt, dTime * LeanSpeed * runner.PlayerUpdateTimeMultiplier);
}

void PlayerMovement::UpdateJump(float dTime, GamePlayer& runner, PlayerAnimation& animation) {
    const Vec3 model = runner.PlayerTransform->Position();
    const Vec3 feet(model.x, model.y, runner.Position.z);
    // The ray starts above the feet, so that ground level with them or slightly higher is still
    // hit. That extra height is subtracted again for the clearance.
    m_GroundRayCast = CastDown(feet + Axis::Up * GamePlayer::RAY_HEIGHT);
    if (!m_GroundRayCast) {
        // With no ground below, height and velocity stay as they are, and the runner does not fall
        // during this update.
        runner.Position.y += m_PlayerJumpHeight;
        return;
    }
    const RayHit ground = *m_GroundRayCast;
    // A roof counts as touching, so a runner above it who is not moving upward is standing.
    const float clearance = GroundTag() == "Roof" ? 0 : ground.distance - GamePlayer::RAY_HEIGHT;
    // May change Grinding to Running, so it has to come before the state is used for the landing
    // below.
    LeaveRail(runner, animation);
    AngleBike(dTime, feet, runner.currentPlayerState);

    // An upward velocity rules out standing; otherwise a jump would be cancelled on its first
    // update, while the feet are still on the ground.
    const bool standing = (clearance <= 0 || runner.IsOnGround()) && m_PlayerJumpVelocity <= 0;
    if (!standing) m_PlayerJumpHeight += m_PlayerJumpVelocity * dTime * JumpSpeedMod * GameData::HelicopterMod;
    // The last two conditions catch a runner who has sunk more than 0.1 into the ground or whose
    // next height would be below it.
    if (standing || clearance < DeepestSink || m_PlayerJumpHeight < ground.point.y) {
        const bool onRail = runner.currentPlayerState == Grinding && (standing || !runner.goingUp);
        // An upward velocity is kept, so rising ground does not end a jump. Otherwise the runner
        // gets the pull that holds it on a slope, or zero.
        if (m_PlayerJumpVelocity <= 0) m_PlayerJumpVelocity = runner.ShouldInstaDrop() ? SlopePull(onRail) : 0;
        m_PlayerJumpHeight = ground.point.y;
        // Called on each update while the runner stands, not only at the moment of touching down.
        runner.OnJumpLanded(ground.collider->Object(), ground);
    } else {
        Fall(dTime, runner);
    }

    runner.Position.y += m_PlayerJumpHeight;
    animation.JumpDrop(runner.currentPlayerState == Dead, clearance);
    if (clearance > AudibleFall) runner.canJumpLand = true;
}

void PlayerMovement::Fall(float dTime, GamePlayer& runner) {
    PlayerState& state = runner.currentPlayerState;
    const bool rising = m_PlayerJumpVelocity > 0;
    // A flying or carried runner hovers once the climb is over. While the velocity is still
    // positive, gravity goes on slowing the climb.
    if (!rising && (state == Flying || IsCarried(state))) return;

    // With gravity at -7.38 and a dTime of 0.02 the velocity changes by about -0.236; during the
    // helicopter's slow motion, at 0.2, by about -0.047.
    m_PlayerJumpVelocity += GameConstants::PlayerJumpGravity * dTime * JumpSpeedMod * GameData::HelicopterMod;
    // Only the update in which the velocity passes from rising to zero or below goes further, so
    // the flight below starts once for each climb.
    if (!rising || m_PlayerJumpVelocity > 0) return;

    // At the top of the climb; what is left of the velocity would have a hovering runner sink.
    if (IsCarried(state)) m_PlayerJumpVelocity = 0;
    if (state == MegaRamp || state == Flying) {
        Progress::Add(MissionType::HitMegaRamp);
        state = Flying;
        m_PlayerJumpVelocity = 0;
        runner.StartRoutine(runner.StopFlying());
    }
}

void PlayerMovement::LeaveRail(GamePlayer& runner, PlayerAnimation& animation) {
    const bool overRail = GroundTag() == "Grind";
    // On a rail without a jump there is nothing to leave, and grindMod keeps the runner lined up
    // with it.
    if (overRail && !runner.jumping) return;
    if (runner.currentPlayerState != Grinding) {
        // The offset is kept in the air and dropped on touching ground that is not a rail.
        if (runner.IsOnGround()) grindMod = 0;
        return;
    }

    if (!overRail && runner.IsOnGround()) {
        runner.currentPlayerState = Running;
        animation.m_playerAnimationState = PlayerAnimation::AnimationState::RUNNING;
        SnapToLane(runner, 0.7f);
    } else if (!runner.jumping || !runner.checkSides) {
        SnapToLane(runner, 0.5f);
    }
    grindMod = 0;
}

void PlayerMovement::SnapToLane(GamePlayer& runner, float threshold) {
    float& x = runner.Position.x;
    // With a threshold of 0.5, an x of -0.6 goes to the left outer lane; with 0.7 it goes to the
    // middle. The target is set along with x, so the lean does not pull the runner back.
    m_TargetTilt = x = std::abs(x) > threshold ? std::copysign(LaneWidth, x) : 0;
}

void PlayerMovement::AngleBike(float dTime, Vec3 feet, PlayerState state) {
    float rampDistanceToGround = 0;
    for (const auto& [point, ahead] : {std::pair(&frontWheelHit, frontOffset), std::pair(&backWheelHit, -backOffset)}) {
        // A wheel whose ray finds nothing keeps its last contact point and adds nothing to the
        // distance.
        if (const auto hit = CastDown(feet + Vec3(0, upOffset * 1.5f, ahead))) {
            *point = hit->point;
            rampDistanceToGround += hit->distance - upOffset;
        }
    }
    // When the two gaps add up to more than 1, the bike counts as airborne and turns at a tenth of
    // the rate. After landing the rate climbs back gradually, so the pitch does not jump.
    rotMod = rampDistanceToGround > 1 ? inAirMod : Lerp(rotMod, 1, dTime * PitchRecovery);
    const float pitch = state == Flying ? 0 : GetYRotFromVec(frontWheelHit, backWheelHit) - 90;
    xRot = Lerp(xRot, pitch, bikeRotSpeed * rotMod * dTime);
}

float PlayerMovement::GetYRotFromVec(Vec3 first, Vec3 second) {
    // Uses only the difference in height over a fixed length of 0.4. Level wheels give 90, which
    // AngleBike turns into 0; a front wheel 0.4 higher gives 45, and so a pitch of -45.
    return glm::degrees(std::atan2(0.4f, first.y - second.y));
}

float PlayerMovement::SineMe(float p) {
    // Eases in and out between 0 and 1: 0.25 gives about 0.15, 0.5 gives 0.5 and 0.75 gives about
    // 0.85.
    return (std::sin(glm::radians(p * 180 - 90)) + 1) / 2;
}

void PlayerMovement::OnSlide(PlayerAnimation& animation) {
    if (m_PlayerSlide > SlideRestartTime) return;
    GameAudioController::PlaySlide();
    m_PlayerSlide = SlideTime;
    // Brings a runner in the air down quickly, and replaces the rest of any climb.
    m_PlayerJumpVelocity = SlideDiveVelocity;
    animation.Slide();
    Progress::Add(MissionType::Slide);
    Progress::Add(MissionCode::Slides);
}

void PlayerMovement::UpdateSlide(float dTime, GamePlayer& runner, PlayerAnimation& animation) {
    if (m_PlayerSlide <= 0) return;
    const PlayerState state = runner.currentPlayerState;
    // In a pipe no time is spent, so the slide lasts until the runner is out. A time multiplier
    // above 1 does not shorten it.
    const float spent = runner.inPipe ? 0 : std::min(runner.PlayerUpdateTimeMultiplier, 1.0f) * dTime * SlideMultiplier;
    m_PlayerSlide -= spent;
    if (m_PlayerSlide > 0 && state != Grinding) return;

    const bool clipIsPlaying = animation.IsSlideClipPlaying();
    if (state == Grinding || (runner.IsOnGround() && m_PlayerJumpVelocity <= 0 && state != Dead && !clipIsPlaying)) {
        m_PlayerSlide = 0;
        animation.CheckSlide();
    } else if (clipIsPlaying) {
        // Gives back the time just taken, so the timer stays above zero and the end is tried again
        // on the next update, until the clip has finished.
        m_PlayerSlide += spent;
    }
}

bool PlayerMovement::CheckDeathRocket(PlayerState& state, PlayerAnimation& animation) {
    // The request is used up as it is read. The state is tested first, so a request made during a
    // rocket run stays pending.
    if (state == DeathRocket || !std::exchange(GameData::ShouldDeathRocket, false)) return false;
    state = DeathRocket;
    animation.StartDeathRocket();
    return true;
}

void PlayerMovement::EndDeathRocket(PlayerAnimation& animation) {
    animation.StopDeathRocket();
}

void PlayerMovement::CheckHelicopter(GamePlayer& runner, PlayerAnimation& animation) {
    if (runner.currentPlayerState != BoostHelicopterStart) return;
    // Leaving the start state at once makes this happen a single time for each start.
    runner.currentPlayerState = PlayerState::BoostHelicopter;
    GameData::HelicopterMod = HelicopterSlowMotion;
    animation.StartHelicopter();
    runner.StartRoutine(JumpUp(&runner));
}

Routine PlayerMovement::JumpUp(Handle<GamePlayer> runner) {
    co_await Seconds(HelicopterHookSeconds);
    // The state may have changed during the wait, for example through the end of the run, and then
    // the lift must not happen.
    if (runner->currentPlayerState != PlayerState::BoostHelicopter) co_return;
    // Goes through the runner, because CreatePlayer may have replaced the movement object during
    // the wait.
    runner->playerMovement->m_PlayerJumpVelocity = HelicopterLift;
    runner->playerAnim->ContinueHelicopter();
}
