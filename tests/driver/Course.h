#pragma once

#include <optional>
#include <vector>

#include "platform/core/Math.h"

class Collider;

/// What a player sees of the track ahead: the shapes to stand on or avoid, and the things worth fetching.
struct Course {
    enum class Kind {
        Solid,
        /// Solid unless the runner slides.
        Bar,
        /// Stood on, and in the way only from the side.
        Floor,
        /// Rises towards +z, and Descent towards -z.
        Ascent,
        Descent,
        Hazard,
        Spring,
        /// A floor on which only a swipe to the left is heeded.
        Chute,
    };

    struct Shape {
        Kind kind;
        Bounds bounds;
        /// How far sideways a bending rail carries its rider.
        float carries = 0;
        /// For one that moves once the runner is within `startsWithin`: the way it has still to go.
        Vec3 travel;
        float speed = 0, startsWithin = 0;

        void Move(float runnerZ, float seconds);
        float TopAt(float z) const;
    };

    struct Prize {
        Vec3 position;
        float worth;
    };

    std::vector<Shape> shapes;
    std::vector<Prize> prizes;

    /// None for a collider that is in nobody's way, such as a trigger.
    static std::optional<Kind> KindOf(const Collider& collider);
    /// Of the running game, from just behind the runner up to `reach` ahead.
    static Course Ahead(float reach);
};
