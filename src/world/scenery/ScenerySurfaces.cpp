/*
 * Animates surfaces by shifting texture offsets or by switching objects on and off.
 */
#include "world/scenery/ScenerySurfaces.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"

namespace {

void SetTextureOffset(const SceneObject& object, Vec2 offset) {
    if (auto* renderer = object.Get<MeshRenderer>()) renderer->textureOffset = offset;
}

}  // namespace

void ScrollTexture::FrameStep() {
    // The remainder keeps the offset below one whole texture, so it does not grow during a long
    // run: 0.75 plus 0.5 becomes 0.25.
    offset = std::fmod(offset + Time::Delta() * scrollSpeed, 1.0f);
    SetTextureOffset(Object(), {0, offset});
}

void WaterGroup::StartStep() {
    if (nameToFind.empty()) Log::Error("{} | nameToFind is null.", Object().name);
    FindPlanes(Object());
    if (waterWavePlains.empty()) Log::Error("{} contains no object named \"{}\"", Object().name, nameToFind);
}

void WaterGroup::FindPlanes(SceneObject& object) {
    if (object.name == nameToFind) waterWavePlains.emplace_back(&object);
    for (SceneObject* child : object.Children()) FindPlanes(*child);
}

void WaterGroup::LateStep() {
    for (const SceneObject* plane : waterWavePlains) {
        // The offset comes from the clock and not from a sum per plane, so all planes stay in
        // step.
        if (plane) SetTextureOffset(*plane, waveDirection * (Time::Now() * waveSpeed));
    }
}

void FlashSprite::StartStep() {
    ShowCurrentFrame();
}

void FlashSprite::FrameStep() {
    // Despite its name, timeSinceFlash holds the moment of the last change.
    if (ButtonsToFlashBetween.empty() || Time::Now() - timeSinceFlash <= TimeBetweenFlashes) return;
    timeSinceFlash = Time::Now();
    currentFrame = (currentFrame + 1) % ButtonsToFlashBetween.size();
    ShowCurrentFrame();
}

void FlashSprite::ShowCurrentFrame() const {
    for (size_t frame = 0; frame < ButtonsToFlashBetween.size(); ++frame) {
        // Each entry must point to a live object. Exactly one is on: with three, frame 2 is
        // followed by frame 0.
        ButtonsToFlashBetween[frame]->SetActive(frame == currentFrame);
    }
}
