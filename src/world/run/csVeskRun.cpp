/*
 * Advances the run by one frame and passes sound, movement and collision requests on to the cells.
 * FrameStep eases the camera and updates the segments in every game state, but steps the runner,
 * cells and spawn timers only while the game is playing and not paused. The runner moves before
 * the cells, which react to the new position. While the runner is flying, coins are collected from
 * the nearby cells and obstacles are cleared out of the way.
 */
#include "world/run/csVeskRun.h"

#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/net/RemoteConfig.h"
#include "platform/storage/Preferences.h"
#include "player/runner/GamePlayer.h"
#include "player/state/GameData.h"
#include "profile/PlayerData.h"
#include "world/PlayTest.h"
#include "world/coins/GameCoinManager.h"
#include "world/documents/QLTile.h"
#include "world/scenery/VKTrashDumperManager.h"
#include "world/track/VKSegmentManager.h"

namespace {

const Vec3 OpenCameraOffset{0, 1.25f, -3};
const Vec3 TunnelCameraOffset{0, -0.5f, 0};
/// The share of the way that the offset covers each frame.
constexpr float CameraEasing = 0.1f;
/// Pieces of the names of tiles that have a low roof: the camera ducks for these a tile ahead, and for those on them.
constexpr std::array<std::string_view, 3> LowFromAfar{"Tunnel", "Subway", "Future: Park"};
constexpr std::array<std::string_view, 2> LowUpClose{"Arctic: Inner 7", "Transition"};

constexpr float EventTokenSpawnMax = 8;
// Timing starts once TimesDied has reached 2.
constexpr int DeathsBeforeRunsAreTimed = 2;
constexpr float GroundTiltSpeed = 6;
constexpr float FlyingTiltSpeed = 3;

bool NameHasAny(const QLTile& tile, std::span<const std::string_view> pieces) {
    return std::ranges::any_of(pieces, [&](std::string_view piece) { return Strings::Contains(tile.Name, piece); });
}

bool RunnerIsUnderLowRoof() {
    const auto cell = GameData::PlayerCurrentCell;
    const auto next = cell ? cell->GetNextCell() : nullptr;
    // The next cell and both tile definitions are needed for the name tests below; without them
    // the camera takes its open position.
    if (GameData::GameState != GameState::Playing || !next || !cell->TileDefinition || !next->TileDefinition) {
        return false;
    }
    const QLTile& tile = *cell->TileDefinition;
    // The next tile is tested only against LowFromAfar. A "Transition" tile therefore lowers the
    // camera when the runner is on it, while a "Tunnel" tile does so one tile earlier.
    return NameHasAny(tile, LowFromAfar) || NameHasAny(tile, LowUpClose) || tile.Name == QLTile::Resurect->Name ||
           NameHasAny(*next->TileDefinition, LowFromAfar);
}

bool RunnerIsFlying() {
    return GamePlayer::GamePlayerPlayerState() == PlayerState::Flying;
}

void CountUpTo(float& timer, float maximum, float dt) {
    // The timer stops just past its maximum, not at it: with a maximum of 8, a step of 0.02 takes
    // 7.99 to 8.01, where it stays.
    if (timer <= maximum) timer += dt;
}

}  // namespace

void csVeskRun::FrameStep() {
    if (PlayTest::IsInTestingMode && Input::WentDown(Key::Equals)) {
        ForgetRun();
        PlayTest::ReturnToEditor.Raise();
    }
    if (RunnerIsFlying()) CollectFlyingCoins();
    EaseCameraOffset();
    VKSegmentManager::Update();
    // Copied before the run is stepped, so that this frame's updates see the current value.
    GameData::IsInvincible = IsInvincible;
    if (GameData::GameState == GameState::Playing) {
        if (RunnerIsFlying()) ClearFlightPath();
        if (!GameData::IsPaused) StepRun(Time::Delta());
        // Cells are topped up even while the game is paused.
        CreateNewCellsIfNeeded(false);
    }
    // The state is asked for again because StepRun may have started or ended a flight.
    m_GamePlayer->TiltSpeed = RunnerIsFlying() ? FlyingTiltSpeed : GroundTiltSpeed;
    Preferences::HoldAutoSave(GameData::GameState == GameState::Playing);
}

void csVeskRun::StepRun(float dt) {
    timeSincePowerupSpawned += dt;
    m_CoinManager->OnUpdate();
    m_GamePlayer->OnUpdate();  // Before the cells: they react to where the runner is now.
    // Index and size are read afresh on each pass, so no iterator is held that a change to m_cells
    // during an update could invalidate.
    for (size_t i = 0; i < m_cells.size(); ++i) m_cells[i]->OnUpdate();
    VKTrashDumperManager::OnUpdate();
    AdvanceSpawnTimers(dt);
    if (PlayerData::TimesDied >= DeathsBeforeRunsAreTimed) {
        tempTime += dt;
        // tempTime keeps the fractions that rounding would lose, and runTime is the nearest whole
        // second.
        runTime = RoundToInt(tempTime);
    }
}

void csVeskRun::AdvanceSpawnTimers(float dt) {
    CountUpTo(eventTokenSpawnTime, EventTokenSpawnMax, dt);
    CountUpTo(portalTransitionTime, portalTransitionMax, dt);
    CountUpTo(powerUpSpawnTime, powerUpSpawnMax, dt);
    CountUpTo(letterSpawnTime, letterSpawnMax, dt);
    CountUpTo(shoppingSpawnTime, shoppingSpawnMax, dt);
}

void csVeskRun::CollectFlyingCoins() {
    const SceneObject* runner = m_GamePlayer->PlayerTransform;
    auto cell = GameData::PlayerCurrentCell;
    // Covers the runner's cell and the two after it, stopping early where the track ends.
    for (int ahead = 0; ahead <= 2 && cell && runner; ++ahead, cell = cell->GetNextCell()) {
        m_GamePlayer->CheckFlyingCoins(runner->Position(), cell.get());
    }
}

void csVeskRun::ClearFlightPath() {
    RemoveNearbyObstacles();
    const auto farCell = GameData::PlayerCurrentCell ? GameData::PlayerCurrentCell->GetCellAfterNext() : nullptr;
    if (!farCell) return;
    // The cell's list is emptied before the coins go back, so the cell no longer refers to coins
    // that may be reused.
    for (Coin* coin : std::exchange(farCell->m_Coins, {})) {
        GameCoinManager::RecycleCoin(coin, CoinDestroyReason::RECYCLING_TILE);
    }
}

void csVeskRun::EaseCameraOffset() {
    // On a scaffold, during the revive block or with another camera setting, the offset keeps its
    // last value.
    if (m_GamePlayer->onScaffold || reviveCameraBlock || RemoteConfig::GetInt("CameraPerspective") != 1) return;
    const Vec3 target = RunnerIsUnderLowRoof() ? TunnelCameraOffset : OpenCameraOffset;
    // Each frame covers a tenth of what is left: going from open to tunnel, y first drops from
    // 1.25 to 1.075 and z goes from -3 to -2.7.
    CameraPosOffset = Lerp(CameraPosOffset, target, CameraEasing);
}

void csVeskRun::StopObstacleSounds() {
    for (const auto& cell : m_cells) cell->StopSounds();
}

void csVeskRun::StopObstacleMovement() {
    for (const auto& cell : m_cells) cell->StopMovement();
}

void csVeskRun::MuteObstacles(bool mute) {
    for (const auto& cell : m_cells) cell->Mute(mute);
}

void csVeskRun::PauseObstacleAudio(bool paused) {
    for (const auto& cell : m_cells) cell->Pause(paused);
}

SceneObject* csVeskRun::CheckIfCollides(Vec3 pos) const {
    for (const auto& cell : m_cells) {
        // The first cell in list order that reports a hit decides the result; later cells are not
        // asked.
        if (SceneObject* hit = cell->CheckIfCollideWithAnObstacle(pos)) return hit;
    }
    return nullptr;
}

void csVeskRun::RemoveNearbyObstacles() {
    for (const auto& cell : m_cells) cell->RemoveObstaclesIfNear();
}

void csVeskRun::RemoveNearbyObstacles(int distance) {
    for (const auto& cell : m_cells) cell->RemoveObstaclesIfNear(distance);
}
