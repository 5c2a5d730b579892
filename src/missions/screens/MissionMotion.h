#pragma once

#include <functional>

#include "platform/scene/SceneObject.h"

/// The small animations of the star-mission screens. All of them end at once when a run is being played.
namespace MissionMotion {

/// Canvas units in one of the steps in which these screens measure their slides.
constexpr float Step = 150;

/// Calls `show` at each frame's end with the share of `seconds` that has passed, last with 1.
Routine Over(float seconds, bool holdsInPause, std::function<void(float)> show);
/// Grows an object to `scaleTo` and back.
Routine ScaleUpDown(Handle<SceneObject> object, float scaleTo, float time, bool holdsInPause);

}  // namespace MissionMotion
