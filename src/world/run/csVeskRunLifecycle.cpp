/*
 * Takes the game from one run to the next and back to the menus. RunAgain and EndGame both tear
 * the track down and build a new start chain, and RunAgain then goes on to StartNewGame, which
 * expects a chain to be there. The rest serves the screens around a run: the character model,
 * camera placement, the polling for house adverts and the measurements of the banner.
 */
#include "foundation/scene/PoolingManager.h"
#include "menus/hud/MenuPlay.h"
#include "platform/core/Random.h"
#include "platform/device/Screen.h"
#include "platform/net/Analytics.h"
#include "platform/net/Reachability.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "player/audio/GameAudioController.h"
#include "player/camera/CutsceneCameraTransform.h"
#include "player/runner/GamePlayer.h"
#include "player/state/GameData.h"
#include "profile/GameConstants.h"
#include "profile/PlayerData.h"
#include "services/adverts/PluginInterface.h"
#include "services/houseads/QLHouseAdManager.h"
#include "world/PlayTest.h"
#include "world/documents/QLSegmentLoader.h"
#include "world/environments/BMXEnvironmentManager.h"
#include "world/environments/FernwayRunEnvironment.h"
#include "world/run/csVeskRun.h"

namespace {

constexpr int CharactersWithRunCounts = 17;
/// In pixels.
constexpr float BannerMargin = 4;

enCellSubTheme OpeningSubTheme() {
    return PlayTest::IsInTestingMode ? PlayTest::testSubTheme : enCellSubTheme::InnerCity;
}

void PlaceCamera(const CutsceneCameraTransform& pose) {
    Camera::Main()->Object().SetPosition(pose.CamPosition);
    Camera::Main()->Object().SetEulerAngles(pose.CamRotation);
}

// The pose is copied into the routine, as the caller's may be gone by the end of the frame.
Routine LateCameraMove(CutsceneCameraTransform pose) {
    co_await EndOfFrame();
    PlaceCamera(pose);
}

}  // namespace

void csVeskRun::StartNewGame() {
    Analytics::LogEvent("Run_Started");
    GameData::JustRun = true;
    hasPlayed = 1;
    tempTime = 0;
    if (PlayerData::CompletedFirstTutorial) GameData::CurrentSubTheme = OpeningSubTheme();
    PlayerData::RunsDone += 1;
    MenuPlay::PowerupFill::Reset();
    CreatePlayer();
    GameData::GameState = GameState::Playing;
    // Has to follow the change to Playing, as it does nothing in any other state.
    PreloadPortalWorld();
    GameAudioController::PlayMainMusic();
    const int character = PlayerData::CharacterSelected;
    // The counters are numbered from 1: character 0 uses counter 1 and character 16 uses counter
    // 17. Characters beyond that are not counted.
    if (character >= 0 && character < CharactersWithRunCounts) PlayerData::TimesRanChar(character + 1) += 1;
}

void csVeskRun::RunAgain() {
    // Comes first, while CurrentTheme still names the world of the run that ended; BuildStartChain
    // changes it.
    BMXEnvironmentManager::Instance().UnloadEnvironment(GameData::CurrentTheme);
    GameData::GotMysteryBoxThisRun = false;
    GameData::MysteryBoxChance = 0;
    GameData::SpawnBoostTiles = GameData::SpawnFlightTiles = GameData::SpawnFlightTiles2 = false;
    TearDownTrack();
    // The current cell may still share ownership of a cell from the old track, which
    // DestroyAllCells does not undo.
    GameData::PlayerCurrentCell = nullptr;
    BuildStartChain(EnvironmentOrTest(static_cast<enCellTheme>(Random::Range(0, ThemeCount))));
    StartNewGame();
}

void csVeskRun::EndGame() {
    Analytics::LogEvent("Run_Ended");
    // Boost and speed are put back before the track is built, because CreateCoins works out the
    // length of the coin arcs from both.
    m_GamePlayer->boostMult = 1;
    GameData::PlayerRunSpeed = GameConstants::MinSpeed;
    TearDownTrack();
    BuildStartChain(EnvironmentOrTest(GameData::CurrentTheme));
}

void csVeskRun::TearDownTrack() {
    m_GamePlayer->onScaffold = false;
    m_GamePlayer->TunnelBoost = false;
    // Cells are released while the pool still stands, since their obstacles and power-ups came
    // from it. ResetData goes last because it clears the chain without releasing anything.
    DestroyAllCells();
    PoolingManager::_NUKE();
    ResetData();
}

void csVeskRun::ResetData() {
    VKSegmentManager::ResetData();
    GameData::TileSpawnList.clear();
    m_cells.clear();
    const FernwayRunEnvironment& world = *environments[GetEnviromentIndexFromTheme(GameData::CurrentTheme)];
    QLSegmentLoader::SetNewEnvironment(world);
    BMXEnvironmentManager::Instance().LoadEnvironment(world.theme);
    if (PlayerData::CompletedFirstTutorial) {
        GameData::CurrentSubTheme = OpeningSubTheme();
    } else if (TUTORIAL_SELECTION == 0 || TUTORIAL_SELECTION == 1) {
        GameData::CurrentSubTheme = TUTORIAL_SELECTION == 0 ? enCellSubTheme::Tutorial : enCellSubTheme::Tutorial2;
    }
    GameData::DistanceThisRun = 0;
}

bool csVeskRun::HasUsableTrack() const {
    // The head cell is added whatever the documents hold, so a chain of one means that no tile
    // followed it.
    return m_cells.size() > 1;
}

FernwayRunEnvironment& csVeskRun::EnvironmentOrTest(enCellTheme theme) const {
    if (!PlayTest::IsInTestingMode) return *environments[GetEnviromentIndexFromTheme(theme)];
    // A play test without an environment of its own runs in world 0, whatever theme was asked for.
    return PlayTest::testEnvironment ? *PlayTest::testEnvironment : *environments[0];
}

void csVeskRun::CreatePlayer() {
    m_GamePlayer->CreatePlayer();
}

void csVeskRun::CreateCharacter(bool fromRoutine, bool fromMenu) {
    if (fromRoutine) {
        StartRoutine(CreateChar(fromMenu));
    } else {
        m_GamePlayer->CreateCharacterModel(fromMenu);
    }
}

Routine csVeskRun::CreateChar(bool fromMenu) {
    co_await EndOfFrame();
    m_GamePlayer->CreateCharacterModel(fromMenu);
}

void csVeskRun::ApplyInstantCameraTransform(const CutsceneCameraTransform& trans, bool useRoutine) {
    if (useRoutine) {
        StartRoutine(LateCameraMove(trans));
    } else {
        PlaceCamera(trans);
        Camera::Main()->fieldOfView = trans.CamFOV;
    }
}

Routine csVeskRun::PeriodicallyCheckHouseAdDownload() {
    // Looks once a second and ends for good when the download is there. Requests go out only while
    // online, outside a run and once the adverts have been created.
    while (!QLHouseAdManager::Instance()->downloaded) {
        const bool advertsAreUp =
            PluginInterface::AdsInstance()->AdsCreated == KelpieAdManager::CreationStatus::Created;
        if (Reachability::IsOnline() && GameData::GameState != GameState::Playing && advertsAreUp) {
            QLHouseAdManager::Instance()->GetXMLFromServer(true);
        }
        co_await Seconds(1);
    }
}

// Canvas units per pixel: a canvas 800 high on a screen of 1600 pixels gives 0.5, so a banner of
// 100 pixels is 50 units high.
float csVeskRun::BannerHeightMultiplier() const {
    return Canvas::Size().y / Screen::Size().y;
}

float csVeskRun::BannerHeight() const {
    return BannerHeightMultiplier() * PluginInterface::AdsInstance()->Banner.GetBannerHeight();
}

float csVeskRun::PaddedBannerHeight() const {
    // Without a banner there is no margin either. In the example above the padded height is 50 + 4
    // * 0.5 = 52.
    return BannerHeight() > 0 ? BannerHeight() + BannerMargin * BannerHeightMultiplier() : 0;
}

float csVeskRun::BannerWidthMultiplier() const {
    return Canvas::Size().x / Screen::Size().x;
}

float csVeskRun::PaddedBannerWidth() const {
    return BannerWidth() > 0 ? BannerWidth() + BannerMargin * BannerWidthMultiplier() : 0;
}

Rect csVeskRun::screenRect(float tx, float ty, float tw, float th) {
    const Vec2 size = Screen::Size();
    // On a screen 1000 pixels wide a `tx` of 0.5 becomes 500. Values outside 0 to 1 are not
    // clamped.
    return {tx * size.x, ty * size.y, tw * size.x, th * size.y};
}
