/*
 * Moves a fixed set of pooled cars over one cell, at right angles to the track. OnConstruct gives
 * back the cars of any earlier cell before it makes new ones, so it can be called again for reuse.
 * The cell is held weakly: once it is gone, the timers run on but the cars stay where they are.
 */
#include "world/scenery/CarSceneryObjectManager.h"

#include "foundation/scene/PoolingManager.h"
#include "platform/core/Time.h"
#include "world/track/stCell.h"

namespace {

constexpr float CarSpeed = 0.3f;

bool RunsAlongX(const stCell& cell) {
    return cell.CellDirection == enCellDir::East || cell.CellDirection == enCellDir::West;
}

}  // namespace

void CarSceneryObjectManager::OnConstruct(int numCars, stCell& cell) {
    Release();
    CurrentCell = cell.weak_from_this();
    const Quat heading = Euler(0, RunsAlongX(cell) ? 180 : 270, 0);
    for (int i = 0; i < numCars; ++i) {
        // Spreads the cars over one crossing: four cars start at 0, 0.25, 0.5 and 0.75.
        const float headStart = static_cast<float>(i) / static_cast<float>(numCars);
        m_CarMeshes.push_back({PoolingManager::Create(carTemplate, cell.CellPosition, heading), CarSpeed, headStart});
    }
    OnUpdate();
}

void CarSceneryObjectManager::OnUpdate() {
    for (CarSceneryObject& car : m_CarMeshes) {
        car.Timer += car.Speed * Time::Delta();
        SetCarPosition(car);
        if (car.Timer >= 1) car.Timer = 0;
    }
}

void CarSceneryObjectManager::SetCarPosition(const CarSceneryObject& car) const {
    const auto cell = CurrentCell.lock();
    if (!cell) return;
    const Vec3 across = RunsAlongX(*cell) ? Axis::Forward : Axis::Right;
    // Timer 0 is one edge of the cell, 0.5 its centre and 1 the opposite edge.
    car.Mesh->transform().SetPosition(cell->CellPosition + across * (car.Timer * stCell::Length - stCell::HalfLength));
}

void CarSceneryObjectManager::Release() {
    // The list is emptied before the cars go back, so a second call finds nothing to recycle.
    for (const CarSceneryObject& car : std::exchange(m_CarMeshes, {})) PoolingManager::Recycle(car.Mesh);
}
