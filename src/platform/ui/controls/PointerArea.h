#pragma once

#include "platform/core/Signal.h"
#include "platform/ui/widgets/Widget.h"

/// One finger on a control. Positions are pixels of the view; UiRect::ScreenToLocal converts them.
struct PointerEvent {
    Vec2 position, delta, pressPosition;

    /// Whether it has come too far from where it went down to be a tap.
    bool IsDrag() const;
};

/// Takes the touches that begin in its rectangle, or on something below it that blocks, and follows them to their end.
class PointerArea : public Widget {
public:
    /// One that is not interactable still keeps the pointer from what lies behind.
    bool interactable = true;
    /// Every press gets its `onUp`, also when it is cancelled.
    Signal<const PointerEvent&> onDown, onDrag, onUp;

    bool IsPressed() const { return m_Pressed; }
    bool CatchesPointer() const override { return true; }

protected:
    virtual void Pressed(const PointerEvent& /*event*/) {}
    virtual void Dragged(const PointerEvent& /*event*/) {}
    /// `inside` is false when the finger had left it or the press was cancelled.
    virtual void Released(bool /*inside*/) {}
    /// Whether a scroll view around it may take over a press that turns into a drag.
    virtual bool YieldsDrags() const { return false; }

private:
    friend class PointerRouter;

    bool m_Pressed = false;
};
