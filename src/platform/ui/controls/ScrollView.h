#pragma once

#include "platform/ui/controls/PointerArea.h"

/// Lets its content be dragged, flung and wheeled behind its rectangle. A drag cancels the press of a button inside.
/// Code may move the content too: a vertical list's anchored y is how far it has been scrolled, a horizontal one's x
/// is minus that.
class ScrollView : public PointerArea {
public:
    /// A child. A layout takes the first one.
    Handle<UiRect> content;
    bool horizontal = false, vertical = true;
    bool hasInertia = true;
    /// Whether the content springs back once it is past an end. Off for a list that code snaps into place.
    bool staysInBounds = true;
    /// A turn of the wheel counts as a whole drag.
    Signal<> onBeginDrag, onEndDrag;
    /// Raised when a drag, a fling or the wheel has moved the content.
    Signal<> onScrolled;

    bool IsDragging() const { return m_Dragging; }
    /// (0, 0) shows the content's bottom left, (1, 1) its top right.
    Vec2 NormalisedPosition() const;
    void SetNormalisedPosition(Vec2 position);
    void ScrollToStart() { SetNormalisedPosition({0, 1}); }
    /// Brings something inside the content as near to the middle as the ends allow.
    void CentreOn(const SceneObject& item);
    void StopMovement() { m_Velocity = {}; }
    void TurnWheel(float notches);

private:
    void LateStep() override;
    void OnDisabled() override { StopMovement(); }
    void Pressed(const PointerEvent& event) override;
    void Dragged(const PointerEvent& event) override;
    void Released(bool inside) override;
    bool YieldsDrags() const override { return !m_Dragging; }

    Vec2 Axes() const { return {horizontal, vertical}; }
    Vec2 Position() const;
    void MoveTo(Vec2 position);
    /// The local positions that the content may rest at.
    Rect Travel() const;
    Vec2 Clamped(Vec2 position) const;

    bool m_Dragging = false;
    Vec2 m_Velocity, m_Grip, m_LastPosition;
};
