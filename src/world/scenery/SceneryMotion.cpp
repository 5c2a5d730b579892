/*
 * Moves or turns scenery a little each frame, with no link to the run's state.
 */
#include "world/scenery/SceneryMotion.h"

#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"

namespace {

constexpr float FloatDelay = 2;
constexpr float FloatHeight = 0.02f;
/// In radians a second.
constexpr float FloatRate = 5;

}  // namespace

void MeshFloat::StartStep() {
    yOffset = Object().Position().y;
}

void MeshFloat::FrameStep() {
    m_Elapsed += Time::Delta();
    if (m_Elapsed <= FloatDelay) return;
    // Only x and z follow the parent; the height stays that of the start, give or take 0.02.
    const Vec3 anchor = (Object().Parent() ? *Object().Parent() : Object()).Position();
    Object().SetPosition({anchor.x, yOffset + FloatHeight * std::sin(FloatRate * m_Elapsed), anchor.z});
}

void Rotate::FrameStep() {
    Object().Rotate(Axis::Forward * (rotationSpeed * Time::Delta()));
}

void BillboardPlane::FrameStep() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    // LookAt has to come first: it sets the facing afresh each frame, so the quarter turn after it
    // does not add up.
    Object().LookAt(camera->Object().Position());
    Object().Rotate((rotated ? Axis::Right : Axis::Forward) * 90.0f);
}
