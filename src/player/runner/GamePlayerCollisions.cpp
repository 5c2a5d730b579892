/*
 * Finds what the runner touches and decides what comes of it. UpdateCollisions splits a frame's
 * movement into samples and tests each for pickups and for obstacles ahead; a forward hit passes
 * through CheckFrontRayTran, which sorts triggers, rails and obstacles. CheckSide covers obstacles
 * beside a lane change and OnJumpLanded the ground below. The paths share deathAnim, which is set
 * before KillPlayer is called, and the two sweep positions, which must be restarted whenever the
 * runner is moved other than by running.
 */
#include "foundation/helpers/QLUtility.h"
#include "platform/core/Time.h"
#include "player/animation/PlayerAnimation.h"
#include "player/audio/GameAudioController.h"
#include "player/props/HelmetController.h"
#include "player/runner/GamePlayer.h"
#include "player/runner/PlayerMovement.h"
#include "player/runner/PlayerPowerups.h"
#include "player/runner/RunnerLayers.h"
#include "player/state/GameData.h"
#include "world/obstacles/ObstacleOverride.h"
#include "world/obstacles/SmashObstacle.h"
#include "world/run/csVeskRun.h"

namespace {

using AnimationType = VKObstacleDefinition::AnimationType;

const Vec3 PLAYER_RAY_OFFSET{0, 0.1f, 0.05f};
const Vec3 PLAYER_RAY_OFFSET_LEFT{-0.25f, 0.1f, 0.05f}, PLAYER_RAY_OFFSET_RIGHT{0.25f, 0.1f, 0.05f};
// The first side ray starts ahead of the runner, the second slightly behind.
const Vec3 PLAYER_RAY_OFFSET_SIDE{0, 0.1f, 0.85f}, PLAYER_RAY_OFFSET_SIDE2{0, 0.1f, -0.1f};
/// A rising runner is tested this much higher, which forgives a late jump.
const Vec3 RisingLift{0, 0.25f, 0};
const Vec3 ShoulderLookAhead{0, 0, 0.9f};

/// A frame's movement is tested at points about this many seconds apart.
constexpr float SweepInterval = 0.016f;
/// What is nearer than this has been run into, however slowly.
constexpr float ContactDistance = 0.2f, ShoulderContactDistance = 1, PipeContactDistance = 0.1f;
constexpr float RailHop = 0.28f;

bool IsInsidePipe(const SceneObject& part) {
    return part.Parent() && part.Parent()->tag == "Pipe";
}

}  // namespace

void GamePlayer::RestartSweep() {
    // Without this the next sweep would run from the old place to the new one and could collect or
    // hit things in between.
    previousPlayerPos = m_PreviousPositionForCoinCalc = PlayerTransform->Position();
}

void GamePlayer::UpdateCollisions() {
    const float dt = Time::Delta();
    // A frame of 0.048 s gives 3 samples, at shares 0, 1/3 and 2/3 of the way. The end point is
    // left out because it is the first sample of the next frame. A very short frame still gets one
    // sample.
    const int samples = std::max(QLUtility::RoundFloatToInt(dt / SweepInterval), 1);
    for (int i = 0; i < samples && currentPlayerState != PlayerState::Dead; ++i) {
        // Both ends are read afresh, because a portal moves them.
        const float share = static_cast<float>(i) / static_cast<float>(samples);
        const Vec3 point = Lerp(m_PreviousPositionForCoinCalc, PlayerTransform->Position(), share);
        UpdatePickups(point);
        CalculateForwardCollisionForPosition(point);
    }

    playerPowerups->UpdatePowerups(dt);
    if (helmetController && helmetController->UpdateHelmet(dt)) HideHoverboard();
    m_PreviousPositionForCoinCalc = PlayerTransform->Position();
    UpdateDistance();
}

void GamePlayer::CalculateForwardCollisionForPosition(Vec3 playerPosition) {
    // The stored point moves on even when the test is skipped, so the first test after a ride does
    // not reach back over the whole ride.
    const Vec3 previous = std::exchange(previousPlayerPos, playerPosition);
    if (currentPlayerState == PlayerState::SuperBoost || IsCarried(currentPlayerState)) return;

    const Vec3 lift = playerMovement->m_PlayerJumpVelocity > 0 ? RisingLift : Vec3(0);
    const int mask = playerMovement->m_PlayerSlide > 0 ? m_SlidingCollisionMask : m_ForwardCollisionMask;
    // What a ray from `origin` meets within `contact`, or within about one more step of the runner.
    const auto ahead = [&](Vec3 origin, Vec3 offset, int layers, float contact) -> SceneObject* {
        const Vec3 probe = playerPosition + offset;
        const float step = glm::distance(previous, probe);
        const auto hit = Physics::Raycast(origin + offset, Vec3Forward(), 2 * step + contact, layers);
        // Example: a sample 0.3 further on, with no lift and PLAYER_RAY_OFFSET, gives a step of
        // about 0.36, as the offset is part of it. The ray starts 0.3 behind the probe, so a hit
        // 0.6 along it counts, while one at 0.7 waits for a later sample. When the runner barely
        // moves, the contact distance decides.
        return hit && (hit->distance < contact || glm::distance(hit->point, probe) < step) ? &hit->collider->Object()
                                                                                           : nullptr;
    };

    SceneObject* met = veskRunClass->CheckIfCollides(playerPosition + PLAYER_RAY_OFFSET + lift);
    // The ray starts at the previous sample, so something thin between two samples is still met.
    if (!met) met = ahead(previous + lift, PLAYER_RAY_OFFSET, mask, ContactDistance);
    if (met) {
        // A target below the current tilt means a move to the left, so this picks the shoulder
        // that leads the lane change.
        const Vec3 shoulder =
            playerMovement->m_TargetTilt < playerMovement->m_tilt ? PLAYER_RAY_OFFSET_LEFT : PLAYER_RAY_OFFSET_RIGHT;
        // Outside a lane change every hit is a full one. During a change the leading shoulder must
        // meet something too; otherwise it is a graze, which skips HitObstacle.
        const bool hitBoth = !playerMovement->IsChangingLane() ||
                             veskRunClass->CheckIfCollides(playerPosition + shoulder + lift + ShoulderLookAhead) ||
                             ahead(playerPosition + lift, shoulder, mask, ShoulderContactDistance);
        CheckFrontRayTran(*met, true, hitBoth);
    }

    // Read only now, since the hit above may have killed the runner or started a slide.
    const bool sliding = playerMovement->m_PlayerSlide > 0 && currentPlayerState != PlayerState::Dead;
    if (!sliding) return RunnerEffects::Show(effects.SlideParticles, false);
    if (IsOnGround() && !onSlide) RunnerEffects::Show(effects.SlideParticles);
    // Uses the forward mask although the runner is sliding, so that a pipe part outside the
    // sliding mask can still be found.
    const SceneObject* overhead = ahead(previous, PLAYER_RAY_OFFSET, m_ForwardCollisionMask, PipeContactDistance);
    if (overhead && IsInsidePipe(*overhead)) EnterPipe(*overhead);
}

void GamePlayer::EnterPipe(const SceneObject& pipe) {
    inPipe = true;
    pipeCollider = pipe.Get<Collider>();
}

void GamePlayer::CheckFrontRayTran(SceneObject& frontRayTran, bool canHarm, bool hitBoth) {
    // A trigger does no harm but is not finished with here: on a full hit it still reaches
    // HitObstacle, which can smash it and set deathAnim, without a sound or a death.
    if (ReactToTrigger(frontRayTran)) canHarm = false;
    if (frontRayTran.tag == "HarmlessObstacle") return;
    if (frontRayTran.tag == "Grind") {
        currentPlayerState = PlayerState::Grinding;
        ApplyJumpForce(false, RailHop);
    } else if (hitBoth) {
        // The settings and the smashing are looked up on the parent when there is one, as the
        // collider may be just a part of the obstacle.
        HitObstacle(frontRayTran.Parent() ? *frontRayTran.Parent() : frontRayTran, canHarm);
    } else if (canHarm && !GameData::IsInvincible) {
        KillPlayer(false, nullptr, false);
    }
}

bool GamePlayer::ReactToTrigger(SceneObject& trigger) {
    const std::string& tag = trigger.tag;
    if (tag == "Spring") {
        BounceOnSpring();
    } else if (IsInsidePipe(trigger) && IsOnGround()) {
        EnterPipe(trigger);
    } else if (tag == "TunnelBlock") {
        SmashTunnelBlock();
    } else if (tag == "TunnelBlockBoostStart") {
        StartTunnelBoost();
    } else if (tag == "AutoJump") {
        // Takes the same path as a player's own swipe up, with no sender.
        OnSwipeReceived(nullptr, Swipe::SwipeDirection::Up);
    } else if (tag == "SlideStart") {
        playerMovement->OnSlide(*playerAnim);
    } else if (tag == "Portal") {
        EnterPortal();
    } else {
        // Scaffold marks do nothing here, but counting them as triggers keeps them from hurting
        // the runner.
        return tag == "ScaffoldStart" || tag == "ScaffoldEnd";
    }
    return true;
}

void GamePlayer::HitObstacle(SceneObject& hitObject, bool canHarm) {
    if (auto* smash = hitObject.Get<SmashObstacle>()) smash->OnHit(true);
    const auto* settings = hitObject.Get<ObstacleOverride>();
    deathAnim = settings ? settings->animationToPlay : AnimationType::DEFAULT;
    if (!canHarm) return;
    GameAudioController::PlayObstacleHit(settings ? settings->hitSoundToPlay : VKObstacleDefinition::HitSound::DEFAULT);
    // An invincible runner still smashes the obstacle and hears the hit; only the death is
    // withheld.
    if (!GameData::IsInvincible) KillPlayer(false, &hitObject, false);
}

void GamePlayer::CheckSide(Vec3 pos, bool left) {
    const auto cast = [&](Vec3 offset) {
        return Physics::Raycast(pos + offset, left ? Vec3Left() : Vec3Right(), 100, m_SideCheckCollisionMask);
    };
    auto hit = cast(PLAYER_RAY_OFFSET_SIDE);
    // The rear ray is cast only when the front one meets nothing at all.
    if (!hit) hit = cast(PLAYER_RAY_OFFSET_SIDE2);
    if (!hit || hit->distance >= ContactDistance) return;
    const std::string& tag = hit->collider->Object().tag;
    if (tag == "Chav" || tag == "Ramp" || tag == "Finish") return;

    // Gives back the lane just asked for: a move left from 0 aims at -LaneWidth, and adding
    // LaneWidth aims at 0 again.
    playerMovement->m_TargetTilt += left ? PlayerMovement::LaneWidth : -PlayerMovement::LaneWidth;
    Stumble(left, true);
    // Ends the watch, so the same obstacle cannot push the runner a second lane over.
    checkSides = false;
}

void GamePlayer::OnJumpLanded(SceneObject& rayTran, const RayHit& hit) {
    Springing = false;
    if (IsHelicopterRide(currentPlayerState)) return;
    canDoubleJump = true;
    if (currentPlayerState != PlayerState::Dead) playerAnim->JumpLand();

    if (currentPlayerState != PlayerState::DeathRocket) {
        // A queued action becomes a jump the moment the runner lands, and the return skips LandOn,
        // so the ground has no effect and no landing sound plays. Water is excepted, so that a
        // queued jump cannot save the runner from it.
        if (rayTran.tag != "Water" && !m_ActionQueue.empty()) {
            m_ActionQueue.pop_back();
            return ApplyJumpForce(false, 1);
        }
        LandOn(rayTran, hit.point);
    }
    // Cleared after LandOn, which reads both values for the landing sound. As this method runs in
    // every sub-step on the ground, clearing them also keeps the sound to one per landing.
    canJumpLand = false;
    timeInAir = 0;
}

void GamePlayer::LandOn(SceneObject& ground, Vec3 point) {
    const bool superBoost = currentPlayerState == PlayerState::SuperBoost;
    if (ground.tag == "Spring") {
        if (!superBoost) BounceOnSpring();
    } else if (ground.tag == "Grind") {
        // The rail must not catch a runner who is stepping off it.
        if (!superBoost && !playerMovement->IsChangingLane(playerMovement->grindMod))
            currentPlayerState = PlayerState::Grinding;
    } else if (ground.tag == "Water") {
        // Unlike springs, rails and road works, water has no exception for the super boost; there
        // only invincibility holds off the death.
        FallInWater(ground, point);
    } else if (ground.tag == "RoadWorks") {
        if (superBoost) return;
        deathAnim = AnimationType::HIT_DUCK;
        m_PlayerShadow->SetActive(false);
        if (!GameData::IsInvincible) KillPlayer(false, &ground, false);
    } else if (canJumpLand && currentPlayerState != PlayerState::Dead) {
        GameAudioController::PlayLand(timeInAir);
    }
}

void GamePlayer::FallInWater(SceneObject& water, Vec3 point) {
    // The death below is an instant one, which goes through the shield, so the shield is taken off
    // here first.
    if (HasShield()) LoseShield();
    RunnerEffects::Burst(effects.SplashParticleEffect);
    for (const auto& splash : effects.SplashParticles) RunnerEffects::BurstAt(splash, point);
    deathAnim = AnimationType::SWIM;
    m_PlayerShadow->SetActive(false);
    if (!GameData::IsInvincible) KillPlayer(false, &water, true);
}
