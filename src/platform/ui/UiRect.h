#pragma once

#include <array>

#include "platform/scene/SceneObject.h"

/// The rectangle of a widget, in canvas units, y up. Anchors are fractions of the parent's rectangle (of the whole
/// canvas when the parent has none), the pivot a fraction of its own. The object's origin is the pivot, so moving the
/// object and setting the anchored position are the same thing.
class UiRect : public Component {
public:
    /// Multiplies the alpha of this widget and all below it. At 0 they also let the pointer through.
    float alpha = 1;
    /// Cuts off what is below it at this rectangle.
    bool clips = false;
    /// In a row or a column: takes a share of the room that is left over.
    bool grows = false;
    /// In a row, a column or a grid: keeps its own place.
    bool floats = false;

    /// The object's rectangle, added if it has none: 100 by 100, anchored in the middle.
    static UiRect& Of(SceneObject& object);

    Vec2 AnchorMin() const { return m_AnchorMin; }
    Vec2 AnchorMax() const { return m_AnchorMax; }
    Vec2 Pivot() const { return m_Pivot; }
    /// How much larger it is than the span between its anchors.
    Vec2 SizeDelta() const { return m_SizeDelta; }
    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const;
    /// Each keeps the other values.
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    void SetSizeDelta(Vec2 sizeDelta);
    void SetAnchoredPosition(Vec2 position);

    Vec2 Size() const;
    void SetSize(Vec2 size);
    /// Around the object's origin.
    Rect LocalRect() const;
    /// In canvas space: bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;
    /// The pixels around it.
    Rect ScreenRect() const;
    Vec2 ScreenToLocal(Vec2 screenPoint) const;

    /// Brings it and all below it back to their anchors. The setters and the canvas do so themselves.
    void FollowAnchors();

private:
    Rect ParentRect() const;
    Vec2 AnchorPoint() const;
    Vec2 AnchorSpan() const;
    void Change(Vec2& value, Vec2 to);

    Vec2 m_AnchorMin{0.5f}, m_AnchorMax{0.5f}, m_Pivot{0.5f}, m_SizeDelta{100};
    /// Where the anchors were, and in which parent, when the object was last placed.
    Vec2 m_PlacedAnchor;
    const SceneObject* m_PlacedParent = nullptr;
};
