#pragma once

#include <memory>

#include "platform/core/Handle.h"
#include "world/obstacles/VKObstacleDefinition.h"

class AudioSource;
class BoxCollider;
class QLManagedSceneObject;
class SceneObject;
class stCell;

/// An obstacle on the track: a pooled model that follows one of its tile's definitions. It stays hidden until the
/// runner comes near.
class VKObstacle {
public:
    /// None once released.
    const VKObstacleDefinition* ObstacleDefinition;
    std::shared_ptr<QLManagedSceneObject> ObjectMesh;
    Handle<SceneObject> m_CachedTransform;

    /// The definition needs a position node. It and the cell must last until Release.
    VKObstacle(std::shared_ptr<QLManagedSceneObject> mesh, const VKObstacleDefinition& objDef, const stCell& cell);

    void OnUpdate();
    /// Gives the model back to its pool. Harmless twice.
    void Release();
    void StopMovement() { canMove = false; }
    /// The object of the obstacle's first box, when that is solid (layer 0) and contains the point.
    SceneObject* CheckIfCollides(Vec3 pos) const;
    /// How far the runner is from the obstacle along z.
    float DistanceToRunner() const;

    void Mute();
    void UnMute();
    void Pause();
    void UnPause();
    void StopIdleSounds();

    Vec3 PositionForNode(size_t index) const { return ReOrient(ObstacleDefinition->PositionNodes.at(index)); }
    Vec3 RotationForNode(size_t index) const { return RotReOrient(ObstacleDefinition->RotationNodes.at(index)); }
    /// Turn an offset, and Euler angles, by the cell's direction.
    Vec3 ReOrient(Vec3 vec) const;
    Vec3 RotReOrient(Vec3 vec) const;

private:
    /// Returns the idle sound that holds for this placement.
    VKObstacleDefinition::IdleSound ApplyOverrides();
    void StartIdleSound(VKObstacleDefinition::IdleSound sound);
    void UpdateMovement();
    void UpdateRotation();
    void UpdateOnce();
    void UpdateLoop();
    void UpdatePingPong();
    void UpdateRotationOnce();
    /// One step of a repeating path; true on arrival at the node.
    bool Patrol();
    void ReportWrapMode();

    const stCell* m_ParentCell;
    Vec3 m_AnimationPosition;
    Vec3 m_AnimationRotation;
    size_t m_CurrentMovementNode = 1;
    size_t m_CurrentRotationNode = 1;
    bool m_PingPong = false;
    bool canMove = true;
    Handle<AudioSource> m_AudioSource;
    Handle<BoxCollider> m_ObjectCollider;
};
