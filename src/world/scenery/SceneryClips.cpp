/*
 * Adjusts, once at the start, what a ClipPlayer found through the object's parents plays.
 */
#include "world/scenery/SceneryClips.h"

#include "platform/animation/ClipPlayer.h"
#include "platform/core/Random.h"
#include "platform/scene/SceneObject.h"

void SlowAnimation::StartStep() {
    auto* player = Object().GetInParents<ClipPlayer>();
    if (!player) return;
    for (ClipState& clip : player->States()) {
        // Only clips already playing at this moment are changed; one started later keeps its own
        // speed.
        if (player->IsPlaying(clip.name)) clip.speed = Speed;
    }
}

void PickRandomAnimation::StartStep() {
    auto* player = Object().GetInParents<ClipPlayer>();
    if (player && !Animations.empty()) player->Play(Random::Pick(Animations));
}
