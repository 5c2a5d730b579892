/*
 * Knocks a part of a model out of its place with a per-frame routine, and ends that flight when
 * the part is put back.
 */
#include "world/obstacles/VKBreakableObject.h"

#include "platform/core/Time.h"
#include "platform/scene/SceneObject.h"
#include "profile/GameConstants.h"

Vec3 VKBreakableObject::Position() const {
    return Object().Position();
}

void VKBreakableObject::ResetPosition() {
    // The pose is stored once, so this must run before the first break; otherwise a displaced pose
    // would become the one to return to.
    if (!m_InitialPosition) {
        m_InitialPosition = Object().LocalPosition();
        m_InitialRotation = Object().LocalRotation();
    }
    StopAllRoutines();
    Object().SetLocalPosition(*m_InitialPosition);
    Object().SetLocalRotation(m_InitialRotation);
    IsActive = true;
}

void VKBreakableObject::BreakWithVelocity(Vec3 velocity, Vec3 rotVelocity) {
    IsActive = false;
    StartRoutine(Fly(velocity, rotVelocity));
}

Routine VKBreakableObject::Fly(Vec3 velocity, Vec3 rotVelocity) {
    while (!IsActive) {
        Object().Move(velocity * Time::Delta());
        Object().Rotate(rotVelocity * Time::Delta());
        // Gravity builds up in the routine's own copy of the velocity.
        velocity.y += GameConstants::PlayerJumpGravity * Time::Delta();
        co_await EndOfFrame();
    }
}
