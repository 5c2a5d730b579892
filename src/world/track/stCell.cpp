#include "world/track/stCell.h"

#include <ranges>

#include "foundation/scene/PoolingManager.h"
#include "platform/core/Random.h"
#include "player/state/GameData.h"
#include "world/coins/CoinCircleGenerator.h"
#include "world/obstacles/VKBreakableObject.h"
#include "world/obstacles/VKObstacle.h"
#include "world/scenery/Clouds.h"
#include "world/scenery/GameSceneryObject.h"

namespace {

constexpr int CloudPlaces = 6;
constexpr int CloudChance = 25;

std::weak_ptr<stCell> stCell::*LinkOnSide(enCellDir side) {
    switch (side) {
        case enCellDir::North: return &stCell::NeighbourN;
        case enCellDir::East: return &stCell::NeighbourE;
        case enCellDir::South: return &stCell::NeighbourS;
        case enCellDir::West: return &stCell::NeighbourW;
        default: return nullptr;
    }
}

}  // namespace

stCell::stCell(Vec3 cellPosition, enCellDir cellDirection, enCellType cellType, const std::shared_ptr<stCell>& previous)
    : CellPosition(cellPosition),
      CellDirection(cellDirection),
      CellType(cellType),
      CellTheme(GameData::CurrentTheme),
      m_Previous(previous) {}

std::shared_ptr<stCell> stCell::GetCellAfterNext() const {
    const auto next = GetNextCell();
    return next ? next->GetNextCell() : nullptr;
}

std::shared_ptr<stCell> stCell::Previous() {
    if (m_Previous.expired()) m_Previous = Neighbour(Opposite(CellDirection));
    return m_Previous.lock();
}

std::shared_ptr<stCell> stCell::Neighbour(enCellDir side) const {
    const auto link = LinkOnSide(side);
    return link ? (this->*link).lock() : nullptr;
}

void stCell::Link(enCellDir side, stCell& neighbour) {
    if (!LinkOnSide(side)) return;
    this->*LinkOnSide(side) = neighbour.weak_from_this();
    neighbour.*LinkOnSide(Opposite(side)) = weak_from_this();
}

bool stCell::IsCorner() const {
    switch (CellDirection) {
        case enCellDir::East:
        case enCellDir::West: return !NeighbourN.expired() || !NeighbourS.expired();
        case enCellDir::North:
        case enCellDir::South: return !NeighbourE.expired() || !NeighbourW.expired();
        default: return false;
    }
}

void stCell::SetCellModel(std::shared_ptr<QLManagedSceneObject> model) {
    m_CellModel = std::move(model);
    Breakables.clear();
    if (!m_CellModel) return;
    for (VKBreakableObject* part : m_CellModel->transform().GetAllInChildren<VKBreakableObject>()) {
        part->ResetPosition();
        Breakables.emplace_back(part);
    }
    for (GameSceneryObject* scenery : m_CellModel->transform().GetAllInChildren<GameSceneryObject>()) {
        scenery->CurrentCell = weak_from_this();
        if (scenery->IsMoving) scenery->UpdatePositionForTime(0);
    }
}

void stCell::OnUpdate() {
    for (const auto& obstacle : m_ObstacleList | std::views::reverse) obstacle->OnUpdate();
    for (const auto& ring : m_CoinCircles | std::views::reverse) ring->OnUpdate();
}

void stCell::StopSounds() {
    for (const auto& obstacle : m_ObstacleList) obstacle->StopIdleSounds();
}

void stCell::StopMovement() {
    for (const auto& obstacle : m_ObstacleList) obstacle->StopMovement();
}

void stCell::Mute(bool mute) {
    for (const auto& obstacle : m_ObstacleList) mute ? obstacle->Mute() : obstacle->UnMute();
}

void stCell::Pause(bool paused) {
    for (const auto& obstacle : m_ObstacleList) paused ? obstacle->Pause() : obstacle->UnPause();
}

SceneObject* stCell::CheckIfCollideWithAnObstacle(Vec3 pos) const {
    for (const auto& obstacle : m_ObstacleList | std::views::reverse) {
        if (SceneObject* hit = obstacle->CheckIfCollides(pos)) return hit;
    }
    return nullptr;
}

void stCell::CreateClouds() {
    for (int place = 0; place < CloudPlaces; ++place) {
        if (Random::Range(0, 100) > CloudChance) continue;
        if (auto cloud = Clouds::SpawnCloud(CellPosition, Quat(), place)) m_Clouds.push_back(std::move(cloud));
    }
}

stCell::CellSet& stCell::CreateNewInsertionSet(CellSetType type) {
    return *CellSets.emplace_back(std::make_shared<CellSet>(type));
}

std::vector<std::shared_ptr<stCell>> stCell::GetInsertionCellSet() const {
    if (InsertionCellSetType == CellSetType::NONE) return {};
    for (const auto& set : CellSets) {
        if (set->Type == InsertionCellSetType) return set->Cells();
    }
    return {};
}

void stCell::CleanUpCellSets() {
    for (const auto& set : std::exchange(CellSets, {})) {
        if (set->Type != InsertionCellSetType) set->Release();
    }
}

std::shared_ptr<stCell> stCell::CellSet::AddCellToSet(std::shared_ptr<stCell> cell) {
    return m_Cells.emplace_back(std::move(cell));
}

void stCell::CellSet::Release() {
    for (const auto& cell : std::exchange(m_Cells, {})) cell->Release();
}
