/*
 * Shows the best score with a model of the character and board used on the run. Each showing
 * rebuilds the model at a tenth of its size and starts two routines: one grows it into place, the
 * other brings the music back after a sting. They check the model and the panel as they go, and
 * stop when these are gone.
 */
#include "services/leaderboards/MenuHighScore.h"

#include "menus/select/ShowModel.h"
#include "menus/stack/NMenuManager.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Ui.h"
#include "player/audio/AudioManager.h"
#include "player/audio/GameAudioController.h"
#include "player/state/GameData.h"
#include "profile/PlayerData.h"

namespace {

constexpr float RiderYaw = 31.3f;
constexpr float StartScale = 0.1f, AimScale = 1.1f;
constexpr float ApproachRate = 1.2f;
constexpr float StingSeconds = 2;
constexpr float FadePerSecond = 0.5f;

// Gives 0 while the game is paused, so the wait and the fade in FadeInMusic hold still and then go
// on from where they were.
float UnpausedDelta() {
    return GameData::GameState == GameState::Pause ? 0 : Time::Delta();
}

}  // namespace

void MenuHighScore::Assemble() {
    const Scenes::Assembly assembly;
    NMenuManager::Manager->m_MenuHighScore = Load<MenuHighScore>("MenuHighScore");
}

void MenuHighScore::Bind(const Layout& layout) {
    showTopBar = ShouldPlayMusic = false;
    layout.Bind(CharacterHolder, "CharacterHolder");
    layout.Bind(m_Score, "Score");
    layout.OnClick("TapToContinue", this, &MenuHighScore::TapToContinueOnClick);
    ShowModel::PrepareHolder(*CharacterHolder);
    CharacterHolder->SetLocalEulerAngles({0, 180, 0});
}

void MenuHighScore::Show() {
    IMenu::Show();
    // Routines left from an earlier showing would otherwise act on the new model and the volume
    // alongside the new ones.
    StopAllRoutines();
    m_Score->text = Strings::Grouped(TruncateToInt(PlayerData::BestScore));
    ShowModel::Remove(m_PlayerObject);
    m_PlayerObject = &ShowModel::MakeCharacter(GameData::CharacterUsedOnRun, *CharacterHolder);
    ShowModel::MakeBoard(GameData::BikeUsedOnRun, *m_PlayerObject);
    ShowModel::Play(*m_PlayerObject, "Idle_Inter1");
    m_PlayerObject->SetLocalEulerAngles({0, RiderYaw, 0});
    m_PlayerObject->SetLocalScale(Vec3(StartScale));
    m_PlayerObject->SetLocalPosition(Axis::Left);

    StartRoutine(ScaleForward());
    GameAudioController::PlayHighScoreSting();
    StartRoutine(FadeInMusic());
}

void MenuHighScore::TapToContinueOnClick() {
    NMenuManager::Manager->OnDeathMenuShow();
}

Routine MenuHighScore::ScaleForward() {
    // Each step covers only part of the gap to AimScale, so the aim lies above 1 to make sure that
    // 1 is passed. The gap shrinks from 1.1 - 0.1 = 1 to 0.1, which takes about ln 10 = 2.3
    // seconds.
    for (; m_PlayerObject && m_PlayerObject->LocalScale().x < 1; co_await EndOfFrame()) {
        m_PlayerObject->SetLocalPosition(Lerp(m_PlayerObject->LocalPosition(), Vec3(0), Time::Delta() * ApproachRate));
        m_PlayerObject->SetLocalScale(Lerp(m_PlayerObject->LocalScale(), Vec3(AimScale), Time::Delta()));
    }
}

Routine MenuHighScore::FadeInMusic() {
    for (float waited = 0; waited < StingSeconds && IsPanelShowing(); waited += UnpausedDelta()) co_await EndOfFrame();
    if (!IsPanelShowing() || AudioManager::MusicMuted) co_return;
    GameAudioController::ResumeMusic();
    for (float volume = 0; volume < 1 && IsPanelShowing(); volume += FadePerSecond * UnpausedDelta()) {
        GameAudioController::SetVolume(volume);
        co_await EndOfFrame();
    }
    // Also reached when the panel is hidden during the fade, so the music is not left at a partial
    // volume.
    GameAudioController::SetVolume(1);
}
