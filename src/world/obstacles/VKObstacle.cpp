/*
 * Places a pooled model at the first node of its definition and drives it as the runner
 * approaches. The constructor sets the pose, the overrides and the idle sound; OnUpdate then shows
 * the model, moves it and turns it, each from its own distance. The pose is worked out in
 * m_AnimationPosition, which is relative to the cell, and m_AnimationRotation, and only then
 * written to the model. Release hands the model back and clears the handles, after which the model
 * is no longer touched.
 */
#include "world/obstacles/VKObstacle.h"

#include "foundation/scene/PoolingManager.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/ui/motion/Tween.h"
#include "player/audio/AudioManager.h"
#include "player/audio/GameAudioController.h"
#include "player/state/GameData.h"
#include "world/obstacles/Approach.h"
#include "world/obstacles/ObstacleOverride.h"
#include "world/obstacles/SmashObstacle.h"
#include "world/track/stCell.h"

namespace {

constexpr float VisibleDistance = 200;
constexpr int SolidLayer = 0;

// The tile's definition wins over the model; only its DEFAULT lets the model's own setting
// through.
template <class Enum>
Enum ChosenOr(Enum chosen, Enum modelDefault) {
    return chosen == Enum::DEFAULT ? modelDefault : chosen;
}

}  // namespace

VKObstacle::VKObstacle(std::shared_ptr<QLManagedSceneObject> mesh, const VKObstacleDefinition& objDef,
                       const stCell& cell)
    : ObstacleDefinition(&objDef), ObjectMesh(std::move(mesh)), m_ParentCell(&cell) {
    // Without a mesh the handles stay empty, and OnUpdate reports the problem.
    if (!ObjectMesh) return;
    m_CachedTransform = ObjectMesh->m_CachedTransform;
    SceneObject& model = *m_CachedTransform;
    model.SetActive(false);
    Tween::StopAll(model);

    m_AnimationPosition = PositionForNode(0);
    // With no rotation nodes the model still faces along the cell.
    m_AnimationRotation = objDef.RotationNodes.empty() ? RotReOrient(Vec3(0)) : RotationForNode(0);
    model.SetPosition(cell.CellPosition + m_AnimationPosition);
    model.SetEulerAngles(m_AnimationRotation);

    // A pooled model can come back with its boxes off from a hit in an earlier placement.
    if (auto* smash = model.Get<SmashObstacle>()) smash->Restore();
    m_ObjectCollider = model.GetInChildren<BoxCollider>();
    m_AudioSource = model.GetInChildren<AudioSource>();
    StartIdleSound(ApplyOverrides());
}

VKObstacleDefinition::IdleSound VKObstacle::ApplyOverrides() {
    const VKObstacleDefinition& definition = *ObstacleDefinition;
    auto* settings = m_CachedTransform->Get<ObstacleOverride>();
    if (!settings) return definition.idleSoundToPlay;
    settings->animationToPlay = ChosenOr(definition.animationToPlay, settings->DefaultAnimationToPlay);
    settings->hitSoundToPlay = ChosenOr(definition.hitSoundToPlay, settings->DefaultHitSoundToPlay);
    settings->idleSoundToPlay = ChosenOr(definition.idleSoundToPlay, settings->DefaultIdleSoundToPlay);
    return settings->idleSoundToPlay;
}

void VKObstacle::StartIdleSound(VKObstacleDefinition::IdleSound sound) {
    if (!m_AudioSource) return;
    m_AudioSource->Stop();
    // DEFAULT here means that neither the definition nor the model chose a sound, so the source
    // stays disabled and nothing is played.
    m_AudioSource->SetEnabled(sound != VKObstacleDefinition::IdleSound::DEFAULT);
    m_AudioSource->volume = AudioManager::SFXMuted ? 0 : 1;
    if (!m_AudioSource->IsEnabled()) return;
    m_AudioSource->clip = GameAudioController::GetIdleSound(sound);
    m_AudioSource->loop = true;
    m_AudioSource->Play();
}

void VKObstacle::OnUpdate() {
    if (!ObjectMesh) {
        // Clearing canMove in the same step makes the error appear once instead of every frame.
        if (std::exchange(canMove, false)) Log::Error("Obstacle was created without any mesh data!");
        return;
    }
    // Release leaves ObjectMesh set, so the emptied transform is what ends the updates of a
    // released obstacle.
    if (!m_CachedTransform) return;
    const float distance = DistanceToRunner();
    if (distance < VisibleDistance) m_CachedTransform->SetActive(true);
    if (canMove && distance < ObstacleDefinition->MovementActivationDistance) UpdateMovement();
    // Both conditions are read afresh: the movement may have changed the distance, and a bad wrap
    // mode may have cleared canMove.
    if (canMove && DistanceToRunner() < ObstacleDefinition->RotationActivationDistance) UpdateRotation();
}

void VKObstacle::UpdateMovement() {
    // A single node is just a place to stand, so there is no path to follow.
    if (ObstacleDefinition->PositionNodes.size() < 2) return;
    switch (ObstacleDefinition->NodeWrapMode) {
        case WrapMode::Once: UpdateOnce(); break;
        case WrapMode::Loop: UpdateLoop(); break;
        case WrapMode::PingPong: UpdatePingPong(); break;
        default: ReportWrapMode();
    }
    m_CachedTransform->SetPosition(m_ParentCell->CellPosition + m_AnimationPosition);
}

void VKObstacle::UpdateRotation() {
    if (ObstacleDefinition->RotationNodes.size() >= 2) {
        ObstacleDefinition->NodeWrapMode == WrapMode::Once ? UpdateRotationOnce() : ReportWrapMode();
    }
    m_CachedTransform->SetEulerAngles(m_AnimationRotation);
}

void VKObstacle::UpdateOnce() {
    // Node 0 was the starting place, so the path begins at node 1. After the last node the index
    // equals the size and the obstacle stays where it is.
    if (m_CurrentMovementNode >= ObstacleDefinition->PositionNodes.size()) return;
    // The step grows with the runner's speed, unlike that of a repeating path in Patrol.
    const float step = ObstacleDefinition->MovementSpeed * Time::Delta() * GameData::PlayerRunSpeed;
    if (Approach(m_AnimationPosition, PositionForNode(m_CurrentMovementNode), step)) ++m_CurrentMovementNode;
}

void VKObstacle::UpdateLoop() {
    // With three nodes the targets run 1, 2, 0, 1 and so on.
    if (Patrol()) m_CurrentMovementNode = (m_CurrentMovementNode + 1) % ObstacleDefinition->PositionNodes.size();
}

void VKObstacle::UpdatePingPong() {
    if (!Patrol()) return;
    // The direction flips at an end before the index moves, which keeps the unsigned index within
    // the path. With three nodes the targets run 1, 2, 1, 0, 1: arriving at 2 sets m_PingPong and
    // steps back, arriving at 0 clears it and steps forward. UpdateMovement has already ruled out
    // paths of fewer than two nodes.
    const size_t turningNode = m_PingPong ? 0 : ObstacleDefinition->PositionNodes.size() - 1;
    if (m_CurrentMovementNode == turningNode) m_PingPong = !m_PingPong;
    m_PingPong ? --m_CurrentMovementNode : ++m_CurrentMovementNode;
}

bool VKObstacle::Patrol() {
    const size_t node = m_CurrentMovementNode;
    const float step = ObstacleDefinition->MovementSpeed * Time::Delta();
    const bool arrived = Approach(m_AnimationPosition, PositionForNode(node), step);
    // The rotation node shares the index of the position node; where the rotation list is shorter,
    // the angles stay as they are for that leg.
    if (node < ObstacleDefinition->RotationNodes.size()) {
        // On arrival the full share of 1 brings the angles to those of the node, however far the
        // gradual turn had got.
        const float turn = arrived ? 1 : Time::Delta() * ObstacleDefinition->RotationSpeed;
        m_AnimationRotation = Lerp(m_AnimationRotation, RotationForNode(node), turn);
    }
    return arrived;
}

// Turning keeps its own node index, so it can finish earlier or later than the movement.
void VKObstacle::UpdateRotationOnce() {
    if (m_CurrentRotationNode >= ObstacleDefinition->RotationNodes.size()) return;
    const float step = ObstacleDefinition->RotationSpeed * Time::Delta() * GameData::PlayerRunSpeed;
    if (Approach(m_AnimationRotation, RotationForNode(m_CurrentRotationNode), step)) ++m_CurrentRotationNode;
}

void VKObstacle::ReportWrapMode() {
    Log::Error("Wrap mode not set correctly for obstacle ({})", m_CachedTransform->name);
    // Stopping the obstacle also keeps the error from repeating each frame.
    StopMovement();
}

void VKObstacle::Release() {
    // The definition doubles as the mark of a live obstacle: it is cleared below, so a second call
    // ends here.
    if (!ObstacleDefinition) return;
    PoolingManager::Recycle(ObjectMesh);
    ObstacleDefinition = nullptr;
    m_ParentCell = nullptr;
    m_CachedTransform = nullptr;
    m_AudioSource = nullptr;
    m_ObjectCollider = nullptr;
}

SceneObject* VKObstacle::CheckIfCollides(Vec3 pos) const {
    const BoxCollider* box = m_ObjectCollider;
    if (!box || !box->IsLive() || box->Object().layer != SolidLayer) return nullptr;
    // In the box's own space a turned box lines up with the axes, so a plain bounds test is
    // enough.
    const Vec3 local = box->Object().InverseTransformPoint(pos);
    return Bounds::Around(box->Centre(), box->Size()).Contains(local) ? &box->Object() : nullptr;
}

float VKObstacle::DistanceToRunner() const {
    return std::abs(GameData::PlayerPosition.z - m_CachedTransform->Position().z);
}

void VKObstacle::Mute() {
    if (m_AudioSource) m_AudioSource->volume = 0;
}

void VKObstacle::UnMute() {
    if (m_AudioSource) m_AudioSource->volume = 1;
}

void VKObstacle::Pause() {
    if (m_AudioSource) m_AudioSource->Pause();
}

void VKObstacle::UnPause() {
    if (m_AudioSource) m_AudioSource->UnPause();
}

void VKObstacle::StopIdleSounds() {
    if (m_AudioSource) m_AudioSource->SetEnabled(false);
}

Vec3 VKObstacle::ReOrient(Vec3 vec) const {
    return TurnTowards(m_ParentCell->CellDirection, vec);
}

Vec3 VKObstacle::RotReOrient(Vec3 vec) const {
    // Euler angles are not turned like an offset: the cell's yaw is simply added to y.
    return vec + Vec3(0, YawOf(m_ParentCell->CellDirection), 0);
}
