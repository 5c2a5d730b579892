#pragma once

#include "platform/core/Json.h"

/// Room kept free inside each side of a rectangle.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    /// From one number, [x, y] or [left, top, right, bottom].
    static Insets Read(const Json& value) {
        const Vec2 first = value.AsVec2();
        return {first.x, first.y, value[2].AsFloat(first.x), value[3].AsFloat(first.y)};
    }

    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Shrink(Rect rect) const {
        return {rect.x + left, rect.y + bottom, rect.width - Total().x, rect.height - Total().y};
    }
};
