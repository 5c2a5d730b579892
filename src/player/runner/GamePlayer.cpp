/*
 * Runs the player's frame: it moves the runner along the track, brings the camera and effects
 * after him and settles his state. OnUpdate calls UpdatePlayer, which takes the movement in
 * sub-steps. Each finds a point on the current cell, lets PlayerMovement shift it, then sets the
 * transform and the camera. Position is the working point of these steps, PlayerTransform the
 * placed model, and GameData::PlayerPosition the published result. A dead runner skips the steps
 * and only sinks to the ground.
 */
#include "player/runner/GamePlayer.h"

#include "menus/hud/MenuPlay.h"
#include "menus/stack/NMenuManager.h"
#include "missions/achievements/Achievements.h"
#include "missions/stars/Mission.h"
#include "platform/core/Time.h"
#include "player/animation/PlayerAnimation.h"
#include "player/audio/AudioManager.h"
#include "player/audio/GameAudioController.h"
#include "player/camera/GameCamera.h"
#include "player/camera/csSmoothFollow.h"
#include "player/input/InputManager.h"
#include "player/runner/PlayerMovement.h"
#include "player/runner/RunnerLayers.h"
#include "player/state/GameData.h"
#include "player/state/RunLookups.h"
#include "profile/PlayerData.h"
#include "rewards/wordhunt/DailyTaskManager.h"
#include "world/run/SubSteps.h"
#include "world/run/csVeskRun.h"
#include "world/track/stCell.h"

namespace {

/// The boost buttons are on offer, and the camera turns lazily, until this distance.
constexpr int OpeningDistance = 30;
constexpr float CameraRotationDamping = 5, CameraDistanceDamping = 6;
constexpr float CameraDistance = 4, CameraDistanceWhenDead = 6;
constexpr float BackPlaneDistance = 130;
constexpr float SinkSpeedWhenDead = 3;
/// The death rocket lays coins once it has flown this long.
constexpr float RocketCoinDelay = 2;
constexpr int AirTimeAchievement = 5;

}  // namespace

Vec3 GamePlayer::ReOrient(Vec3 vec) {
    // Before there is a current cell, the vector comes back unturned.
    if (!GameData::PlayerCurrentCell) return vec;
    const enCellDir direction = GameData::PlayerCurrentCell->CellDirection;
    if (direction == enCellDir::East || direction == enCellDir::West) vec.y = 0;
    return TurnTowards(direction, vec);
}

Vec3 GamePlayer::Vec3Forward() const {
    return TurnTowards(m_PlayerDirection, Axis::Forward);
}

Vec3 GamePlayer::Vec3Right() const {
    return TurnTowards(m_PlayerDirection, Axis::Right);
}

void GamePlayer::OnUpdate() {
    // A dropped run leaves no model behind.
    if (!PlayerTransform) return;
    // Swipes made outside play are dropped every frame, so they cannot steer the runner once play
    // starts or resumes.
    if (GameData::GameState != GameState::Playing) m_InputManager->ClearSwipeData();
    if (GameData::DistanceThisRun >= OpeningDistance) {
        NMenuManager::Manager->OnHideStartingConsumables();
        m_CameraSmoothFollow->rotationDamping = CameraRotationDamping;
    }
    m_CameraSmoothFollow->distanceDamping = CameraDistanceDamping;
    SmoothTiltingStart();

    UpdatePlayer();

    // Published after UpdatePlayer, so that the effects follow this frame's position and not the
    // last one's.
    GameData::PlayerPosition = PlayerTransform->Position();
    effects.Follow(GameData::PlayerPosition);
    m_CameraSmoothFollow->TargetDistance =
        currentPlayerState == PlayerState::Dead ? CameraDistanceWhenDead : CameraDistance;
    playerAnim->CheckRightAnimationPlaying(IsOnGround(), currentPlayerState);
    CheckState();
    CheckScaffold();
    CheckRoof();
    if (GameData::GameState == GameState::Playing) UpdateLightning();
    UpdateHoverboardButton(Time::Delta());
}

void GamePlayer::UpdatePlayer() {
    if (currentPlayerState == PlayerState::Running && !Hud().IsPanelShowing()) Hud().Show();
    // Time is counted before the early returns, so time in the air also grows in the resurrection
    // menu and after a death.
    CountTime(Time::Delta());
    if (m_IsInResurrectionMenu) return;
    if (!GameData::InCutscene) CheckAudio();
    if (currentPlayerState == PlayerState::Dead) return SettleOnGround(Time::Delta());

    Mission::UpdateCurrentTile();
    // Taken before the step moves the transform, so that the pipe check sees both ends of the
    // frame's movement.
    const Vec3 before = PlayerTransform->Position();
    CalculateStep();
    CheckInPipe(before);
    CheckInPipe(PlayerTransform->Position());
    UpdateCollisions();
    playerAnim->UpdateAnimationSpeeds(PlayerUpdateTimeMultiplier);
    UpdateTutorial();
    UpdateStumble();
    UpdateResurrectionTimers();
    ShadowUpdate();
}

void GamePlayer::CountTime(float dt) {
    if (currentPlayerState == PlayerState::Grinding) PlayerData::GrindingTime += dt;
    // These two clocks count only from the player's first death on, and only in these two states.
    if ((currentPlayerState == PlayerState::Running || currentPlayerState == PlayerState::SuperBoost) &&
        PlayerData::TimesDied > 0) {
        globalTimePlayed += dt;
        if (DailyTaskManager::Manager->WordAvailable()) dailyLetterTimePlayed += dt;
    }
    if (!IsOnGround()) {
        timeInAir += dt;
        Achievements::AddProgressToSpecificAchievements(AirTimeAchievement, dt);
    }
}

void GamePlayer::CheckAudio() {
    GameAudioController::PlayRiding(!canJumpLand, currentPlayerState);
}

void GamePlayer::SettleOnGround(float dt) {
    // A crash throws the runner back, so the ground that counts is the one behind.
    Vec3 position = PlayerTransform->Position();
    // The ray starts above the runner and one unit behind Position.z, and reaches 1000 units down.
    const auto ground =
        Physics::Raycast({position.x, position.y + RAY_HEIGHT, Position.z - 1}, Axis::Down, 1000, m_BreakableLayerMask);
    // With no ground below, the runner keeps his height and does not sink without end.
    if (!ground) return;
    // At 3 units a second, a frame of 0.02 s lowers him by 0.06: from 0.50 to 0.44, or to 0.48 if
    // the ground is there. A runner below the ground is lifted onto it.
    position.y = std::max(position.y - SinkSpeedWhenDead * dt, ground->point.y);
    PlayerTransform->SetPosition(position);
}

void GamePlayer::CalculateStep() {
    ForEachSubStep([this](float dT) {
        // Tested in each sub-step, because an earlier one may have killed the runner; the rest of
        // the frame's steps then do nothing.
        if (currentPlayerState != PlayerState::Dead) IterativeUpdate(dT);
    });
}

void GamePlayer::IterativeUpdate(float dT) {
    UpdateRunSpeed(dT);
    UpdatePosition(dT);
    // Asked after the move, so a shift of the track is made good before the next sub-step builds
    // on the old coordinates.
    if (veskRunClass->ResetBackToOrigin()) FollowMovedTrack();
    if (currentPlayerState == PlayerState::Grinding) {
        CheckGrindCurve(dT);
    } else {
        RunnerEffects::Show(effects.GrindSparkParticles, false);
    }
}

void GamePlayer::UpdatePosition(float dTime) {
    // Each sub-step starts again from the middle line of the cell; the movement then adds the lane
    // and the height.
    Position = PointOnCell();
    playerMovement->UpdatePlayerMovement(dTime, *this, *playerAnim);
    const float roll = currentPlayerState == PlayerState::Flying     ? playerMovement->gliderRot
                       : currentPlayerState == PlayerState::Halfpipe ? playerMovement->bikeRot
                                                                     : 0;
    PlayerTransform->SetPosition(Position);
    PlayerTransform->SetEulerAngles({playerMovement->xRot, YawOf(m_PlayerDirection), roll});

    // The model has its place by now. Clearing x afterwards gives the camera a point without the
    // lane offset, so this must stay between the two.
    Position.x = 0;
    UpdateCamera(dTime);
    if (checkSides) CheckSide(PlayerTransform->Position(), m_MovingLeft);
    if (GameData::IsSuperBoosting) StartSuperBoost();
    effects.SmokeParticles->Object().SetPosition({0, 1, Position.z - 1.8f});
}

Vec3 GamePlayer::PointOnCell() const {
    // A timer of 0 lies HalfLength before the cell's position, and a timer of 1 lies one whole
    // Length further on.
    const float along = GameData::PlayerTimer * stCell::Length - stCell::HalfLength;
    const Vec3 point = GameData::PlayerCurrentCell->CellPosition + StepTowards(m_PlayerDirection) * along;
    // The height is left to the movement, and z never falls behind the starting point. A current
    // cell is required.
    return {point.x, 0, std::max(point.z, StartPosZ)};
}

void GamePlayer::FollowMovedTrack() {
    // Only z is taken over, since Position has lost its lane offset; the model keeps its own x and
    // height.
    Position.z = PointOnCell().z;
    Vec3 position = PlayerTransform->Position();
    position.z = Position.z;
    PlayerTransform->SetPosition(position);
    GameData::PlayerPosition = position;
    // A step of zero seconds puts the camera at the new place without letting time pass for it.
    UpdateCamera(0);
    RestartSweep();
}

void GamePlayer::UpdateCamera(float dTime) {
    const GameCamera::Subject subject{
        .position = Position,
        .rotation = Euler(veskRunClass->CameraRotOffset),
        .state = currentPlayerState,
        .slideTimer = playerMovement->m_PlayerSlide,
        .onGround = IsOnGround(),
        .inPipe = inPipe,
        .onSlide = onSlide,
        .onScaffold = onScaffold,
        .clippingRoof = clippingRoof,
        .tunnelBoost = TunnelBoost,
    };
    gameCamera->UpdatePosition(subject, dTime, *m_CameraSmoothFollow);
    UpdateLeanCamera(dTime);
}

void GamePlayer::CheckState() {
    using enum PlayerState;
    switch (currentPlayerState) {
        case Dead:
        case Grinding:
        case SuperBoost: break;
        case BoostHelicopter:
        case BoostHelicopterStart:
            // Reading the tilt also clears it, so one request plays one lane change: 1 turns
            // right, -1 left, and the next frame finds 0.
            if (const float lane = std::exchange(playerMovement->m_TargetTilt, 0); lane != 0)
                playerAnim->ChangeLane(lane > 0, IsOnGround());
            break;
        case Flying:
            // The rings wait until the glider has stopped rising.
            if (playerMovement->m_PlayerJumpVelocity <= 0 && canGenerateFlyCoins) CreateCoinRings(false);
            break;
        case DeathRocket:
            if (playerAnim->IsRidingDeathRocket() && timeInDeathRocket >= RocketCoinDelay) CreateCoinRings(true);
            break;
        // States not listed above last no longer than the frame. Halfpipe, for one, becomes
        // Running here and has to be set again by the next frame's movement, so a new lasting
        // state needs its own case.
        default: currentPlayerState = Running;
    }
}

void GamePlayer::UpdateLightning() {
    const bool boosting = currentPlayerState == PlayerState::Running && GameData::IsBoosting;
    const bool shown = boosting || TunnelBoost || currentPlayerState == PlayerState::Flying;
    RunnerEffects::Show(effects.PunchThroughLightning, shown);
    // The sound outlasts the lightning while a boost goes on: boosting in the Grinding state hides
    // the effect but does not stop the sound.
    if (!shown && !GameData::IsBoosting)
        AudioManager::Manager->StopSound(GameAudioController::Instance->SmashThroughBoostSFX);
}

void GamePlayer::UpdateBackPlanePosition() {
    // The plane keeps 130 units ahead of the camera's target along the fixed forward axis,
    // whichever way the runner is facing.
    if (backPlane) backPlane->SetPosition(gameCamera->cameraTarget->Position() + Axis::Forward * BackPlaneDistance);
}
