/*
 * Runs the runner's boosts: the hoverboard with its shield and cooldown, springs, the super boost,
 * the tunnel boost and portals. A starting method sets shared state such as currentPlayerState,
 * boostMult or the invincible flags, and a routine or a later trigger carries the boost on from
 * there. The super boost and the portal share one routine slot, m_InvincibleSpell, so starting one
 * cuts the other off. DropBoosts stops these routines and clears by hand what they would have
 * cleared themselves.
 */
#include "menus/hud/MenuPlay.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/net/Analytics.h"
#include "platform/ui/Ui.h"
#include "player/animation/PlayerAnimation.h"
#include "player/audio/AudioManager.h"
#include "player/audio/GameAudioController.h"
#include "player/props/HelmetController.h"
#include "player/runner/GamePlayer.h"
#include "player/state/GameData.h"
#include "player/state/PlaySeconds.h"
#include "player/state/Progress.h"
#include "player/state/RunLookups.h"
#include "profile/PlayerData.h"
#include "world/coins/Coin.h"
#include "world/coins/GameCoinManager.h"
#include "world/documents/QLTile.h"
#include "world/pickups/PortalClass.h"
#include "world/run/csVeskRun.h"
#include "world/track/stCell.h"

namespace {

const Vec3 BoardLift{0, 0.1f, 0};
constexpr float SpringJump = 2, SpringRestSeconds = 0.08f;
constexpr float SuperBoostSeconds = 4;
/// The runner is invincible for this long after a super boost or a portal.
constexpr float GraceSeconds = 1.5f;
/// From the start of the tunnel boost to its blocker.
const Vec3 ToTunnelBlock{0, 0.5f, 30};

// Relies on DestroyCoin taking the coin out of pool.Coins; otherwise the loop would not end. The
// cells' own lists are emptied afterwards, so that no cell still refers to a destroyed coin.
void ReleaseAllCoins(csVeskRun& run) {
    GameCoinManager& pool = *run.m_CoinManager;
    while (!pool.Coins.empty()) pool.DestroyCoin(pool.Coins.back());
    for (const auto& cell : run.m_cells) {
        cell->m_Coins.clear();
        cell->m_FlyingCoins.clear();
    }
}

}  // namespace

void GamePlayer::ActivateHoverboard() {
    if (PlayerData::CompletedFirstTutorial && GameData::GameState == GameState::Playing &&
        currentPlayerState != PlayerState::Dead) {
        // OfferHoverboard also writes canDoubleTap, which the guard below reads, so a refused
        // offer ends the call there.
        OfferHoverboard(!IsCarried(currentPlayerState) && !Hud().PowerupsActive() && !cooldownActive);
    } else {
        canDoubleTap = TakeTutorialHoverboardStep();
        if (canDoubleTap) OfferHoverboard(true);
    }
    if (!canDoubleTap || !GameData::PlayerCurrentCell || cooldownActive) return;
    if (currentPlayerState == PlayerState::Flying || currentPlayerState == PlayerState::DeathRocket) return;

    if (CurrentTileName().starts_with("Tutorial") && CurrentTileName().ends_with("DoubleTap")) {
        // The tutorial step must work for a player who owns no board, so the count is raised to at
        // least 1. Clearing the tile's name keeps the step from matching again.
        if (PlayerData::Hoverboard <= 0) PlayerData::Hoverboard = 1;
        CurrentTile()->Name.clear();
    }
    // A use is counted only once the helmet has really been shown.
    if (!helmetController || !helmetController->ShowHelmet()) return;
    ++GameData::BoardsUsedOnRun;
    ++PlayerData::BoardsUsed;
    SetupHoverboardHolder();
}

void GamePlayer::OfferHoverboard(bool offered) {
    canDoubleTap = offered;
    Hud().HoverboardBtn->Object().SetActive(offered);
}

void GamePlayer::UpdateHoverboardButton(float dt) {
    // The timer has to fall below zero, and the button stays withheld on the frame when it does.
    // With 0.02 left and a dt of 0.03 it reaches -0.01, and the next call ends the cooldown.
    if (cooldownActive && currentBoardCDTime >= 0) {
        currentBoardCDTime -= dt;
        return OfferHoverboard(false);
    }
    cooldownActive = false;
    canDoubleTap = true;
    if (Hud().PauseButton->Object().IsActiveSelf()) OfferHoverboard(true);
}

void GamePlayer::SetupHoverboardHolder() {
    Analytics::LogEvent("Boost", "Used", "Hoverboard");
    SetupGlider();
}

void GamePlayer::SetupGlider() {
    if (!boardHolder) boardHolder = &SceneObject::Create("boardHolder", PlayerTransform);
    // The loop walks a copy, because moving a part under the holder changes the model's list of
    // children. The holder is a child of the model too and must not become its own parent.
    for (SceneObject* part : std::vector(PlayerTransform->Children())) {
        if (part != boardHolder) part->SetParentKeepingLocalPose(boardHolder);
    }
    boardHolder->SetLocalPosition(BoardLift);
    playerAnim->StartHoverboard();
}

void GamePlayer::HideHoverboard() {
    if (!boardHolder || !boardHolder->IsActiveSelf()) return;
    cooldownActive = true;
    currentBoardCDTime = HoverboardCoolDown;
    // Only the lift is taken back. The parts stay under the holder, which a later SetupGlider uses
    // again.
    boardHolder->SetLocalPosition(Vec3(0));
    playerAnim->StopHoverboard();
}

bool GamePlayer::HasShield() const {
    return helmetController && helmetController->IsActive();
}

// Call it only when HasShield is true, since helmetController is used without a check.
void GamePlayer::LoseShield() {
    HideHoverboard();
    helmetController->HideHelmet();
    GameAudioController::PlayHelmetLost();
}

void GamePlayer::BounceOnSpring() {
    if (!canSpring) return;
    Progress::Add(MissionCode::Springs);
    Progress::Add(MissionType::Spring);
    GameAudioController::PlaySpring();
    // Stays set until OnJumpLanded clears it.
    Springing = true;
    ApplyJumpForce(false, SpringJump);
    m_SpringRoutine.Stop();
    m_SpringRoutine = StartRoutine(ResetSpring());
}

Routine GamePlayer::ResetSpring() {
    co_await Seconds(SpringRestSeconds);
    canSpring = true;
}

void GamePlayer::StartSuperBoost() {
    GameData::IsSuperBoosting = false;
    // Must be set before the routine runs: EndSuperBoost loops on this time and would otherwise go
    // straight to its ending.
    GameData::SuperBoostTime = SuperBoostSeconds;
    currentPlayerState = PlayerState::SuperBoost;
    playerAnim->PlayBoost();
    StartInvincibleSpell(EndSuperBoost());
}

Routine GamePlayer::EndSuperBoost() {
    while (GameData::SuperBoostTime > 0) {
        // Repeated every frame, so coins laid on the track during the boost go as well.
        ReleaseAllCoins(*veskRunClass);
        boostMult = helicopterSpeed;
        if (!GameData::IsPaused) GameData::SuperBoostTime -= PlayDelta();
        co_await NextFrame();
    }
    Log::Info("FINISHED BOOSTING");
    currentPlayerState = PlayerState::Running;
    GameData::ScoreThisRun = OnSuperBoostEndScore;
    RestartSweep();
    co_await PlaySeconds(GraceSeconds);
    veskRunClass->IsInvincible = false;
    Log::Info("FINISHED BOOSTING 2");
}

void GamePlayer::StartInvincibleSpell(Routine spell) {
    veskRunClass->IsInvincible = GameData::IsInvincible = true;
    // The old routine must not live on beside the new one. Half a second into the grace of a super
    // boost it has one second left, and would then clear the run's flag in the middle of a
    // portal's 1.5 seconds.
    m_InvincibleSpell.Stop();
    m_InvincibleSpell = StartRoutine(std::move(spell));
}

void GamePlayer::DropBoosts() {
    // A stopped routine never reaches its last lines, so the flags and the portal animation are
    // reset here in its place.
    if (m_InvincibleSpell.IsRunning()) veskRunClass->IsInvincible = GameData::IsInvincible = false;
    m_InvincibleSpell.Stop();
    if (Hud().portalAnim) Hud().portalAnim->SetActive(false);
    tempSpeed.Stop();
    shadowRay.reset();
    GameData::IsSuperBoosting = GameData::SpeedOverride = false;
    GameData::SuperBoostTime = 0;
}

void GamePlayer::StartTunnelBoost() {
    // The start trigger can be met in several samples; only the first one sets off the effects,
    // until SmashTunnelBlock clears the flag.
    if (std::exchange(TunnelBoost, true)) return;
    RunnerEffects::BurstAt(effects.PunchParticles, PlayerTransform->Position() + ToTunnelBlock);
    RunnerEffects::Show(effects.PunchThroughLightning);
    AudioManager::Manager->PlaySoundOneShot(GameAudioController::Instance->SmashThroughBoostSFX);
}

void GamePlayer::SmashTunnelBlock() {
    ClearTrackAhead();
    RunnerEffects::Burst(effects.SmokeParticles);
    RunnerEffects::Burst(effects.TunnelBoostExplosion);
    RunnerEffects::Show(effects.PunchThroughLightning, false);
    TunnelBoost = false;
    boostMult = 1;
    // Keep this return after the state changes: with sound muted the boost must still end.
    if (AudioManager::SFXMuted) return;
    AudioManager::Manager->StopSound(GameAudioController::Instance->SmashThroughBoostSFX);
    AudioManager::Manager->PlaySoundOneShot(GameAudioController::Instance->SmashThroughExplosionSFX);
}

void GamePlayer::ClearTrackAhead() {
    GameData::PlayerCurrentCell->RemoveObstacles();
    // During the first tutorial the cells ahead stay as they are, and only the current cell loses
    // its obstacles.
    if (PlayerData::CompletedFirstTutorial) veskRunClass->DestroyAndCreate();
}

void GamePlayer::EnterPortal() {
    const auto destination = static_cast<enCellTheme>(veskRunClass->portal->type);
    if (veskRunClass->SelectTransition(destination)) {
        veskRunClass->CreateTranisition(destination);
        // Has to follow the new transition at once, or the runner and the sweep would still stand
        // where the track used to be. The animation below plays even when no transition was
        // selected.
        FollowMovedTrack();
    }
    StartInvincibleSpell(PortalAnim());
}

Routine GamePlayer::PortalAnim() {
    GameAudioController::PlayPortalSound();
    if (Hud().portalAnim) Hud().portalAnim->SetActive(true);
    playerAnim->PlayPortal();
    co_await Seconds(GraceSeconds);
    if (Hud().portalAnim) Hud().portalAnim->SetActive(false);
    playerAnim->PlayRunAfterPortal();
    veskRunClass->IsInvincible = false;
}
