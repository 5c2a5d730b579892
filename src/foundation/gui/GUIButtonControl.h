#pragma once

#include <functional>

#include "foundation/gui/GUIControl.h"
#include "foundation/gui/ImmediateGui.h"

using GUIButtonFunction = std::function<void()>;

/// A button that can pulse, and that grows from nothing with a bounce when it is activated.
class GUIButtonControl : public GUIControl {
public:
    /// Whether activation starts the bounce.
    bool Animated = true;
    bool Pulsing = false;

    GUIButtonControl(GUIStyle style, std::string text, Rect drawRect, GUIButtonFunction clickFunc,
                     QLScaleType scaleType, Vec2 anchor = {});

    float CurrentScale() const { return m_CurrentScale; }

    using GUIControl::OnUpdate;
    void OnUpdate(Rect parent, Vec2 anchor) override;
    void OnDraw(Rect parent) override;

private:
    void OnActivated() override;
    void Pulse();
    void Bounce();

    GUIStyle m_ButtonStyle;
    std::string m_ButtonText;
    GUIButtonFunction m_ButtonFunction;
    float m_CurrentScale = 1;
    float m_BounceVelocity = ScaleDefaultVelocity;
    bool PulseUp = false;
};
