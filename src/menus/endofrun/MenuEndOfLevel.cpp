/*
 * Closes a finished run: Show ends the game, books the run in the profile and analytics, puts the
 * character's model on display and starts a routine that counts up the score and coins.
 * AnimatedShow skips the count if HasSeenDeathScreenThisRun is set, which TallyScores does only at
 * its very end. Hide stops the routine and its sound and removes the model. The chests, character
 * and hoverboard buttons first call HomeButtonOnClick and then open their target.
 */
#include "menus/endofrun/MenuEndOfLevel.h"

#include "menus/mainmenu/MenuMain2.h"
#include "menus/select/MenuCharacterSelect.h"
#include "menus/select/ShowModel.h"
#include "menus/settings/MenuOptions.h"
#include "menus/stack/NMenuManager.h"
#include "missions/achievements/AchievementType.h"
#include "missions/achievements/Achievements.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/net/Analytics.h"
#include "platform/net/RemoteConfig.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Ui.h"
#include "player/audio/GameAudioController.h"
#include "player/camera/CutsceneCameraTransform.h"
#include "player/registry/BMXCharaceBikeManager.h"
#include "player/state/GameData.h"
#include "profile/PlayerData.h"
#include "rewards/revive/MenuResurrection.h"
#include "rewards/wordhunt/DailyTaskManager.h"
#include "rewards/wordhunt/WordHuntRewardPopup.h"
#include "services/adverts/RewardType.h"
#include "services/adverts/VideoRewardHelper.h"
#include "world/run/csVeskRun.h"
#include "world/track/enCellTheme.h"

namespace {

constexpr float CharacterScale = 1.2f;
constexpr float TallyDelay = 0.4f;
/// Totals a second.
constexpr float TallySpeed = 1.5f;
// Once the shown score is 1 short of the total, it jumps there.
constexpr int ScoreSnap = 2;
constexpr float HighScorePause = 0.6f;
constexpr int RunsBetweenAds = 2;

void LogButton(const char* name) {
    Analytics::LogEvent("DeathMenuButtons", "ButtonClicked", name);
}

void LogTutorialStep(std::string_view deathKey, const char* step) {
    // The step is logged on one death only, the one whose number the remote configuration holds
    // under this key.
    if (PlayerData::TimesDied != RemoteConfig::GetInt(deathKey)) return;
    Log::Info("menu_tutorials - step - {}", step);
    Analytics::LogEvent("menu_tutorials", "step", step);
}

void RestartTallySound() {
    GameAudioController::StopScoreTally();
    GameAudioController::PlayScoreTally();
}

int RunScore() {
    // Drops the fraction, so 1234.9 is shown as 1234.
    return TruncateToInt(GameData::ScoreThisRun);
}

}  // namespace

void MenuEndOfLevel::Assemble() {
    const Scenes::Assembly assembly;
    NMenuManager::Manager->m_MenuDeath2 = Load<MenuEndOfLevel>("MenuEndOfLevel");
}

void MenuEndOfLevel::Bind(const Layout& layout) {
    layout.Bind(scoreTxt, "scoreTxt");
    layout.Bind(multiplierTxt, "multiplierTxt");
    layout.Bind(coinsTxt, "coinsTxt");
    layout.Bind(coinMultTxt, "coinMultTxt");
    layout.Bind(m_BestText, "BestText");
    layout.Bind(m_NewBest, "NewBest");
    layout.Bind(doubleRewardButton, "doubleRewardButton");
    layout.Bind(playBlocker, "playBlocker");
    layout.Bind(chestsBlocker, "chestsBlocker");
    layout.Bind(characterBikeHolder, "characterBikeHolder");
    ShowModel::PrepareHolder(*characterBikeHolder);
    characterBikeHolder->SetLocalEulerAngles({0, 180, 0});

    layout.OnClick("homeButton", this, [this] { HomeButtonOnClick(true); });
    layout.OnClick("playButton", this, &MenuEndOfLevel::PlayButtonOnClick);
    layout.OnClick("chestsButton", this, &MenuEndOfLevel::ChestsButtonOnClick);
    layout.OnClick("characterButton", this, &MenuEndOfLevel::CharacterButtonOnClick);
    layout.OnClick("hoverboardButton", this, &MenuEndOfLevel::BoostsButtonOnClick);
    layout.OnClick("doubleRewardButton", this, &MenuEndOfLevel::DoubleRewardButtonOnClick);
}

void MenuEndOfLevel::StartStep() {
    coinMultTxt->text = fmt::format("x{}", RemoteConfig::GetInt("CoinForAd_Amount"));
}

void MenuEndOfLevel::Show() {
    NMenuManager::Manager->EndGame();
    csVeskRun::Instance->IsInvincible = false;
    doubleRewardButton->SetActive(true);
    GameAudioController::PlayMenuMusic();
    csVeskRun::Instance->ApplyInstantCameraTransform(CutsceneCameraTransform::FW2_MAINMENU, false);

    PlayerData::TimesDied += 1;
    Analytics::LogEvent("Run", "Number_Of_Runs", PlayerData::TimesDied.Get());
    // The model has to exist before ShowModel::Play dereferences it below.
    MakeCharacter(GameData::CharacterUsedOnRun, GameData::CharacterCostumeUsedOnRun);
    GameData::IsScoreBoosting = false;
    Analytics::LogEvent("MenuDeath");
    PlayerData::TotalScore += GameData::ScoreThisRun;
    IMenu::Show();
    BMXCharaceBikeManager::Instance->ClearCharacters();

    // Zeros go in first, so that an earlier run's totals don't show during the delay before the
    // count.
    ShowTotals(0, 0);
    StartRoutine(AnimatedShow());
    ShowModel::Play(*characterObj, "Idle_Inter3");
    chestsBlocker->SetActive(!PlayerData::CompletedChestTutorial);
    AnnounceFinishedWord();
    GameData::CurrentTheme = enCellTheme::Islands;
}

void MenuEndOfLevel::Hide() {
    StopAllRoutines();
    // A tally cut off by the line above never reaches its own stop, so the sound is ended here. It
    // doesn't reach the seen flag either, so the next Show counts from 0 again.
    GameAudioController::StopScoreTally();
    ShowModel::Remove(characterObj);
    IMenu::Hide();
}

void MenuEndOfLevel::AnnounceFinishedWord() {
    // The flag is cleared as it is read, so a later Show doesn't repeat the popup.
    if (std::exchange(DailyTaskManager::Manager->showWordCompletePopup, false))
        NMenuManager::Manager->wordhuntPopup->Show();
}

void MenuEndOfLevel::MakeCharacter(int id, int) {
    // The old model goes first, so the display doesn't end up with two.
    ShowModel::Remove(characterObj);
    characterObj = &ShowModel::MakeCharacter(id, *characterBikeHolder);
    characterObj->SetLocalScale(Vec3(CharacterScale));
}

// Serves both as the zeroed start of the count and as the finished state. The multiplier and best
// score are filled in right away, as only the score and coins count up.
void MenuEndOfLevel::ShowTotals(int score, int coins) {
    scoreTxt->text = Strings::Grouped(score);
    coinsTxt->text = Strings::Grouped(coins);
    multiplierTxt->text = fmt::format("x{}", GameData::ScoreMultiplier());
    m_BestText->text = Strings::Grouped(GameData::BestScore);
    m_NewBest->SetActive(false);
}

Routine MenuEndOfLevel::AnimatedShow() {
    if (GameData::HasSeenDeathScreenThisRun) {
        ShowTotals(RunScore(), GameData::CoinsCollectedOnRun);
    } else {
        co_await TallyScores();
    }
}

Routine MenuEndOfLevel::TallyScores() {
    // Read now: the reward of the doubling video clears it, and that may come before the coins have their turn.
    const int coins = GameData::CoinsCollectedOnRun;
    co_await Seconds(TallyDelay);
    RestartTallySound();
    co_await CountUp(scoreTxt, RunScore(), ScoreSnap);

    GameAudioController::StopScoreTally();
    if (GameData::HitHighscore) {
        GameAudioController::PlayHighScore();
        m_NewBest->SetActive(true);
        co_await Seconds(HighScorePause);
    } else {
        GameAudioController::PlayScoreTallyEnd();
    }
    RestartTallySound();
    // No label is given, so nothing visible counts; this only keeps the tally sound going for as
    // long as a count to the distance takes.
    co_await CountUp(nullptr, GameData::DistanceThisRun, 0);

    GameAudioController::PlayScoreTallyEnd();
    RestartTallySound();
    co_await CountUp(coinsTxt, coins, 0);

    GameAudioController::StopScoreTally();
    GameAudioController::PlayScoreTallyEnd();
    GameData::HasSeenDeathScreenThisRun = true;
}

Routine MenuEndOfLevel::CountUp(Handle<Text> label, int total, int snap) {
    // The sum has 64 bits because the last step can carry it past the largest int when the total
    // is near that limit. A total of 0 skips the loop and leaves the label as it was.
    for (std::int64_t shown = 0; shown < total;) {
        // The step is a share of the total, so large totals all take about two thirds of a second:
        // at 1/32 second a frame, 6400 moves by 300 and is done in 22 frames. The minimum of 1
        // keeps a total of 10, whose share would be 0.47, from standing still.
        shown += TruncateToInt(std::max(1.0f, Time::Delta() * TallySpeed * static_cast<float>(total)));
        // With a snap of 0 this only trims an overshoot; with 2 and a total of 100, a count of 99
        // becomes 100.
        if (shown > total - snap) shown = total;
        if (label) label->text = Strings::Grouped(shown);
        co_await NextFrame();
    }
}

void MenuEndOfLevel::HomeButtonOnClick(bool clicked) {
    NMenuManager& manager = *NMenuManager::Manager;
    // There is no way home while the resurrection menu's LoadingAd object is active.
    if (manager.m_MenuResurrection->LoadingAd->IsActiveSelf()) return;
    if (playBlocker->IsActiveSelf() && !clicked) return;
    if (manager.m_MenuSettings->IsPanelShowing()) {
        // With the settings open, this press closes only them and the screen stays.
        manager.HideSettingsMenu();
        return;
    }
    if (clicked) LogButton("Home");
    LogTutorialStep("ChestTutorialDeath", "HomeAgain");
    LogTutorialStep("HouseTutorialDeath", "Home");
    GameAudioController::PlayMenuBack();
    manager.DisplayMainMenu();
}

void MenuEndOfLevel::PlayButtonOnClick() {
    GameAudioController::PlayMenuBongoTry();
    NMenuManager::Manager->PlayGame();
}

void MenuEndOfLevel::ChestsButtonOnClick() {
    if (csVeskRun::Instance->MENU_TUTORIAL_SELECTION == 1 && PlayerData::TimesDied == 1) {
        Analytics::LogEvent("menu_tutorials_1", "step", "Chests");
    }
    LogButton("Chests");
    GameAudioController::PlayMenuForward();
    HomeButtonOnClick(false);
    // Raises the main menu button's own click, so that whatever is connected to it runs as if it
    // had been pressed there.
    NMenuManager::Manager->m_MenuMain2->ChestsButton->onClick.Raise();
}

void MenuEndOfLevel::CharacterButtonOnClick() {
    LogButton("Character");
    HomeButtonOnClick(false);
    NMenuManager::Manager->DisplayCharacterSelect();
    GameAudioController::PlayMenuForward();
}

void MenuEndOfLevel::BoostsButtonOnClick() {
    LogButton("Hoverboards");
    GameAudioController::PlayMenuForward();
    HomeButtonOnClick(false);
    NMenuManager::Manager->DisplayCharacterSelect();
    NMenuManager::Manager->m_MenuCharacterSelect->BikesOnClick();
}

void MenuEndOfLevel::DoubleRewardButtonOnClick() {
    VideoRewardHelper::Instance()->WatchVideo(RewardType::doubleCoins);
    // Hidden as soon as the video is asked for, so the button can't ask twice in one showing; Show
    // brings it back.
    doubleRewardButton->SetActive(false);
}

void MenuEndOfLevel::IncrementAchievements() {
    // The flag is cleared as it is read, so a second call adds nothing until ScoreChanged is set
    // again.
    if (!std::exchange(GameData::ScoreChanged, false)) return;
    Achievements::AddProgressToAchievements(AchievementType::ScorePoints, GameData::ScoreThisRun);
}

void MenuEndOfLevel::ProcessAds() {
    ++GameData::NumberOfRuns;
    // The counter goes through 1, 2 and 0, starting over on each third run.
    if (++runs > RunsBetweenAds) runs = 0;
    GameData::JustShownAd = true;
    TimeSinceLastAd = 0;
}
