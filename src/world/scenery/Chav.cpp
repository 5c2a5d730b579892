/*
 * Places, moves and retires a single walker, whose object is reused from one cell to the next.
 * OnStart therefore resets whatever an earlier hit changed. The class does not record that it was
 * hit: KillChav leaves ChavActive true, and the caller chooses between the walking and the smashed
 * updates. SetInactiveAfterSmash finally clears the flag, which ChavManager takes as the sign to
 * park the walker.
 */
#include "world/scenery/Chav.h"

#include "foundation/scene/PoolingManager.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"
#include "player/audio/AudioManager.h"
#include "player/audio/GameAudioController.h"
#include "player/state/GameData.h"
#include "world/track/stCell.h"

namespace {

constexpr float SlotSpacing = stCell::Length / 5;
constexpr float LaneWidth = 0.27f;
constexpr float RecoverySeconds = 0.5f;
constexpr float VanishingScale = 0.1f;
constexpr float ShadowHeight = 0.001f;
const Vec3 Offscreen(-10000);

/// The world axis along which a cell lies, whichever way it runs, and the one across it.
Vec3 AxisAlong(enCellDir direction) {
    return glm::abs(StepTowards(direction));
}

Vec3 AxisAcross(enCellDir direction) {
    // Swapping x and z turns an axis on the ground by a right angle: (0, 0, 1) becomes (1, 0, 0).
    const Vec3 along = AxisAlong(direction);
    return {along.z, 0, along.x};
}

}  // namespace

void Chav::OnStart(Vec3 position, enCellDir dir, int slot) {
    const float lane = static_cast<float>(Random::Range(-1, 2)) * LaneWidth;
    // Slots count up along the positive world axis whichever way the cell runs. Slot 0 lies at the
    // cell's edge and slot 4 four fifths of its length further on.
    const float along = static_cast<float>(slot) * SlotSpacing - stCell::HalfLength;
    Direction = dir;
    SetPosition(position + AxisAcross(dir) * lane + AxisAlong(dir) * along);
    Object().SetEulerAngles({0, YawOf(dir), 0});
    Object().SetLocalScale(Vec3(1));

    RandomSmashDirection = Random::Range(-0.5f, 0.5f);
    SmashYSpeed = InitialSmashYSpeed;
    m_SmashTime = 0;
    m_SmashScale = 1;
    // Gives back a shadow left from an earlier use, which the next line would otherwise overwrite
    // and lose.
    SetShadowOffscreen();
    m_ShadowObject = PoolingManager::Create(shadowTemplate, Offscreen);
    ChavActive = true;
}

void Chav::KillChav() {
    // With the collider off, the same walker cannot be hit again until ResetValues turns it back
    // on.
    SetSolid(false);
    ++GameData::ChavsHit;
    if (auto* clips = Object().Get<ClipPlayer>()) clips->Play("Hit");
    if (GameAudioController::Instance && AudioManager::Manager) {
        AudioManager::Manager->PlaySoundOneShot(Random::Pick(GameAudioController::Instance->EnemyHits));
    }
    StartRoutine(ResetValues());
}

Routine Chav::ResetValues() {
    co_await Seconds(RecoverySeconds);
    if (!Object().Children().empty()) Object().Child(0).SetLocalPosition(Vec3(0));
    SetSolid(true);
    if (auto* clips = Object().Get<ClipPlayer>()) clips->Stop();
}

void Chav::SetSolid(bool solid) const {
    if (auto* collider = Object().GetInChildren<Collider>()) collider->SetEnabled(solid);
}

void Chav::UpdateWalkingPosition(float dt) const {
    Object().Move(StepTowards(Direction) * (-Speed * dt));
}

void Chav::UpdateSmashedPosition(float dt) {
    SmashYSpeed -= SmashYGravity * dt;
    // Adding the runner's own speed keeps the walker pulling ahead by SmashSpeed, however fast the
    // run is.
    const Vec3 velocity = Axis::Up * SmashYSpeed + StepTowards(Direction) * (GameData::PlayerRunSpeed + SmashSpeed) +
                          AxisAcross(Direction) * RandomSmashDirection;
    Object().Move(velocity * dt);
}

void Chav::UpdateSmashedSize(float dt) {
    m_SmashTime += dt;
    // The size falls from 1 to 0 in one second, so the walker passes the vanishing scale after
    // about 0.9 seconds, while it is still rising.
    m_SmashScale = Clamp01(1 - m_SmashTime);
    Object().SetLocalScale(Vec3(m_SmashScale));
}

void Chav::SetInactiveAfterSmash() {
    if (m_SmashScale > VanishingScale) return;
    ChavActive = false;
    SetShadowOffscreen();
}

void Chav::SetShadowAtChavPosition() const {
    // Only x and z follow the walker, so the shadow stays down when a hit throws the body up.
    if (m_ShadowObject) m_ShadowObject->transform().SetPosition({Position().x, ShadowHeight, Position().z});
}

void Chav::SetShadowOffscreen() {
    PoolingManager::Recycle(std::exchange(m_ShadowObject, nullptr));
}
