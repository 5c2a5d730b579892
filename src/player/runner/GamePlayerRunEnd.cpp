/*
 * Settles a finished run or drops an unfinished one, then clears what the next run must not
 * inherit. SendToDeathMenu counts the run toward missions and achievements, banks coins, distance
 * and records through SavePlayerData, and ends at the death menu. DropRun takes the short way and
 * banks no coins, distance or score. Both go through ResetPlayerData for the values and
 * CleanupPlayerObjects for the scene objects. m_RunIsCounted keeps a run from being settled twice.
 */
#include "menus/stack/NMenuManager.h"
#include "missions/achievements/Achievements.h"
#include "missions/random/MissionManager.h"
#include "missions/random/MissionObject.h"
#include "missions/stars/Mission.h"
#include "platform/net/Analytics.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scenes.h"
#include "player/audio/GameAudioController.h"
#include "player/camera/GameCamera.h"
#include "player/camera/csSmoothFollow.h"
#include "player/props/JetpackController.h"
#include "player/runner/GamePlayer.h"
#include "player/runner/PlayerMovement.h"
#include "player/state/GameData.h"
#include "player/state/Progress.h"
#include "profile/GameConstants.h"
#include "profile/PlayerData.h"
#include "rewards/scratchcards/ScratchcardMenu.h"
#include "rewards/wordhunt/DailyTaskManager.h"
#include "services/rating/RateMeMenu.h"
#include "world/run/csVeskRun.h"

namespace {

constexpr int DeathsBeforeRating = 5;
constexpr float FirstChavDelay = 10;

void SettleRandomMissions() {
    Progress::Add(MissionCode::Runs);
    MissionManager::instance->ApplyEndofRunRewards();
    MissionManager::instance->ResetSingleRunProgress();
}

void ResetOneRunGoals() {
    Mission::ResetOneRunMissions();
    Achievements::ResetOneRunAchievements();
}

void KeepRecord(Stored<int>& record, int result) {
    // A tie leaves the record untouched, so the stored value is written only for a real
    // improvement.
    if (result > record) record = result;
}

}  // namespace

void GamePlayer::SendToDeathMenu() {
    if (m_RunIsCounted) return;
    // Returns before m_RunIsCounted is set, so nothing is settled while a scratchcard is left and
    // a later call can still count this run.
    if (PlayerData::ScratchCards > 0) {
        NMenuManager::Manager->scratchcardPopup->fromMenu = ScratchcardMenu::MENU::INGAME;
        return NMenuManager::Manager->scratchcardPopup->Show();
    }
    m_RunIsCounted = true;

    SettleRandomMissions();
    dead = false;
    Camera::Main()->fieldOfView = GameCamera::runningFOV;
    GameData::SavedNumberOfRuns = ++PlayerData::SavedNumberOfRuns;
    Achievements::AddExactProgressToAchievements(AchievementType::CollectExactCoins,
                                                 static_cast<float>(GameData::CoinsCollectedOnRun));
    veskRunClass->StopObstacleSounds();
    ResetOneRunGoals();
    ResetPlayerData();
    // The totals are added only if the state is not yet Death, which is why the state is assigned
    // after this test and not before it.
    if (GameData::GameState != GameState::Death) SavePlayerData();
    GameData::GameState = GameState::Death;
    // Has to follow ResetPlayerData, which leaves the state at Running.
    currentPlayerState = PlayerState::Dead;
    CleanupPlayerObjects();
    PlayerData::SaveAll();
    Progress::Add(MissionType::PlayGame);

    if (GameData::ScoreThisRun > static_cast<float>(GameData::BestScoreWeekly)) {
        GameData::BestScoreWeekly = TruncateToInt(GameData::ScoreThisRun);
    } else {
        // The rating request is tried only after a run that did not beat the weekly best.
        AskForRating();
    }
    NMenuManager::Manager->OnDeathMenuShow();
}

// Leaves GameState and the player's totals alone; of the saves made for a settled run, only the
// daily tasks are written here.
void GamePlayer::DropRun() {
    ResetOneRunGoals();
    ResetPlayerData();
    GameData::IsScoreBoosting = false;
    dead = false;
    DailyTaskManager::Manager->Save();
    CleanupPlayerObjects();
}

void GamePlayer::AskForRating() {
    // Passes from the second play and the sixth death on: with TimesDied at 5 it still returns.
    if (PlayerData::AskedToRate == 1 || PlayerData::NumTimesPlayed <= 1 || PlayerData::TimesDied <= DeathsBeforeRating)
        return;
    if (!RateMe) RateMe = Scenes::Find<RateMeMenu>();
    // AskedToRate stays unset when the scene has no panel, so the question can come up on a later
    // run.
    if (!RateMe) return;
    RateMe->ShowRateMePanel();
    PlayerData::AskedToRate = 1;
}

void GamePlayer::SavePlayerData() {
    PlayerData::TotalDistance += GameData::DistanceThisRun;
    PlayerData::TotalCoins += GameData::CoinsCollectedOnRun;
    KeepRecord(PlayerData::MostCoins, GameData::CoinsCollectedOnRun);
    KeepRecord(PlayerData::FurthestDistance, GameData::DistanceThisRun);
    PlayerData::Coins += GameData::CoinsCollectedOnRun;
    DailyTaskManager::Manager->Save();
    Mission::SaveAll();
    Achievements::SaveAll();

    // Everything below is for a new best score only, so a tied score sends no event and does not
    // set HitHighscore.
    if (GameData::ScoreThisRun <= PlayerData::BestScore) return;
    Analytics::LogEvent("new_highscore", "highscore", GameData::ScoreThisRun);
    PlayerData::BestScore = GameData::ScoreThisRun;
    GameData::BestScore = TruncateToInt(GameData::ScoreThisRun);
    GameData::HitHighscore = true;
}

void GamePlayer::ResetPlayerData() {
    DropBoosts();
    GameData::ShouldDeathRocket = GameData::IsResurrectionActive = GameData::IsSuperResurrectionActive = false;
    GameData::HelicopterMod = 1;
    GameData::PlayerRunSpeed = GameData::PlayerSpawnSpeed = GameConstants::MinSpeed;
    GameData::MagnetTimeRemaining = GameData::CoinMultiplierTimeRemaining = GameData::ScoreMultiplierTimeRemaining = 0;
    GameData::HelmetTimeRemaining = 0;
    GameData::ChavTilesRemaining = GameData::BoughtResurrectionsThisRun = 0;
    GameData::ChavTimeUntilAvailable = FirstChavDelay;
    GameData::TileForceSpawnList.clear();
    // The movement object does not exist until CreatePlayer has run once.
    if (playerMovement) {
        playerMovement->m_tilt = playerMovement->m_PlayerSlide = 0;
        playerMovement->m_PlayerJumpHeight = playerMovement->m_PlayerJumpVelocity = 0;
    }
    timeRunning = m_Stumble = 0;
    m_IsInResurrectionMenu = false;
    currentPlayerState = PlayerState::Running;
}

void GamePlayer::CleanupPlayerObjects() {
    // The pointer is cleared as the shadow is destroyed, so a second cleanup finds null and skips
    // it. CreatePlayer relies on this, since it cleans up again after a run that has already
    // ended.
    if (m_PlayerShadow) std::exchange(m_PlayerShadow, nullptr)->Destroy();
    if (gameCamera) gameCamera->Cleanup();
    if (jetpackController) jetpackController->Cleanup();
    // Used without a null check, so StartStep must have fetched the follow camera before any
    // cleanup.
    m_CameraSmoothFollow->Release();
    effects.HideLasting();
    GameAudioController::ResetSounds();
    DestroyModel();
}
