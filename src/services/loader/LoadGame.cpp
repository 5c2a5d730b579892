/*
 * Runs the loading scene. On start it picks a frame rate by the device's memory, sets the remote
 * defaults, begins a fetch and starts loading the main scene. The fetch and the load run side by
 * side and neither waits for the other, so the main scene may open before the remote values are
 * in; GameData::hasDownloadedRemoteConfig tells whether a fetch has succeeded.
 */
#include "services/loader/LoadGame.h"

#include "platform/animation/ClipPlayer.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/device/Application.h"
#include "platform/net/Analytics.h"
#include "platform/net/RemoteConfig.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Ui.h"
#include "player/state/GameData.h"

namespace {

constexpr int LeastMemoryForFullRate = 1000;
constexpr float SecondsBeforeLoading = 0.5f;
constexpr float SecondsAtFullBar = 0.1f;
/// Where a load waits while its activation is held.
constexpr float HeldProgress = 0.9f;

}  // namespace

void LoadGame::Assemble() {
    const Scenes::Assembly assembly;
    const Layout layout = Layout::Load("LoadGame");
    layout.Bind(layout.Root().Add<LoadGame>().loadingBar, "loadingBar");
    layout.Get<ClipPlayer>("Hero").Play("Running_Run");
}

// CharacterSize is a text while every other value is a number, so keep the kind when changing a
// default.
Json LoadGame::RemoteDefaults() {
    return Json::Object({
        {"GameplayTimeBetweenInterstitials_Seconds", 60.0f},
        {"MinSpeed", 0.375},
        {"MaxSpeed", 0.6},
        {"MaxSpeedTime", 120},
        {"HouseTutorialDeath", 2},
        {"ChestTutorialDeath", 3},
        {"FirstAdDeath", 2},
        {"AdCooldown", 60},
        {"GlobalPowerupChance", 15},
        {"DeathsBeforeCharSelect", 3},
        {"AgePage", 0},
        {"MenuTutorialVersion", 0},
        {"FirstReviveDeath", 0},
        {"CameraPerspective", 0},
        {"KeyTimer_InGame", 0},
        {"Event_Spawn", 0},
        {"Event_Intro", 0},
        {"CharacterSize", "0"},
        {"Portal_Delay", 60},
        {"PowerUp_Delay", 10},
        {"Letter_Delay", 45},
        {"Shopping_Delay", 5},
        {"Environment_Level_Unlock_1", 5},
        {"Environment_Level_Unlock_2", 15},
        {"Environment_Level_Unlock_3", 20},
        {"Ad_Reward_Coins", 1000},
        {"Ad_Reward_Gems", 1},
        {"Chest_Price_Coin", 5000},
        {"Chest_Price_Gem", 50},
        {"Chest_Reward_Timer", 420},
        {"Shopping_1_Amount", 15},
        {"Shopping_2_Amount", 20},
        {"Shopping_3_Amount", 25},
        {"Shopping_4_Amount", 30},
        {"CoinForAd_Amount", 2},
    });
}

void LoadGame::StartStep() {
    Analytics::LogEvent("LoadGame");
    ChooseQuality(Application::MemoryMegabytes());
    InitRemoteConfig();
    StartRoutine(Load());
}

void LoadGame::ChooseQuality(int memoryMegabytes) {
    Log::Info("QUALITY CHECK: System RAM = {}", memoryMegabytes);
    const bool isLowEnd = memoryMegabytes < LeastMemoryForFullRate;
    // The flag is stored as it is, so a set DeviceQuality marks the weaker device. With 999
    // megabytes it is set and the target is 30 frames a second; with 1000 it is clear and the
    // target is 60.
    GameData::DeviceQuality = isLowEnd;
    Application::qualityLevel = 0;
    Time::TargetFrameRate = isLowEnd ? 30 : 60;
}

void LoadGame::InitRemoteConfig() {
    // The defaults go in first, so the keys have values while the fetch runs and if it fails.
    RemoteConfig::SetDefaults(RemoteDefaults());
    FetchDataAsync();
}

void LoadGame::FetchDataAsync() {
    Log::Info("LoadGame: Fetching the remote configuration");
    RemoteConfig::FetchAndActivate(FetchComplete);
}

void LoadGame::FetchComplete(bool succeeded) {
    if (!succeeded) return Log::Info("LoadGame: The fetch failed, so the earlier values stay in force");
    GameData::hasDownloadedRemoteConfig = true;
    Log::Info("Remote data loaded and ready (last fetch time {0}).", Clock::Now().ToString());
}

Routine LoadGame::Load() {
    co_await Seconds(SecondsBeforeLoading);
    const auto op = Scenes::LoadInBackground("main");
    // Held back so that the new scene cannot take over before the bar has been shown full.
    op->allowActivation = false;
    // A held load stops at 0.9, so waiting for 1 here would never end. The bar jumps from there to
    // full.
    while (op->progress < HeldProgress) {
        loadingBar->fillAmount = op->progress;
        co_await NextFrame();
    }
    loadingBar->fillAmount = 1;
    co_await Seconds(SecondsAtFullBar);
    op->allowActivation = true;
}

// The argument says whether the game is shown, not whether it is hidden: false stops scaled time
// and true runs it at normal speed.
void LoadGame::OnHideGame(bool isGameShown) {
    Time::Scale = isGameShown ? 1 : 0;
}
