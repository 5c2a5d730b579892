/*
 * Turns swipes and double taps into lane changes, slides, jumps and hoverboard offers.
 * OnSwipeReceived filters a swipe by game state, player state and the permissions that
 * UpdatePermissions refreshes, then hands it to the handler for its direction. The handlers do not
 * move the runner themselves: they set the target tilt, slide and jump velocity on PlayerMovement,
 * start the animation and report progress to missions and the tutorial. A jump pressed too late in
 * a fall is put in m_ActionQueue with its time instead of being lost.
 */
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "player/animation/PlayerAnimation.h"
#include "player/audio/GameAudioController.h"
#include "player/camera/GameCamera.h"
#include "player/props/JetpackController.h"
#include "player/runner/GamePlayer.h"
#include "player/runner/PlayerMovement.h"
#include "player/runner/PlayerPowerups.h"
#include "player/state/GameData.h"
#include "player/state/Progress.h"
#include "player/state/RunLookups.h"
#include "profile/GameConstants.h"
#include "profile/PlayerData.h"
#include "world/obstacles/NoJumpZone.h"

namespace {

constexpr float PlayerJumpForce = 3.84f;
constexpr float TunnelDoubleJump = 0.5f;
constexpr float JumpingSeconds = 0.5f;

bool TakesSwipes(PlayerState state) {
    using enum PlayerState;
    return state == Running || state == Flying || state == Halfpipe || state == Grinding || state == SuperBoost;
}

}  // namespace

void GamePlayer::OnSwipeReceived(InputManager*, Swipe::SwipeDirection s) {
    using enum Swipe::SwipeDirection;
    if (GameData::GameState != GameState::Playing || GameData::IsPaused || !TakesSwipes(currentPlayerState)) return;
    // Once the tutorial is done, an accepted swipe in any direction takes the runner off the rail.
    // This comes before UpdatePermissions and the handlers, so that they see the Running state.
    if (PlayerData::CompletedFirstTutorial && currentPlayerState == PlayerState::Grinding)
        currentPlayerState = PlayerState::Running;
    UpdatePermissions();

    const bool mayTurn = PlayerUpdateTimeMultiplier <= 1 && currentPlayerState != PlayerState::Halfpipe;
    const bool confined = inPipe || onSlide;
    // No slide or jump is taken in a pipe, on a slide, or while more of the super boost is left
    // than its tail.
    const bool mayLeaveGround = !confined && GameData::SuperBoostTime <= SuperBoostTail;
    if (s == Left && canSwipeLeft && mayTurn && !(confined && currentPlayerState == PlayerState::Grinding)) SwipeLeft();
    if (s == Right && canSwipeRight && mayTurn && !confined) SwipeRight();
    // The outer lanes lie one LaneWidth from the centre. A swipe outwards from there makes the
    // target two widths, which is off the track, and the runner stumbles.
    if (std::abs(playerMovement->m_TargetTilt) > PlayerMovement::LaneWidth) Stumble(m_MovingLeft, true);
    if (s == Down && canSlide && mayLeaveGround) SwipeDown();
    if (s == Up && canJump && mayLeaveGround) SwipeUp();
}

void GamePlayer::OnDoubleTap(InputManager*, const Touch&) {
    OfferHoverboard(canDoubleTap);
}

// Returns false when the runner stays on the rail, so that the caller skips the tutorial step. The
// direction and checkSides are set even then.
bool GamePlayer::ChangeLane(bool left) {
    m_MovingLeft = left;
    checkSides = true;
    // In the tutorial only a jump leaves a rail.
    if (currentPlayerState == PlayerState::Grinding && !jumping) return false;
    playerMovement->m_TargetTilt += left ? -PlayerMovement::LaneWidth : PlayerMovement::LaneWidth;
    playerAnim->ChangeLane(left, IsOnGround());
    return true;
}

void GamePlayer::SwipeLeft() {
    if (!ChangeLane(true)) return;
    Progress::Add(MissionCode::LaneChanges);
    TakeTutorialStep(Swipe::SwipeDirection::Left);
}

void GamePlayer::SwipeRight() {
    Progress::Add(MissionCode::LaneChanges);
    if (!ChangeLane(false)) return;
    Progress::Add(MissionType::ChangeLanes);
    TakeTutorialStep(Swipe::SwipeDirection::Right);
}

void GamePlayer::SwipeUp() {
    OnJump();
    TakeTutorialStep(Swipe::SwipeDirection::Up);
}

// A slide means nothing in the air under a glider or on a rail, so it takes no tutorial step there
// either.
void GamePlayer::SwipeDown() {
    if (currentPlayerState == PlayerState::Flying || (currentPlayerState == PlayerState::Grinding && IsOnGround()))
        return;
    playerMovement->OnSlide(*playerAnim);
    TakeTutorialStep(Swipe::SwipeDirection::Down);
}

void GamePlayer::OnJump() {
    // With no cell under the runner there is nothing to jump from, so this counts as an ordinary
    // crash that a shield can absorb.
    if (!GameData::PlayerCurrentCell) return KillPlayer(false, nullptr, false);
    const bool onGround = IsOnGround();
    // A jump in the air needs both the power-up and the one extra jump that canDoubleJump stands
    // for, which is spent below.
    if (!onGround && !(playerPowerups->CanDoubleJump && canDoubleJump)) {
        // Only a press on the way down is queued; one made while still rising is dropped.
        if (playerMovement->m_PlayerJumpVelocity < 0)
            m_ActionQueue.push_back({QueueableAction::QueueableActionType::JUMP, Time::Now()});
        return;
    }

    GameAudioController::PlayJump();
    jumping = true;
    if (NoJumpZone::IsInNoJumpZone(PlayerTransform->Position())) return Log::Info("Was in no jump zone!");

    // A second jump high up in a tunnel gets half the force, 3.84 * 0.5 = 1.92, to keep the runner
    // off the ceiling.
    const bool nearCeiling =
        Strings::Contains(CurrentTileName(), "Tunnel") && PlayerTransform->LocalPosition().y > tunnelHeight;
    ApplyJumpForce(!onGround, !onGround && nearCeiling ? TunnelDoubleJump : 1);
    if (!onGround) canDoubleJump = false;
    gameCamera->SetJumpUp(true);
}

void GamePlayer::ApplyJumpForce(bool doubleJump, float jumpMod) {
    StartRoutine(StopJumping());
    timeInAir = 0;
    // A jump never slows a runner who is already rising faster: with a force of 1.92, a velocity
    // of 2.5 stays, while one of -1 becomes 1.92.
    playerMovement->m_PlayerJumpVelocity = std::max(playerMovement->m_PlayerJumpVelocity, PlayerJumpForce * jumpMod);
    playerMovement->m_PlayerSlide = 0;
    playerAnim->Jump(doubleJump);
    if (doubleJump) {
        GameAudioController::PlayJetpackSFX();
        if (jetpackController) jetpackController->Jump();
    } else {
        GameAudioController::PlayJump();
    }
    Progress::Add(doubleJump ? MissionType::DoubleJump : MissionType::Jumps);
    Progress::Add(MissionCode::Jumps);
}

Routine GamePlayer::StopJumping() {
    co_await Seconds(JumpingSeconds);
    jumping = false;
}

// The height at which gravity has used up the velocity, v * v / (2 * g). The gravity constant must
// be negative for a positive result: a velocity of 4 and a gravity of -8 give 16 / 16 = 1.
float GamePlayer::WorkOutMaxJumpHeight(float velocity) {
    return velocity * velocity / (-2 * GameConstants::PlayerJumpGravity);
}
