/*
 * Decides what a crash does to the run: a shield may absorb it, a death rocket may carry the
 * runner on, or the runner dies and may be revived. KillPlayer is the way in and the dead flag is
 * its latch, so further unforced hits do nothing until a save or a revive clears it. A death plays
 * out in a routine that ends in OfferRevive, which leads to the prompt, straight to a revive or to
 * the death menu. The revive routine then restores the runner's state and the track, while
 * UpdateResurrectionTimers counts down the protection and the cooldown.
 */
#include "menus/stack/NMenuManager.h"
#include "missions/achievements/Achievements.h"
#include "platform/core/Time.h"
#include "platform/net/Analytics.h"
#include "platform/net/RemoteConfig.h"
#include "platform/render/Camera.h"
#include "player/animation/PlayerAnimation.h"
#include "player/camera/GameCamera.h"
#include "player/runner/GamePlayer.h"
#include "player/runner/PlayerMovement.h"
#include "player/state/GameData.h"
#include "player/state/PlaySeconds.h"
#include "player/state/Progress.h"
#include "player/state/RunLookups.h"
#include "profile/PlayerData.h"
#include "world/run/csVeskRun.h"
#include "world/track/stCell.h"

namespace {

constexpr float EarlyDeathSeconds = 10;
constexpr float ReviveDelay = 0.5f, ReviveCooldown = 4;
/// A revive's protection lasts to the end of the cell, unless the runner is not even this far along it.
constexpr float ProtectedCellShare = 0.3f;

/// By character id.
constexpr std::array RideAsMissions = {MissionType::RideAsMax, MissionType::RideAsLeon, MissionType::RideAsJosh,
                                       MissionType::RideAsAmy};

bool IsReviveActive() {
    return GameData::IsResurrectionActive || GameData::IsSuperResurrectionActive;
}

// Runs on each update once the time is up, since the flag can stay set past the first call. If the
// time ends at 0.7 of a cell, the cell is marked and the protection goes on; it ends at the first
// update that finds the share below 0.3, as it is early in a new cell.
void RunOutRevive() {
    if (GameData::PlayerTimer < ProtectedCellShare) {
        GameData::IsResurrectionActive = false;
    } else {
        GameData::PlayerCurrentCell->RezUsedOnCell = true;
    }
}

void LogDeath(const SceneObject& hitObject) {
    constexpr std::string_view Forbidden = " :-.$#[]/";
    // An object "Box #3" on the tile "Hill-2" is logged as "Hill_2_Box__3", with one underscore
    // for each forbidden character.
    std::string place = fmt::format("{}_{}", CurrentTileName(), hitObject.name);
    std::ranges::replace_if(
        place, [&](char c) { return Forbidden.find(c) != std::string_view::npos; }, '_');
    Analytics::LogEvent("Died", "deathtile", place);
}

}  // namespace

void GamePlayer::KillPlayer(bool forceDeath, SceneObject* hitObject, bool instantKill) {
    if (!PlayerTransform || createdMenuPlayer) return;
    // A forced death must drop the run even while further hits are being ignored.
    if (std::exchange(dead, true)) return forceDeath ? DropRun() : void();
    CountCrash();

    // A wall counts as an instant kill, so neither a shield nor a rocket saves the runner from it.
    const bool instant = instantKill || (hitObject && hitObject->tag == "Wall");
    if (!forceDeath && !instant && (HasShield() || currentPlayerState == PlayerState::DeathRocket)) return AbsorbHit();

    // PlayerTimer is the share of the current cell already run, so a crash halfway along adds half
    // a CellDistance, cut to a whole number.
    GameData::AddDistanceToRun(TruncateToInt(GameData::PlayerTimer * CellDistance));
    if (forceDeath) return DropRun();
    if (!instant && PlayerMovement::CheckDeathRocket(currentPlayerState, *playerAnim)) {
        dead = false;
        StartRoutine(StartRocketUp());
        RunnerEffects::Burst(effects.SmokeParticles);
        // Unlike a shield's save, the rocket always clears the way ahead, in the tutorial too.
        GameData::PlayerCurrentCell->RemoveObstacles();
        return veskRunClass->DestroyAndCreate();
    }

    GameData::PickupMultipier = 1;
    if (std::exchange(GameData::ShouldDeathRocket, false)) ++PlayerData::DeathRocket;
    if (hitObject) LogDeath(*hitObject);
    StartRoutine(PlayDeathAnimation());
}

void GamePlayer::CountCrash() {
    Camera::Main()->fieldOfView = GameCamera::runningFOV;
    if (!onSlide) RunnerEffects::BurstAt(effects.DeathParticles, PlayerTransform->Position() + Vec3(0, 0.5f, 0));
    // Counts early deaths in a row: a crash at 9 seconds adds one, a crash at 10 or later sets the
    // count back to nought. Hits that a shield then absorbs count too, as this runs before the
    // shield is looked at.
    timesDiedEarly = timeRunning < EarlyDeathSeconds ? timesDiedEarly + 1 : 0;
    CheckWhichCharacterUsed();
    Achievements::AddProgressToAchievements(AchievementType::Crash, 1);
}

void GamePlayer::CheckWhichCharacterUsed() {
    if (const auto id = static_cast<size_t>(GameData::CharacterUsedOnRun); id < RideAsMissions.size())
        Progress::Add(RideAsMissions[id]);
}

void GamePlayer::AbsorbHit() {
    playerMovement->m_PlayerSlide = 0;
    // During a rocket flight dead stays set, so later unforced hits end at the top of KillPlayer.
    if (currentPlayerState == PlayerState::DeathRocket) return;
    dead = false;
    ClearTrackAhead();
    RunnerEffects::Burst(effects.SmokeParticles);
    LoseShield();
    Stumble(true, false);
}

Routine GamePlayer::PlayDeathAnimation() {
    currentPlayerState = PlayerState::Dead;
    DetachEffects();
    effects.HideLasting();
    // A run that found no track has no shadow.
    if (m_PlayerShadow) m_PlayerShadow->SetActive(false);
    playerAnim->PlayDeathAnim(deathAnim);
    veskRunClass->StopObstacleMovement();
    co_await PlaySeconds(DeathSeconds);
    // The run may have ended, or the runner been revived, during the wait, so both are checked
    // again.
    if (IsRunOn() && dead) OfferRevive(false);
}

void GamePlayer::OfferRevive(bool always) {
    const bool earned = PlayerData::TimesDied >= RemoteConfig::GetInt("FirstReviveDeath");
    // With no revive running, always stands in for having earned one. With one running there is no
    // prompt, and only an earned revive goes ahead.
    if (!IsReviveActive()) return earned || always ? OpenResurrectionPrompt() : SendToDeathMenu();
    GameData::PlayerCurrentCell->RezUsedOnCell = true;
    return earned ? OnMenuResurrect() : SendToDeathMenu();
}

void GamePlayer::OpenResurrectionPrompt() {
    m_IsInResurrectionMenu = true;
    NMenuManager::Manager->OpenResurrectionMenu();
}

void GamePlayer::OnMenuResurrect() {
    // A second call while the routine still waits must not start another revive.
    if (!m_ReviveRoutine.IsRunning()) m_ReviveRoutine = StartRoutine(WaitForResurrection());
}

Routine GamePlayer::WaitForResurrection() {
    co_await PlaySeconds(ReviveDelay);
    if (!IsRunOn() || !PlayerTransform) co_return;

    dead = m_IsInResurrectionMenu = onScaffold = TunnelBoost = false;
    GameData::SpawnBoostTiles = GameData::SpawnFlightTiles = GameData::SpawnFlightTiles2 = false;
    boostMult = 1;
    currentPlayerState = PlayerState::Running;
    m_PlayerShadow->SetActive(true);
    ActivatePaidResurrection();
    veskRunClass->CreateResurrectionCells();
    FollowMovedTrack();
    AttachEffects();
}

void GamePlayer::ActivatePaidResurrection() {
    GameData::IsResurrectionActive = true;
    m_PlayerDirection = GameData::PlayerCurrentCell->CellDirection;
    // The rocket's climb detaches the board, so it is put back at the runner's origin; a board
    // that is still attached keeps its pose.
    if (!m_PlayerHoverBoard->Parent()) {
        m_PlayerHoverBoard->SetParentKeepingLocalPose(PlayerTransform);
        m_PlayerHoverBoard->SetLocalPosition(Vec3(0));
    }
    ResetPlayerHeight();
    playerAnim->m_playerAnimationState = PlayerAnimation::AnimationState::RUNNING;
    NMenuManager::Manager->OnResurrectionUsed();
}

void GamePlayer::UpdateResurrectionTimers() {
    if (GameData::IsResurrectionActive) {
        GameData::ResurrectionTimeLeft -= Time::Delta();
        if (GameData::ResurrectionTimeLeft <= 0) RunOutRevive();
    }
    // Tested after the block above, so the cooldown starts in the same update that ends the
    // revive. It is not held at nought but runs on below it.
    if (!IsReviveActive()) GameData::ResurrectionCooldownLeft -= Time::Delta();
}

void GamePlayer::OnUsedResurrection() {
    GameData::ResurrectionTimeLeft = 0;
    GameData::IsResurrectionActive = GameData::IsSuperResurrectionActive = false;
    GameData::ResurrectionCooldownLeft = ReviveCooldown;
    if (currentPlayerState != PlayerState::DeathRocket) m_PlayerDeathRocket->SetActive(false);
}

bool GamePlayer::CanUseResurrect() const {
    return GameData::GameState == GameState::Playing && !IsReviveActive();
}
