#pragma once

#include "platform/scene/Routine.h"

class SceneObject;

/// Endless animations that draw the eye to a widget. Each ends when it finds its object hidden.
class AnimationClass {
public:
    /// Grows the object's scale by `change` and shrinks it back, a second each way; leaves it at its first scale.
    static Routine ObjectPulse(Handle<SceneObject> object, float change, float pauseTime);
    /// Rocks the object `change` degrees to either side, a second each way.
    static Routine ObjectShake(Handle<SceneObject> object, float change, float pauseTime);
};
