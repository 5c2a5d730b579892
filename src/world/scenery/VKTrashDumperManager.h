#pragma once

#include <array>
#include <memory>
#include <vector>

#include "foundation/scene/QLManagedSceneObject.h"
#include "world/track/enCellDir.h"

class ParticleSystem;
class stCell;

/// A lorry that waits on a cell for the runner, then drives ahead for four cells and turns off, shedding trash.
class VKTrashDumperManager : public Component {
public:
    /// A piece of trash on its arc from the lorry to the road.
    struct TrashObstacle {
        ManagedObject ObstacleMesh;
        std::array<Vec3, 3> BezierControlPoints;
        /// In arcs a second.
        float Speed = 0;
        float time = 0;
        Handle<ParticleSystem> DustParticles;

        void Update();
        Vec3 GetBezierPointForT(float t) const;
    };

    static constexpr size_t NodeCount = 7;
    static inline Handle<VKTrashDumperManager> m_Instance;

    Template vehicleTemplate;
    std::vector<Template> trashTemplates;
    Handle<ParticleSystem> DustParticles;
    /// A factor on the run speed.
    float Speed = 6.6f;

    std::array<Vec3, NodeCount> PositionNodes, RotationNodes;
    std::vector<TrashObstacle> m_ObstacleObjects;

    /// These three do nothing in a scene that has no manager.
    static void CreateDumper(stCell& cell);
    static void OnUpdate();
    static void Release();

    /// None unless a dumper is out.
    const ManagedObject& Vehicle() const { return m_Vehicle; }
    /// Turn an offset, and Euler angles, by the start cell's direction.
    Vec3 ReOrient(Vec3 vec) const { return TurnTowards(m_Direction, vec); }
    Vec3 RotReOrient(Vec3 vec) const { return vec + Vec3(0, YawOf(m_Direction), 0); }
    Vec3 PositionForNode(size_t index) const { return ReOrient(PositionNodes.at(index)); }
    Vec3 RotationForNode(size_t index) const { return RotReOrient(RotationNodes.at(index)); }

private:
    void CreationStep() override { m_Instance = this; }
    void CreateInternalDumper(stCell& cell);
    void PlanRoute(Vec3 start);
    void OnInternalUpdate();
    void OnUpdateDumper();
    Routine SpawnObstacle();
    void _Release();

    ManagedObject m_Vehicle;
    std::weak_ptr<stCell> m_StartCell;
    enCellDir m_Direction = enCellDir::North;
    bool m_HasHitPlayerCell = false;
    bool m_CanSpawnObstacle = true;
    size_t m_CurrentNode = 1;
    Vec3 m_AnimationPosition, m_AnimationRotation;
};
