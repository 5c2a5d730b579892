#pragma once

#include <memory>
#include <vector>

#include "foundation/gui/DrawingSettings.h"
#include "platform/core/Handle.h"

/// A node of a tree of controls that is laid out for the reference screen. Its owner updates and then draws the root in
/// each pass of an ImmediateGui. Rectangles are in pixels, y down.
class GUIControl : public Tracked {
public:
    static constexpr float ScaleDefaultVelocity = 1;
    static constexpr float ScaleGravity = 0.4f;

    /// Set when the pointer is over a button that is drawn; whoever reads it clears it.
    static inline bool IsMouseOverLink = false;

    /// Where it sits in the free space of its parent: 0 is left or top, 1 right or bottom.
    Vec2 Anchor;

    GUIControl() = default;
    virtual ~GUIControl() = default;

    /// A new child is drawn from the next update on.
    template <class T>
    T& AddChild(std::unique_ptr<T> child) {
        return static_cast<T&>(*Children.emplace_back(std::move(child)));
    }

    bool Active() const { return m_Active; }
    void SetActive(bool active);
    void SetActiveRecursively(bool active);
    Rect DrawRectangle() const { return m_DrawRectangle; }

    virtual void OnUpdate(Rect parent) { OnUpdate(parent, Anchor); }
    /// These two pass the rectangle on to the children.
    virtual void OnUpdate(Rect parent, Vec2 anchor);
    virtual void OnDraw(Rect parent);

    static Rect ScaleRectByScaleType(Rect source, QLScaleType scaleType);

protected:
    /// `drawRect` is in reference pixels.
    GUIControl(Rect drawRect, QLScaleType scaleType, Vec2 anchor = {});

    virtual void OnActivated() {}

    /// The control's rectangle at its anchor within the parent's.
    Rect PlacedIn(Rect parent, Vec2 anchor) const;
    /// Whether any of its width lies within the parent's.
    bool IsWithinWidthOf(Rect parent) const;

    Rect m_ControlRectangle, m_DrawRectangle;

private:
    std::vector<std::unique_ptr<GUIControl>> Children;
    size_t m_ChildrenCount = 0;
    bool m_Active = true;
};
