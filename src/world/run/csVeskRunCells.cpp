/*
 * Keeps the track as a chain of cells that grows at its tail and is released behind the runner.
 * Tiles wait in GameData::TileSpawnList, CreateNextCell turns them into linked cells, and the
 * first NearCells of these get their models, coins and power-ups. CreateNewCellsIfNeeded drives
 * all of that. The methods that rebuild the chain release the old cells, add a head cell and then
 * force a creation. ReleaseCellsIf empties the tile queue, so a queue set by hand has to be set
 * after it.
 */
#include "foundation/scene/QLManagedSceneObject.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Log.h"
#include "platform/core/Memory.h"
#include "platform/render/Renderer.h"
#include "player/runner/GamePlayer.h"
#include "player/state/GameData.h"
#include "profile/GameConstants.h"
#include "profile/PlayerData.h"
#include "world/documents/QLSegmentLoader.h"
#include "world/documents/QLTile.h"
#include "world/environments/BMXEnvironmentManager.h"
#include "world/environments/FernwayRunCreateCellModels.h"
#include "world/environments/FernwayRunEnvironment.h"
#include "world/run/csVeskRun.h"
#include "world/scenery/VKTrashDumperManager.h"

namespace {

/// This many cells have models, and tiles are queued when the chain is down to as many.
constexpr size_t NearCells = GameConstants::MaxCells;
// Ends the filling of the queue when requests for segments add no tiles, which would otherwise
// loop for ever.
constexpr int MostSegmentRequests = 100;
constexpr float RebaseDistance = 25000;
constexpr float ThemeChangeSeconds = 30;
constexpr float SecondsPerClearedCell = 0.15f;
/// Where on the new world's first cell the runner comes out of a portal.
constexpr float PortalExit = 0.99f;
/// By enCellTheme.
constexpr std::array<float, ThemeCount> TunnelHeights{1.5f, 1.8f, 1.8f, 1.5f};

// Compares addresses, so without a current cell the answer is false for every cell.
bool IsRunnersCell(const stCell& cell) {
    return &cell == GameData::PlayerCurrentCell.get();
}

bool IsDispensable(const stCell& cell) {
    return !cell.HasInitialized && !IsRunnersCell(cell);
}

// Takes the list by value because the routine outlives the call that started it. The wait comes
// before each read, so even the first model costs the calling frame nothing.
Routine PreloadOneAFrame(std::vector<Template> models) {
    for (const Template& model : models) {
        co_await NextFrame();
        model.Preload();
    }
    // By now the copies of the world that was left are gone too.
    ReturnFreedMemory();
}

}  // namespace

// Meant for subscripting `environments`: an unknown value lands on the first world, whereas
// SelectTransition answers null and lets the caller do nothing.
int csVeskRun::GetEnviromentIndexFromTheme(enCellTheme theme) {
    return EnumName(theme).empty() ? 0 : static_cast<int>(theme);
}

FernwayRunEnvironment* csVeskRun::SelectTransition(enCellTheme theme) const {
    return EnumName(theme).empty() ? nullptr : environments[static_cast<size_t>(theme)];
}

void csVeskRun::MakeCurrent(FernwayRunEnvironment& enviro, const VeskRunObstacles& obs, enCellTheme theme) {
    environment = &enviro;
    Obstacles = &obs;
    GameData::CurrentTheme = theme;
    Renderer::atmosphere = enviro.skybox;
    BMXEnvironmentManager::Instance().LoadEnvironment(theme);
    Preload(enviro);
}

// One reading runs at a time. A new request stops the one before it, even if some of that world's
// models are still unread.
void csVeskRun::Preload(const FernwayRunEnvironment& enviro) {
    m_Preloading.Stop();
    m_Preloading = StartRoutine(PreloadOneAFrame(enviro.Templates()));
}

stCell& csVeskRun::AddHeadCell(enCellType type) {
    return *m_cells.emplace_back(std::make_shared<stCell>(Vec3(0), enCellDir::North, type, nullptr));
}

void csVeskRun::BuildStartChain(FernwayRunEnvironment& enviro) {
    QLSegmentLoader::SetNewEnvironment(enviro);
    CreateCells(enviro, enviro.obstaclePack, enviro.theme);
}

void csVeskRun::CreateCells(FernwayRunEnvironment& enviro, const VeskRunObstacles& obs, enCellTheme theme) {
    MakeCurrent(enviro, obs, theme);
    GameData::ThemeChangeTimer = ThemeChangeSeconds;
    // The lookup doubles as a range check: a value that is no theme would index past
    // TunnelHeights.
    if (SelectTransition(theme)) m_GamePlayer->tunnelHeight = TunnelHeights[static_cast<size_t>(theme)];
    AddHeadCell(enCellType::Home);
    CreateNewCellsIfNeeded(true);
}

// The selected character's number is read as a theme, and a number that is no theme gives world 0.
void csVeskRun::RecreateCells() {
    DestroyAllCells();
    const int character = PlayerData::CharacterSelected;
    BuildStartChain(*environments[GetEnviromentIndexFromTheme(static_cast<enCellTheme>(character))]);
}

void csVeskRun::CreateResurrectionCells() {
    // Held in a shared pointer of its own, so that the cell's theme can still be read once the
    // chain is destroyed.
    const auto diedOn = GameData::PlayerCurrentCell;
    DestroyAllCells();
    AddHeadCell(enCellType::Resurect).CellTheme = diedOn ? diedOn->CellTheme : GameData::CurrentTheme;
    // Set after DestroyAllCells, which clears the queue, and before the forced creation, which
    // appends further tiles behind this one.
    GameData::TileSpawnList = {QLTile::Resurect};
    CreateNewCellsIfNeeded(true);
    GameData::PlayerCurrentCell = m_cells.front();
}

void csVeskRun::CreateTranisition(enCellTheme newTheme) {
    RemoveNearbyObstacles();
    if (FernwayRunEnvironment* destination = SelectTransition(newTheme)) CreateTransitionCells(*destination);
}

void csVeskRun::CreateTransitionCells(FernwayRunEnvironment& enviro) {
    Log::Info("OLD THEME: {}", EnumName(GameData::CurrentTheme));
    DestroyAllCells();
    GameData::CurrentSubTheme = enCellSubTheme::InnerCity;
    Log::Info("NEW THEME: {}", EnumName(enviro.theme));
    QLSegmentLoader::SetNewEnvironment(enviro);
    MakeCurrent(enviro, enviro.obstaclePack, enviro.theme);

    AddHeadCell(enCellType::Resurect);
    // With the head cell these two tiles put three Resurect cells at the start of the new world,
    // before anything that the segments add.
    GameData::TileSpawnList = {QLTile::Resurect, QLTile::Resurect};
    CreateNewCellsIfNeeded(true);
    GameData::PlayerCurrentCell = m_cells.front();
    GameData::PlayerTimer = PortalExit;
}

void csVeskRun::CreateNewCellsIfNeeded(bool forceCreate) {
    TopUpTileQueue();
    // The queue has been topped up by now even if the runner has not moved on. A forced call
    // releases nothing, so it also works while PlayerCurrentCell still names a cell of the old
    // chain.
    if (!forceCreate && !ReleaseCellsBehindRunner()) return;
    if (m_cells.empty()) return;

    const size_t firstNew = m_cells.size();
    CreateNextCell(m_cells.back());
    // By index: a transition's model rebuilds the chain beyond it.
    for (size_t i = 0; i < std::min(NearCells, m_cells.size()); ++i) InitializeTile(*m_cells[i]);
    // New cells get their obstacles at once, even those too far ahead to have a model. The head
    // cell is never among them, since firstNew is at least 1.
    for (size_t i = firstNew; i < m_cells.size(); ++i) InitializeTileObstacles(*m_cells[i]);
}

void csVeskRun::TopUpTileQueue() {
    auto& queue = GameData::TileSpawnList;
    // Both the queue and the chain must be short. Once the chain is longer than NearCells nothing
    // is requested, however empty the queue.
    for (int requests = 0; queue.size() <= NearCells && m_cells.size() <= NearCells && requests < MostSegmentRequests;
         ++requests) {
        if (GamePlayer::GamePlayerPlayerState() == PlayerState::DeathRocket) {
            queue.push_back(QLTile::StraightEmpty);
        } else {
            VKSegmentManager::AddSegments(1);
        }
    }
}

// With the runner in m_cells[1], a PlayerTimer of 0.4 releases nothing and 0.6 releases cell 0. In
// m_cells[2] cells 0 and 1 go whatever the timer says. A current cell that is not in the chain
// releases nothing.
bool csVeskRun::ReleaseCellsBehindRunner() {
    const auto current = std::ranges::find(m_cells, GameData::PlayerCurrentCell);
    const auto behind = current - m_cells.begin();
    // Two behind, a slow frame has skipped the second half of a cell.
    const bool movedOn = behind >= 2 || (behind == 1 && GameData::PlayerTimer > 0.5f);
    if (current == m_cells.end() || !movedOn) return false;
    // Runs from back to front, so that an erase does not shift the cells still to be released.
    for (auto i = behind; i-- > 0;) {
        m_cells[i]->Release();
        m_cells.erase(m_cells.begin() + i);
    }
    // With two gone at once the chain may have become short only now.
    if (behind >= 2) TopUpTileQueue();
    return true;
}

bool csVeskRun::CreateNextCell(std::shared_ptr<stCell> previous) {
    auto& queue = GameData::TileSpawnList;
    bool madeAny = false;
    // Building stops at a cell with a secondary direction until the runner has visited it, and the
    // remaining tiles stay queued. Otherwise each new cell lies one cell length beyond the
    // previous one, in that one's direction.
    while (!queue.empty() && (previous->Visited || previous->CellDirectionSecondary == enCellDir::None)) {
        const enCellDir direction = previous->CellDirection;
        const Vec3 position = previous->CellPosition + StepTowards(direction) * stCell::Length;
        const auto cell = std::make_shared<stCell>(position, direction, queue.front()->Type, previous);
        cell->TileDefinition = queue.front();
        queue.erase(queue.begin());
        previous->Link(direction, *cell);
        previous = m_cells.emplace_back(cell);
        madeAny = true;
    }
    return madeAny;
}

void csVeskRun::InitializeTile(stCell& cell) {
    // The flag goes up before the work, so a call that reaches the same cell again while its model
    // is being built returns at once. CreateNewCellsIfNeeded relies on this when it passes over
    // the near cells each time.
    if (std::exchange(cell.HasInitialized, true)) return;
    CreateCellModel(cell);
    CreateCoins(cell);
    InitializeTilePowerups(cell);
    const bool hasPortalSlot = cell.TileDefinition && !cell.TileDefinition->Portals.empty();
    if (hasPortalSlot && portalTransitionTime >= portalTransitionMax) CreatePortals(cell);
}

void csVeskRun::InitializeTileObstacles(stCell& cell) {
    if (!std::exchange(cell.HasInitializedObstacles, true)) CreateObstacles(cell);
}

void csVeskRun::InitializeTilePowerups(stCell& cell) {
    // Has a flag of its own because ResetBackToOrigin may fill a cell that has no model yet.
    // InitializeTile then does not fill it a second time.
    if (!std::exchange(cell.HasInitializedPowerups, true)) CreatePowerups(cell);
}

void csVeskRun::CreateCellModel(stCell& cell) {
    FernwayRunCreateCellModels::Instance->CreateCellModels(cell);
}

// Each cell is released before it is erased, since others may still share ownership of it. The
// queue is cleared even if no cell is chosen.
void csVeskRun::ReleaseCellsIf(const std::function<bool(const stCell&)>& chosen) {
    GameData::TileSpawnList.clear();
    VKTrashDumperManager::Release();
    for (size_t i = m_cells.size(); i-- > 0;) {
        if (!chosen(*m_cells[i])) continue;
        m_cells[i]->Release();
        m_cells.erase(m_cells.begin() + i);
    }
}

void csVeskRun::DestroyAllCells() {
    ReleaseCellsIf([](const stCell&) { return true; });
}

void csVeskRun::DestroyAndCreate() {
    GameData::SpawnFlightTiles = GameData::SpawnFlightTiles2 = GameData::SpawnBoostTiles = false;
    // If the runner's cell is not in the chain, nothing is left to build on and the forced
    // creation returns early.
    ReleaseCellsIf([](const stCell& cell) { return !IsRunnersCell(cell); });
    GameData::TileSpawnList = {QLTile::StraightEmpty};
    CreateNewCellsIfNeeded(true);
}

// Models are handed out from the front of the chain, so what goes is its tail, and building
// resumes from the last cell kept.
void csVeskRun::ClearUninitilized() {
    ReleaseCellsIf(IsDispensable);
    CreateNewCellsIfNeeded(true);
}

Routine csVeskRun::ClearUninitilized(bool force) {
    // The tail is looked at afresh after each wait, because play goes on meanwhile and may have
    // given the last cell a model. Six cells take about 0.9 seconds.
    while (!m_cells.empty() && IsDispensable(*m_cells.back())) {
        ReleaseCellsIf([last = m_cells.back()](const stCell& cell) { return &cell == last.get(); });
        co_await Seconds(SecondsPerClearedCell);
    }
    // Sweeps up cells without a model that the loop did not reach because the last cell was not
    // dispensable.
    ReleaseCellsIf(IsDispensable);
    CreateNewCellsIfNeeded(force);
}

bool csVeskRun::ResetBackToOrigin() {
    if (m_GamePlayer->Position.z <= RebaseDistance && !updateNeeded) return false;
    // With one cell or none the rebase stays pending, and the next call repeats it whatever the
    // runner's distance.
    updateNeeded = m_cells.size() <= 1;
    Vec3 position(0);
    // Lays the cells out along z from the origin, one length apart, whatever their directions
    // were.
    for (size_t i = 0; i < m_cells.size(); ++i, position.z += stCell::Length) {
        stCell& cell = *m_cells[i];
        cell.Relocate(position);
        if (i > 0) InitializeTileObstacles(cell);
        InitializeTilePowerups(cell);
    }
    return true;
}

// Sets both sides of each link, all in one direction. The previous cell must exist unless the span
// is empty.
void csVeskRun::LinkCells(std::span<const std::shared_ptr<stCell>> cellsToLink, std::shared_ptr<stCell> previousCell,
                          enCellDir direction) {
    for (const auto& cell : cellsToLink) {
        cell->SetPrevious(previousCell);
        previousCell->Link(direction, *cell);
        previousCell = cell;
    }
}

// Straight means that a neighbour lies directly behind. A cell heading north needs one to the
// south, and a cell with no neighbour there is not straight.
bool csVeskRun::IsStraightCell(const stCell& cell) {
    return cell.Neighbour(Opposite(cell.CellDirection)) != nullptr;
}

// For corners only: one side is tested and the other is assumed. A cell leaving north with a
// western neighbour was entered eastwards, so it turns left with a yaw of 270. Leaving south from
// the same neighbour keeps 270 but turns right. The neighbour must still be alive, or it counts as
// absent.
float csVeskRun::GetCornerCellRotation(const stCell& cell, bool& left) {
    const bool hasWest = !cell.NeighbourW.expired();
    const bool hasSouth = !cell.NeighbourS.expired();
    switch (cell.CellDirection) {
        case enCellDir::North: left = hasWest; return hasWest ? 270 : 90;
        case enCellDir::South: left = !hasWest; return hasWest ? 270 : 90;
        case enCellDir::East: left = !hasSouth; return hasSouth ? 180 : 0;
        case enCellDir::West: left = hasSouth; return hasSouth ? 180 : 0;
        default: left = false; return 0;
    }
}

// Looks at direct children only and does not multiply by the parent's scale: an object at 1 with
// children at 2 and 0.5 gives 2.
float csVeskRun::GetApproxXScale(const QLManagedSceneObject& obj) {
    float largest = obj.transform().LocalScale().x;
    for (const SceneObject* child : obj.transform().Children()) largest = std::max(largest, child->LocalScale().x);
    return largest;
}
