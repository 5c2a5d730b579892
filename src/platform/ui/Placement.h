#pragma once

#include <functional>
#include <optional>

#include "platform/ui/widgets/Widget.h"

/// Where and how a widget lands on the screen, with all that its ancestors add.
struct Placement {
    /// From the object's space to pixels of the view.
    glm::mat3 matrix;
    Rect rect;
    Colour tint;
    float greyness = 0;
    /// In pixels.
    std::optional<Rect> clip;

    Vec2 ToScreen(Vec2 local) const { return matrix * Vec3(local, 1); }
    /// The pixels around a local rectangle.
    Rect ToScreen(Rect local) const;
    /// The part of those pixels that is neither clipped nor off screen; it may be empty.
    Rect ShownPart(Rect local) const;
    bool Contains(Vec2 screenPoint) const;
    /// Along the longer of its two axes.
    float PixelsPerUnit() const { return std::max(glm::length(Vec2(matrix[0])), glm::length(Vec2(matrix[1]))); }
    void Apply(const Look& look);
};

enum class WalkPurpose { Drawing, Asking };

/// Arranges and visits the live widgets in draw order, but for those that are scaled or faded to nothing. Only a walk
/// for drawing sees passing looks, so that a widget is found at its resting place.
void WalkCanvas(WalkPurpose purpose, const std::function<void(Widget&, const Placement&)>& visit);
