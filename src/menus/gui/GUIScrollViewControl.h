#pragma once

#include "foundation/gui/GUIControl.h"

class InputManager;
struct Touch;

/// The control of a GUIControl tree that scrolls its children up and down. It follows the input manager's touches
/// while the statistics are on show, and coasts after them.
class GUIScrollViewControl : public GUIControl {
public:
    static constexpr float MaxScrollAmount = 50;
    static constexpr float TouchMultiplier = 1.5f;
    static constexpr float DeadZone = 1;
    static constexpr float ScrollGravity = 40;

    Vec2 ScrollPosition;
    /// The scrolled content.
    Rect ViewRect;

    GUIScrollViewControl(Rect drawRect, Rect viewRect, QLScaleType scaleType);

    bool IsScrollAtTop() const { return ScrollPosition.y <= 0; }
    bool IsScrollAtBottom() const { return ScrollPosition.y >= LowestPosition(); }

    using GUIControl::OnUpdate;
    void OnUpdate(Rect parent, Vec2 anchor) override;
    void OnDraw(Rect parent) override;

private:
    /// Negative when the content is shorter than the view.
    float LowestPosition() const { return ViewRect.height - m_DrawRectangle.height; }
    void UpdateTouchInput();
    void OnTouchBegin(InputManager* sender, const Touch& touch);
    void OnTouchMoved(InputManager* sender, const Touch& touch);
    void OnTouchEnded(InputManager* sender, const Touch& touch);

    bool m_IsTouching = false;
    /// In pixels a frame.
    float m_CurrentScrollVelocity = 0;
};
