/*
 * Turns running time into speed, and speed into progress along the track, score and distance.
 * UpdateRunSpeed takes the ramped speed, applies the boost of the current state and the tutorial's
 * factor, and passes the result to Advance, which moves PlayerTimer. UpdateDistance steps to the
 * next cell once that timer reaches 1. A speed lane takes over for a moment through SpeedOverride,
 * during which the ramp and the boosts stand still.
 */
#include "platform/core/Time.h"
#include "player/audio/GameAudioController.h"
#include "player/runner/GamePlayer.h"
#include "player/state/GameData.h"
#include "profile/GameConstants.h"
#include "profile/PlayerData.h"
#include "world/PlayTest.h"
#include "world/run/csVeskRun.h"
#include "world/track/stCell.h"

namespace {

constexpr float GlideFactor = 2.5f, TunnelBoostFactor = 25;
constexpr float RocketBaseSpeed = 0.4f;
/// How quickly a boost's factor approaches its goal.
constexpr float BoostEasing = 0.3f;
constexpr float StumbleSlowdown = 1.3f;

constexpr float ScorePerCell = 100;
/// Score a minute for each point of the multiplier.
constexpr float multiBoost = 34;

constexpr float fastLane = 1.5f, fastLaneSpeedDuration = 0.25f;
constexpr float slowLane = 0.5f, slowLaneSpeedDuration = 0.25f;
constexpr float LaneTick = 0.1f;
constexpr float FastestLaneGrind = 0.55f;

// The chance grows in a straight line: at 325 seconds it is 30 * (325 - 25) / 600 = 15, and it
// reaches 30 at 625 seconds.
constexpr float TimeBeforeMysteryBox = 25, TimeTillMaxMysteryBox = 600, MaxMysteryBoxChance = 30;

bool IsTagged(const std::optional<RayHit>& hit, std::string_view tag) {
    return hit && hit->collider && hit->collider->Object().tag == tag;
}

}  // namespace

void GamePlayer::UpdateRunSpeed(float dTime) {
    // Runs ahead of the pause check, so queued actions also expire while the game is paused.
    std::erase_if(m_ActionQueue, [](const QueueableAction& action) {
        return Time::Now() - action.TimeOfArrival > GameConstants::ActionMaxTimeAllowed;
    });
    if (GameData::GameState == GameState::Pause || GameData::InCutscene) return;

    float& speed = GameData::PlayerRunSpeed;
    if (!GameData::SpeedOverride) {
        GameData::UnaffectedPlayerRunSpeed = speed;
        GameData::PlayerSpawnSpeed = RampUpSpeed(dTime);
        // Without an override the speed is worked out anew from the ramp, so boost and tutorial
        // factors do not pile up from frame to frame. PlayerSpawnSpeed keeps the ramped value
        // without them.
        speed = ApplyBoost(GameData::PlayerSpawnSpeed, dTime);
    } else if (currentPlayerState == PlayerState::Grinding) {
        speed = std::min(speed, FastestLaneGrind);
    }
    speed *= tutorialMult;
    if (currentPlayerState != PlayerState::Dead) Advance(dTime);
}

float GamePlayer::RampUpSpeed(float dTime) {
    // The clock stands still during the first tutorial, so the ramp does not rise there.
    if (PlayerData::CompletedFirstTutorial) timeRunning += dTime;
    GameData::MysteryBoxChance =
        Lerp(0, MaxMysteryBoxChance, (timeRunning - TimeBeforeMysteryBox) / TimeTillMaxMysteryBox);
    if (PlayTest::IsInTestingMode) {
        PlayTest::UpdateGrid.Raise();
        return PlayTest::TestingSpeed;
    }
    // A ramp time of zero would divide by zero, so it counts as finished and gives MaxSpeed at
    // once.
    const float progress = GameConstants::TimeTillMaxSpeed > 0 ? timeRunning / GameConstants::TimeTillMaxSpeed : 1;
    return Lerp(GameConstants::MinSpeed, GameConstants::MaxSpeed, progress);
}

float GamePlayer::ApplyBoost(float speed, float dTime) {
    // Closes part of the gap on each call. From 1 towards 25 with a dTime of 0.02, the share is
    // 0.006 and the factor becomes 1 + 24 * 0.006 = 1.144.
    const auto easeTowards = [&](float factor) { return boostMult = Lerp(boostMult, factor, dTime * BoostEasing); };
    if (currentPlayerState == PlayerState::Flying) {
        const auto next = GameData::PlayerCurrentCell->GetNextCell();
        // A tunnel in the next cell ends the flight while the runner is still one cell away from
        // it.
        if (next && next->cellSubTheme == enCellSubTheme::Tunnel) StartRoutine(StopFlyingNow());
        boostMult = GlideFactor;
        // Gliding takes its factor at once, without easing. This return also skips the particle
        // switch below, so the particles stay as they were.
        return speed * boostMult;
    }

    const bool superBoost = currentPlayerState == PlayerState::SuperBoost,
               rocket = currentPlayerState == PlayerState::DeathRocket;
    const bool punching = !rocket && (TunnelBoost || GameData::IsBoosting);
    RunnerEffects::Show(effects.HillSpeedParticlesObject, superBoost || punching);
    // In the tail of the super boost the goal drops to 1, so the speed eases back before the state
    // ends.
    if (superBoost) return speed * easeTowards(GameData::SuperBoostTime < SuperBoostTail ? 1 : helicopterSpeed);
    // Starts from a fixed base and not from the ramp, so the rocket is equally fast early and late
    // in a run.
    if (rocket) return RocketBaseSpeed * easeTowards(rocketSpeed);
    if (punching) return speed * easeTowards(TunnelBoostFactor);
    // Lets the next boost ease in from 1 and not from where the last one stopped.
    boostMult = 1;
    return speed;
}

void GamePlayer::Advance(float dTime) {
    const float speed = GameData::PlayerRunSpeed;
    // A stumble slows only the progress along the cell; the score below still uses the full speed.
    GameData::PlayerTimer += PlayerUpdateTimeMultiplier * dTime * (m_Stumble > 0 ? speed / StumbleSlowdown : speed);
    const auto multiplier = static_cast<float>(GameData::ScoreMultiplier());
    // One second at speed 0.5 with a multiplier of 2 gives 0.5 * 100 + 34 * 2 / 60, about 51.1. A
    // multiplier of zero gives no score at all.
    GameData::AddScoreToRun(multiplier == 0 ? 0 : dTime * ScorePerCell * speed + multiBoost * multiplier / 60 * dTime);
}

void GamePlayer::UpdateDistance() {
    // A reference, so the assignments below move GameData::PlayerCurrentCell itself.
    std::shared_ptr<stCell>& cell = GameData::PlayerCurrentCell;
    if (GameData::PlayerTimer >= 1) {
        GameData::AddDistanceToRun(CellDistance);
        GameData::PlayerTimer = 0;
        if (cell->RezUsedOnCell) {
            ++GameData::ResurrectionsThisRun;
            OnUsedResurrection();
        }
        cell = cell->GetNextCell();
    }

    if (cell) {
        cell->Visited = true;
    } else if (!veskRunClass->m_cells.empty()) {
        // Past the end of the chain the runner starts over at the first cell of the track, facing
        // north again.
        cell = veskRunClass->m_cells.front();
        m_PlayerDirection = enCellDir::North;
        FollowMovedTrack();
    }
}

void GamePlayer::CheckSpeedLane() {
    // The flag blocks both kinds of lane until the runner has left the one that set it, so a long
    // lane triggers once.
    if (obstaclePowerUpDisabled || !IsOnGround()) return;
    if (IsTagged(shadowRay, "FastLane")) {
        SpeedLaneFunction(fastLane, fastLaneSpeedDuration, true);
        StartRoutine(ObstaclePowerUpDisable("FastLane"));
    } else if (IsTagged(shadowRay, "SlowLane")) {
        SpeedLaneFunction(slowLane, slowLaneSpeedDuration, false);
        StartRoutine(ObstaclePowerUpDisable("SlowLane"));
    }
}

void GamePlayer::SpeedLaneFunction(float speed, float duration, bool speedUp) {
    if (!speedUp) RunnerEffects::Burst(effects.feetCloudParticle);
    // Stops the earlier change first; otherwise its ending would restore the normal speed in the
    // middle of this one.
    tempSpeed.Stop();
    tempSpeed = StartRoutine(TemporarilyChangeSpeed(speed, duration, false, speedUp));
}

Routine GamePlayer::TemporarilyChangeSpeed(float speed, float duration, bool persistUntilGrounded, bool speedUp) {
    GameData::SpeedOverride = true;
    // Based on the speed from before the override, which is not updated while it lasts, so two
    // lanes in a row do not multiply each other.
    GameData::PlayerRunSpeed = GameData::UnaffectedPlayerRunSpeed * speed;
    if (speedUp) {
        RunnerEffects::Burst(effects.speedBoostParticles);
        RunnerEffects::Burst(effects.speedLineParticles);
        GameAudioController::PlaySpeedLaneSound();
    }

    // Time is counted in ticks of 0.1, so a duration of 0.25 lasts three ticks, about 0.3 seconds.
    // With persistUntilGrounded the duration is ignored and only landing ends the loop.
    for (GameData::speedTime = 0; persistUntilGrounded || GameData::speedTime < duration;
         GameData::speedTime += LaneTick) {
        co_await Seconds(LaneTick);
        if (persistUntilGrounded && IsOnGround()) break;
    }

    GameData::PlayerRunSpeed = GameData::UnaffectedPlayerRunSpeed;
    GameData::SpeedOverride = false;
    effects.speedLineParticles->Stop();
    effects.speedBoostParticles->Stop();
}

// The type is taken by value because the routine goes on after the caller's argument is gone. It
// waits a tick before each look at the ground, so the block lasts at least one tick.
Routine GamePlayer::ObstaclePowerUpDisable(std::string type) {
    obstaclePowerUpDisabled = true;
    do {
        co_await Seconds(LaneTick);
    } while (IsTagged(shadowRay, type));
    obstaclePowerUpDisabled = false;
}
