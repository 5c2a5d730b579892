/*
 * Starts, ends and resumes runs, and passes small requests on to the play screen, the profile and
 * the audio. PlayGame and RestartGame both reset the per-run flag and reload the saved data before
 * they hand over to csVeskRun. Pausing and ending are expressed through GameData, which ResumeGame
 * and TweenAlpha read to decide whether to go on. The options are held twice, in PlayerData and in
 * GameData, and LoadGameData and SaveGameData copy them in opposite directions.
 */
#include "menus/dialogs/MessageBox.h"
#include "menus/hud/MenuPlay.h"
#include "menus/stack/NMenuManager.h"
#include "missions/achievements/AchievementType.h"
#include "missions/achievements/Achievements.h"
#include "missions/stars/Mission.h"
#include "missions/stars/MissionType.h"
#include "platform/core/Time.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/SceneObject.h"
#include "player/audio/GameAudioController.h"
#include "player/state/GameData.h"
#include "player/state/GameState.h"
#include "profile/PlayerData.h"
#include "rewards/timers/RewardTimer.h"
#include "world/run/csVeskRun.h"

void NMenuManager::PlayGame() {
    // Tested before anything is reset, so a refused start leaves the state and the stack as they
    // were.
    if (!csVeskRun::Instance->HasUsableTrack()) {
        MessageBox::Show("No Track",
                         "The track documents hold nothing to run on. The log says what is wrong with them.");
        return;
    }
    GameData::DeathRocketUsedThisRun = false;
    LoadGameData();
    csVeskRun::Instance->StartNewGame();
    DisplayPlayMenu();
    rewardTimer->StartTimer();
}

void NMenuManager::RestartGame() {
    GameData::DeathRocketUsedThisRun = false;
    LoadGameData();
    csVeskRun::Instance->RunAgain();
}

void NMenuManager::EndGame() {
    rewardTimer->LogTimer();
    csVeskRun::Instance->EndGame();
    GameData::GameState = GameState::Death;
}

void NMenuManager::OnDeathMenuShow() {
    DisplayLevelEndMenu();
}

void NMenuManager::ResumeGame() {
    // Without this guard, a call outside a pause would pop whatever screen is on top.
    if (!GameData::IsPaused) return;
    PopMenu();
    SetPlayResumeCountdown();
}

void NMenuManager::SetPlayResumeCountdown() {
    // The routine runs on the play screen, which PopMenu shows again first if it lies directly
    // beneath the pause screen.
    m_MenuPlay->StartRoutine(m_MenuPlay->WaitForPauseResume());
}

void NMenuManager::OnResurrectionUsed() {
    Mission::AddProgressToMissions(MissionType::Revive, 1);
    Achievements::AddProgressToAchievements(AchievementType::Resurrect, 1);
}

void NMenuManager::LoadGameData() {
    GameData::LoadSavedData();
    GameData::OptionSensitivity = PlayerData::Sensitivity;
    GameData::OptionSoundVolume = PlayerData::Sound;
    GameData::OptionMusicVolume = PlayerData::Music;
}

void NMenuManager::SaveGameData() {
    PlayerData::Sensitivity = GameData::OptionSensitivity;
    PlayerData::Sound = GameData::OptionSoundVolume;
    PlayerData::Music = GameData::OptionMusicVolume;
}

NMenuManager::PurchaseResult NMenuManager::CanSpendAmountAndPurchase(int moneyVal) {
    // An exact match is enough: 500 coins pay for 500 and leave 0. A refusal changes nothing and
    // plays no sound.
    if (PlayerData::Coins < moneyVal) return PurchaseResult::NO_CURRENCY;
    PlayerData::Coins -= moneyVal;
    GameAudioController::PlayShopUpgrade();
    return PurchaseResult::HAS_ENOUGH_GOLD;
}

void NMenuManager::PlayCameraSmoke() {
    // CameraSmoke is set in Start, so this must not be called earlier. Restart plays the effect
    // from its beginning even if it is still active.
    CameraSmoke->SetActive(true);
    CameraSmoke->Get<ParticleSystem>()->Restart();
}

void NMenuManager::SendNotification(const std::string& title, const std::string& message) {
    m_MenuPlay->ShowNotification(title, message);
}

void NMenuManager::SendLetterNotification() {
    m_MenuPlay->DisplayLetterNotification();
}

void NMenuManager::UpdateCoinDisplay() {
    m_MenuPlay->UpdateCoinDisplay();
}

void NMenuManager::UpdateMultiplier() {
    m_MenuPlay->UpdateMultiplier();
}

void NMenuManager::OnHideStartingConsumables() {
    m_MenuPlay->ShowPause();
}

// Works as a timer: the object and both alpha values are unnamed and unused. Paused frames are
// waited through without being counted. With `time` 1 and frames of 0.25 s, four playing frames
// fill it and the callback comes on the frame after. A `time` of 0 calls back at once.
Routine NMenuManager::TweenAlpha(Handle<SceneObject>, float, float, float time, std::function<void()> onComplete) {
    for (float elapsed = 0; elapsed < time;) {
        if (GameData::GameState == GameState::Playing) {
            elapsed += Time::Delta();
        } else if (GameData::GameState != GameState::Pause) {
            co_return;
        }
        co_await NextFrame();
    }
    if (onComplete) onComplete();
}
