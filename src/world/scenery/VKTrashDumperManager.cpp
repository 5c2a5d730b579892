#include "world/scenery/VKTrashDumperManager.h"

#include "foundation/helpers/QLUtility.h"
#include "foundation/scene/PoolingManager.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/ParticleSystem.h"
#include "player/state/GameData.h"
#include "world/obstacles/Approach.h"
#include "world/track/stCell.h"

namespace {

/// The nodes up to this one lie along the track; the last two turn off it.
constexpr size_t LastStraightNode = 4;
const Vec3 Corner{stCell::Length / 10, 0, stCell::Length / 7};
constexpr float TurnRate = 15;
constexpr float TrashLaneWidth = 0.24f;
const Vec3 TrashScale{-5, 5, 5};
constexpr int DustPuffSize = 20;

}  // namespace

void VKTrashDumperManager::CreateDumper(stCell& cell) {
    if (m_Instance) m_Instance->CreateInternalDumper(cell);
}

void VKTrashDumperManager::OnUpdate() {
    if (m_Instance) m_Instance->OnInternalUpdate();
}

void VKTrashDumperManager::Release() {
    if (m_Instance) m_Instance->_Release();
}

void VKTrashDumperManager::CreateInternalDumper(stCell& cell) {
    _Release();
    m_Vehicle = PoolingManager::Create(vehicleTemplate, cell.CellPosition);
    m_AnimationPosition = cell.CellPosition;
    m_StartCell = cell.weak_from_this();
    m_Direction = cell.CellDirection;
    PlanRoute(cell.CellPosition);
}

void VKTrashDumperManager::PlanRoute(Vec3 start) {
    for (size_t node = 0; node <= LastStraightNode; ++node) {
        PositionNodes[node] = start + ReOrient(Axis::Forward * (stCell::Length * static_cast<float>(node)));
        RotationNodes[node] = RotReOrient({0, 0, Random::Range(-5, 5)});
    }
    PositionNodes[4] -= ReOrient(Axis::Forward * Corner.z);
    PositionNodes[5] = PositionNodes[4] + ReOrient(Corner);
    PositionNodes[6] = PositionNodes[5] + ReOrient(Axis::Right * stCell::Length);
    RotationNodes[5] = RotReOrient({0, 60, 0});
    RotationNodes[6] = RotReOrient({0, 120, 0});
}

void VKTrashDumperManager::OnInternalUpdate() {
    if (!m_Vehicle) return;
    if (const auto cell = m_StartCell.lock(); cell && cell == GameData::PlayerCurrentCell) m_HasHitPlayerCell = true;
    if (!m_HasHitPlayerCell) return;
    OnUpdateDumper();
    for (TrashObstacle& trash : m_ObstacleObjects) trash.Update();
}

void VKTrashDumperManager::OnUpdateDumper() {
    if (m_CurrentNode >= NodeCount) return _Release();
    const float pace = GameData::PlayerRunSpeed * Time::Delta();
    if (Approach(m_AnimationPosition, PositionNodes[m_CurrentNode], pace * Speed)) {
        m_AnimationRotation = RotationNodes[m_CurrentNode++];
    } else {
        m_AnimationRotation = Lerp(m_AnimationRotation, RotationNodes[m_CurrentNode], pace * TurnRate);
    }
    m_Vehicle->transform().SetPosition(m_AnimationPosition);
    m_Vehicle->transform().SetEulerAngles(m_AnimationRotation);
    if (m_CanSpawnObstacle) StartRoutine(SpawnObstacle());
}

Routine VKTrashDumperManager::SpawnObstacle() {
    m_CanSpawnObstacle = false;
    const ManagedObject model = PoolingManager::CreateRandom(trashTemplates);
    const Vec3 start = m_AnimationPosition;
    const Vec3 peak = start + Axis::Up * Random::Range(0.2f, 0.8f);
    const Vec3 fallBack{static_cast<float>(Random::Range(-1, 2)) * TrashLaneWidth, 0, Random::Range(0.25f, 1.0f)};
    m_ObstacleObjects.push_back(
        {model, {start, peak, start - ReOrient(fallBack)}, Random::Range(2.0f, 3.0f), 0, DustParticles});
    model->transform().SetEulerAngles({-90, Random::Range(0, 360), 0});
    model->transform().SetLocalScale(TrashScale * Random::Range(0.75f, 1.5f));

    co_await Seconds(Random::Range(0.25f, 1.0f));
    m_CanSpawnObstacle = true;
}

void VKTrashDumperManager::_Release() {
    PoolingManager::Recycle(std::exchange(m_Vehicle, nullptr));
    for (const TrashObstacle& trash : std::exchange(m_ObstacleObjects, {})) PoolingManager::Recycle(trash.ObstacleMesh);
    m_StartCell.reset();
    PositionNodes = RotationNodes = {};
    m_AnimationPosition = m_AnimationRotation = Vec3(0);
    m_HasHitPlayerCell = false;
    m_CanSpawnObstacle = true;
    m_CurrentNode = 1;
}

void VKTrashDumperManager::TrashObstacle::Update() {
    if (time > 1) return;
    ObstacleMesh->transform().SetPosition(GetBezierPointForT(time));
    time += Speed * Time::Delta();
    if (time <= 1 || !DustParticles) return;
    SceneObject& dust = DustParticles->Object();
    dust.SetPosition(ObstacleMesh->transform().Position());
    dust.SetActive(false);
    dust.SetActive(true);
    DustParticles->Emit(DustPuffSize);
}

Vec3 VKTrashDumperManager::TrashObstacle::GetBezierPointForT(float t) const {
    return QLUtility::Bezier(BezierControlPoints, t);
}
