#include "missions/screens/MissionMotion.h"

#include "platform/core/Time.h"
#include "player/state/GameData.h"

// With 0.5 seconds and frames of 0.2 it shows 0, 0.4, 0.8 and then 1. The closing call also runs
// when play cuts the loop short, so objects land in their end state. A duration of zero skips the
// loop and its division.
Routine MissionMotion::Over(float seconds, bool holdsInPause, std::function<void(float)> show) {
    for (float elapsed = 0; elapsed < seconds && GameData::GameState != GameState::Playing;) {
        show(elapsed / seconds);
        co_await EndOfFrame();
        if (!holdsInPause || GameData::GameState != GameState::Pause) elapsed += Time::Delta();
    }
    show(1);
}

Routine MissionMotion::ScaleUpDown(Handle<SceneObject> object, float scaleTo, float time, bool holdsInPause) {
    return Over(time, holdsInPause, [=, start = object->LocalScale()](float t) {
        // The weight runs 1, 0, 1 over the time, so the object is at scaleTo halfway and ends
        // exactly at the scale it had when this was called.
        object->SetLocalScale(Lerp(Vec3(scaleTo), start, std::abs(2 * t - 1)));
    });
}
