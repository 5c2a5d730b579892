/*
 * Swings a widget's scale or roll between two values in a coroutine, frame by frame, for as long
 * as the widget is active in its hierarchy. Both public animations share one loop and differ in
 * the pose function they pass to it.
 */
#include "menus/shop/AnimationClass.h"

#include "platform/core/Time.h"
#include "platform/scene/SceneObject.h"

namespace {

using Pose = void (*)(SceneObject&, float);

bool IsShowing(const SceneObject* object) {
    return object && object->IsActiveInHierarchy();
}

void SetScale(SceneObject& object, float scale) {
    object.SetLocalScale({scale, scale, 1});
}

void SetRoll(SceneObject& object, float degrees) {
    object.SetEulerAngles({0, 0, degrees});
}

Routine SwingWhileShowing(Handle<SceneObject> object, Pose pose, float from, float to, float pauseTime) {
    while (IsShowing(object)) {
        if (pauseTime > 0) co_await Seconds(pauseTime);
        // The object may vanish or be hidden during either wait, so it is tested again before each
        // pose dereferences it.
        for (float t = 0; t < 1 && IsShowing(object);) {
            t += Time::Delta();
            pose(*object, Lerp(from, to, t));
            co_await NextFrame();
        }
        std::swap(from, to);
    }
}

}  // namespace

Routine AnimationClass::ObjectPulse(Handle<SceneObject> object, float change, float pauseTime) {
    const float small = object->LocalScale().x;
    co_await SwingWhileShowing(object, SetScale, small, small + change, pauseTime);
    // Reached only when the swing ends by itself; a routine stopped from outside leaves the scale
    // as it was.
    if (object) SetScale(*object, small);
}

Routine AnimationClass::ObjectShake(Handle<SceneObject> object, float change, float pauseTime) {
    return SwingWhileShowing(object, SetRoll, -change, change, pauseTime);
}
