/*
 * Sets up a run and clears it away again. CreationStep finds the player and the coin manager,
 * which StartStep and its helpers rely on, so the scene must hold both. StartStep reads saved and
 * remote settings and loads the track documents, and only then builds the first cells and fills
 * the object pools. Much of what it sets lives in GameData, PlayerData and GameConstants, outside
 * the component, so OnDestroyed has to put the run's share of GameData back.
 */
#include "foundation/debug/ShortcutManager.h"
#include "foundation/gui/DrawingSettings.h"
#include "foundation/scene/PoolingManager.h"
#include "missions/stars/Mission.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/device/Screen.h"
#include "platform/net/Analytics.h"
#include "platform/net/RemoteConfig.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Preferences.h"
#include "player/runner/GamePlayer.h"
#include "player/state/GameData.h"
#include "profile/CharacterData.h"
#include "profile/GameConstants.h"
#include "profile/PlayerData.h"
#include "services/adverts/PluginInterface.h"
#include "services/consent/QLConsentForm.h"
#include "world/PlayTest.h"
#include "world/coins/GameCoinManager.h"
#include "world/documents/QLSegmentLoader.h"
#include "world/documents/QLTileLoader.h"
#include "world/environments/FernwayRunEnvironment.h"
#include "world/run/csVeskRun.h"

namespace {

constexpr int QuickTutorialSelection = 2;
constexpr int CoinsInPool = 200;
constexpr int FrameRate = 60;
/// The band of remote run speeds, in cells a second, that the run can take. Slower, the runner all but stands (4 units
/// a second); faster, the tunnel's 25-fold boost would carry it more than a cell in one sixtieth of a second.
constexpr float SlowestSpeed = 0.1f, FastestSpeed = 2.4f;

// The remote value is read as an integer, so these delays come in whole seconds.
float RemoteSeconds(std::string_view key) {
    return static_cast<float>(RemoteConfig::GetInt(key));
}

}  // namespace

void csVeskRun::CreationStep() {
    Instance = this;
    m_GamePlayer = Scenes::Find<GamePlayer>();
    m_CoinManager = Scenes::Find<GameCoinManager>();
    Screen::keepAwake = true;
    for (FernwayRunEnvironment* world : environments) world->Reset();

    ShortcutManager::InvincibilityToggled.Connect(this, [this] { IsInvincible = !IsInvincible; });
    ShortcutManager::DeathRequested.Connect(this, [this] {
        // A request made outside play, such as in the main menu, is dropped.
        if (GameData::GameState == GameState::Playing) m_GamePlayer->KillPlayer(false, nullptr, false);
    });
}

void csVeskRun::StartStep() {
    // Must come before HasPlayed is written below: read afterwards, hasPlayed would be 1 even on
    // the very first run.
    ReadFirstPlayFlags();
    ReadSpawnDelays();
    Preferences::SetInt("HasPlayed", 1);
    Preferences::Save();

    FernwayRunEnvironment& firstWorld = EnvironmentOrTest(enCellTheme::Islands);
    // Taken from the world that came back, not from the theme asked for, so the two agree even if
    // EnvironmentOrTest returns another world.
    GameData::CurrentTheme = firstWorld.theme;
    if (IsInvincible) GameData::IsInvincible = true;
    LoadTrackDocuments();
    QLSegmentLoader::SetNewEnvironment(firstWorld);

    DrawingSettings::DetectDimensions();
    Mission::LoadAll();
    // Ahead of InitialSetUp, because CreatePowerups leaves out the coin multiplier while Coins is
    // empty.
    m_CoinManager->CreateCoins(CoinsInPool);
    // Also ahead of InitialSetUp, so that the tutorial's sub-theme is in place when the first
    // cells are built. Test mode then replaces it with its own.
    if (!PlayerData::CompletedFirstTutorial) PrepareQuickTutorial();
    // The price at index 1 is not set here and keeps its value.
    GameConstants::ChestPrices[0] = RemoteConfig::GetInt("Chest_Price_Coin");
    GameConstants::ChestPrices[2] = RemoteConfig::GetInt("Chest_Price_Gem");
    GameData::SpawnFlightTiles = GameData::SpawnFlightTiles2 = GameData::SpawnBoostTiles = false;
    InitialSetUp(firstWorld, firstWorld.obstaclePack, firstWorld.theme);

    GameData::tileOffsetY = 0;
    Time::TargetFrameRate = FrameRate;
    PlayerData::NumTimesPlayed += 1;
    ReadPowerupLevels();
    Mission::CurrentMultiplier = PlayerData::GetIntSecure("CurrentMultiplier");
    ReadSpeeds();
    GameConstants::TimeTillMaxSpeed = RemoteSeconds("MaxSpeedTime");
}

void csVeskRun::OnDestroyed() {
    ForgetRun();
    Screen::keepAwake = false;
    Preferences::HoldAutoSave(false);
}

// GameData outlives this object, so whatever stays set here carries over into the next run.
// StartStep sets the sub-theme only for the quick tutorial or in test mode; without the reset, a
// run after the tutorial would still begin with the tutorial's sub-theme.
void csVeskRun::ForgetRun() {
    GameData::GameState = GameState::MainMenu;
    GameData::IsPaused = false;
    GameData::PlayerCurrentCell = nullptr;
    GameData::TileSpawnList.clear();
    GameData::CurrentSubTheme = enCellSubTheme::InnerCity;
    VKSegmentManager::timeSinceTransition = 0;
}

void csVeskRun::ReadFirstPlayFlags() {
    hasPlayed = Preferences::GetInt("HasPlayed");
    TUTORIAL_SELECTION = QuickTutorialSelection;
    MENU_TUTORIAL_SELECTION = RemoteConfig::GetInt("MenuTutorialVersion");
    hasPickedAge = Preferences::GetInt("HasSetAge") != 0;
    // The member's present value is the fallback, so a missing entry leaves it as it is.
    PlayersAge = Preferences::GetInt("PlayersAge", PlayersAge);
    // With no age picked, the age page opens; with an age but no consent choice, neither branch
    // runs; with both, the adverts are created.
    if (!hasPickedAge) {
        Analytics::LogEvent("first_open_1", "first_open_1", "first_open_1");
        Analytics::LogEvent("AgePage");
        if (AgePage3) AgePage3->SetActive(true);
    } else if (QLConsentForm::hasPickedConsent) {
        PluginInterface::AdsInstance()->Create();
    }
}

void csVeskRun::ReadSpeeds() {
    // A value that is no number would give way to its default alone, and so perhaps make a pair in the wrong order.
    const auto read = [](const char* key) {
        return Strings::ParseDouble(RemoteConfig::GetString(key)) ? RemoteConfig::GetFloat(key)
                                                                  : std::numeric_limits<float>::quiet_NaN();
    };
    // NaN fails both comparisons, so text that is no number is refused here along with speeds
    // outside the band.
    const auto isSound = [](float speed) { return speed >= SlowestSpeed && speed <= FastestSpeed; };
    float slowest = read("MinSpeed"), fastest = read("MaxSpeed");
    // One bad value replaces both, so a remote speed is never paired with a default. A MinSpeed of
    // 0.9 with a MaxSpeed of 0.5 passes the band twice but fails on order, and both defaults
    // apply.
    if (!isSound(slowest) || !isSound(fastest) || slowest > fastest) {
        Log::Warning(
            "csVeskRun: the remote speeds {} to {} are refused, as each must be a number from {} to {} and "
            "the first no more than the second; the defaults apply",
            Json::Quote(RemoteConfig::GetString("MinSpeed")), Json::Quote(RemoteConfig::GetString("MaxSpeed")),
            SlowestSpeed, FastestSpeed);
        slowest = RemoteConfig::GetDefaultFloat("MinSpeed");
        fastest = RemoteConfig::GetDefaultFloat("MaxSpeed");
    }
    GameConstants::MinSpeed = slowest;
    GameConstants::MaxSpeed = fastest;
}

void csVeskRun::ReadSpawnDelays() {
    portalTransitionMax = RemoteSeconds("Portal_Delay");
    powerUpSpawnMax = RemoteSeconds("PowerUp_Delay");
    letterSpawnMax = RemoteSeconds("Letter_Delay");
    shoppingSpawnMax = RemoteSeconds("Shopping_Delay");
}

void csVeskRun::LoadTrackDocuments() {
    QLTileLoader::Load("ServerData_Tiles");  // First: segments look their tiles up by name.
    QLSegmentLoader::Load("ServerData_Segments");
}

void csVeskRun::PrepareQuickTutorial() {
    GameData::CurrentSubTheme = enCellSubTheme::QuickTutorial;
    GameData::tutorialSection = 0;
    m_GamePlayer->canSwipeLeft = true;
    m_GamePlayer->canSwipeRight = m_GamePlayer->canJump = m_GamePlayer->canSlide = false;
}

void csVeskRun::ReadPowerupLevels() {
    // The bars are read by position, so the selected character needs at least four, in this order.
    // Each level is written to PlayerData and GameData alike, which keeps the two copies equal.
    const auto& bars = CharacterData::Selected().powerups;
    PlayerData::Magnet = GameData::MagnetLevel = bars[0].currentLevel;
    PlayerData::DoubleJump = GameData::DoubleJumpLevel = bars[1].currentLevel;
    PlayerData::ScoreDoubler = GameData::ScoreDoublerLevel = bars[2].currentLevel;
    PlayerData::Glider = GameData::GliderLevel = bars[3].currentLevel;
}

// In test mode only the theme counts: the world is looked up again from it, and `enviro` and `obs`
// go unused.
void csVeskRun::InitialSetUp(FernwayRunEnvironment& enviro, const VeskRunObstacles& obs, enCellTheme theme) {
    if (PlayTest::IsInTestingMode) {
        GameData::CurrentSubTheme = PlayTest::testSubTheme;
        BuildStartChain(EnvironmentOrTest(theme));
    } else {
        CreateCells(enviro, obs, theme);
    }
    CreateInitialObstacles();
    CreatePowerups();
}

void csVeskRun::CreateInitialObstacles() {
    for (const VKObstacleType type : EnumValues<VKObstacleType>()) {
        // The second test relies on the order of the enum: a type placed after GRINDSTART gets no
        // mesh in advance.
        if (type == VKObstacleType::RAMP4 || type >= VKObstacleType::GRINDSTART) continue;
        PoolingManager::Recycle(CreateMeshForObstacleType(type));
    }
}

void csVeskRun::CreatePowerups() {
    for (const PowerUpType type : EnumValues<PowerUpType>()) {
        if (type == PowerUpType::CoinMultiplier && m_CoinManager->Coins.empty()) continue;
        if (type == PowerUpType::DailyTaskLetter && m_GamePlayer->thisDailyLetter) continue;
        if (const Template model = GetPowerupTemplate(type)) PoolingManager::Recycle(PoolingManager::Create(model));
    }
}
