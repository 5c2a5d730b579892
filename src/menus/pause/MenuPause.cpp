/*
 * Shows the pause screen over a run and leaves it in one of two ways. Resuming pops the menu and
 * starts the countdown; going home kills the runner, ends the game, hides this menu and the HUD
 * directly and then settles the missions and the death count. Show stores and refreshes mission
 * progress and pauses the run's sound. FrameStep also watches GameData::WatchingVid, which makes
 * the menu close itself through HideMe.
 */
#include "menus/pause/MenuPause.h"

#include "menus/hud/MenuPlay.h"
#include "menus/stack/NMenuManager.h"
#include "missions/random/MissionManager.h"
#include "missions/random/MissionObject.h"
#include "platform/core/Log.h"
#include "platform/net/Analytics.h"
#include "platform/net/RemoteConfig.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Ui.h"
#include "player/audio/AudioManager.h"
#include "player/audio/GameAudioController.h"
#include "player/runner/GamePlayer.h"
#include "player/state/GameData.h"
#include "player/state/GameState.h"
#include "player/state/PlayerState.h"
#include "profile/PlayerData.h"
#include "world/run/csVeskRun.h"

namespace {

void NoteTutorialDeath(int deaths) {
    const int houseDeath = RemoteConfig::GetInt("HouseTutorialDeath");
    // With a houseDeath of 3, deaths 1 and 2 log both events and death 3 sets FirstDeath; a later
    // death sets it only if it equals ChestTutorialDeath.
    if (houseDeath > deaths) {
        Analytics::LogEvent("tutorial_complete", "step", "complete");
        Analytics::LogEvent("menu_tutorial_begin", "step", "began");
    } else if (deaths == houseDeath || deaths == RemoteConfig::GetInt("ChestTutorialDeath")) {
        Preferences::SetInt("FirstDeath", 1);
    }
}

}  // namespace

void MenuPause::Assemble() {
    const Scenes::Assembly assembly;
    NMenuManager::Manager->m_MenuPause = Load<MenuPause>("MenuPause");
}

void MenuPause::Bind(const Layout& layout) {
    showBanner = true;
    showTopBar = false;
    ShouldPlayMusic = false;
    layout.Bind(missionList, "missionList");
    // These objects sit in this layout but are held by the HUD, so m_MenuPlay must exist before
    // the bind.
    layout.Bind(NMenuManager::Manager->m_MenuPlay->PauseWoDBack, "PauseWoDBack");
    layout.Bind(NMenuManager::Manager->m_MenuPlay->PauseWoDFront, "PauseWoDFront");
    layout.OnClick("ResumeButton", this, &MenuPause::BackButtonOnClick);
    layout.OnClick("HomeButton", this, &MenuPause::MainMenuButtonOnClick);
}

void MenuPause::FrameStep() {
    FitBannerSpacers();
    if (!GameData::WatchingVid) return;
    Log::Info("remove pause");
    StartRoutine(HideMe());
    // Cleared at once, so that HideMe is started once and not again in the next frame.
    GameData::WatchingVid = false;
}

void MenuPause::Show() {
    NMenuManager::Manager->m_MenuPlay->PauseShowLetters();
    for (MissionObject* mission : MissionManager::instance->ingameMissionObjects) {
        // Saved first, because the next call reads back what is saved.
        mission->SaveProgress();
        mission->GetDataFromSaved();
        mission->UpdateText();
    }
    IMenu::Show();
    Analytics::LogEvent("MenuPause");
    GameData::GameState = GameState::Pause;
    AudioManager::Manager->PauseAll();
    csVeskRun::Instance->PauseObstacleAudio(true);
}

void MenuPause::BackButtonOnClick() {
    // HideMe calls this at the end of the frame, when the menu may already be closed.
    if (!IsPanelShowing()) return;
    GameAudioController::PlayMenuBack();
    NMenuManager::Manager->PopMenu();
    NMenuManager::Manager->SetPlayResumeCountdown();
}

void MenuPause::MainMenuButtonOnClick() {
    NMenuManager& manager = *NMenuManager::Manager;
    GamePlayer& runner = *csVeskRun::Instance->m_GamePlayer;
    runner.KillPlayer(true, nullptr, false);
    manager.EndGame();
    // Not popped: after "play again" the last run's end screen lies beneath the HUD.
    Hide();
    manager.m_MenuPlay->Hide();
    manager.ClearToMainMenu();
    runner.currentPlayerState = PlayerState::Idle;
    // Counted before NoteTutorialDeath, which gets the total with this run included.
    PlayerData::TimesDied += 1;
    // Applied before the next line resets the single-run progress.
    MissionManager::instance->ApplyEndofRunRewards();
    MissionManager::instance->ResetSingleRunProgress();
    NoteTutorialDeath(PlayerData::TimesDied);
}

Routine MenuPause::HideMe() {
    co_await EndOfFrame();
    BackButtonOnClick();
}
