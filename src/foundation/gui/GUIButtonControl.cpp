/*
 * Animates a button's scale, draws it at that scale and runs its function on a click. OnUpdate
 * changes m_CurrentScale through either Pulse or Bounce and places the unscaled rectangle, which
 * OnDraw then scales. Children are laid out in the unscaled one, so they do not grow or pulse
 * along.
 */
#include "foundation/gui/GUIButtonControl.h"

#include "platform/core/Time.h"

namespace {

constexpr float SmallestPulse = 0.85f;
constexpr float PulsePerSecond = 0.3f;
constexpr float Rebound = -0.5f;

}  // namespace

GUIButtonControl::GUIButtonControl(GUIStyle style, std::string text, Rect drawRect, GUIButtonFunction clickFunc,
                                   QLScaleType scaleType, Vec2 anchor)
    : GUIControl(drawRect, scaleType, anchor),
      m_ButtonStyle(std::move(style)),
      m_ButtonText(std::move(text)),
      m_ButtonFunction(std::move(clickFunc)) {
    m_DrawRectangle = PlacedIn(drawRect, anchor);
}

void GUIButtonControl::OnUpdate(Rect parent, Vec2 anchor) {
    if (!Active()) return;
    Pulsing ? Pulse() : Bounce();
    m_DrawRectangle = PlacedIn(parent, anchor);
    GUIControl::OnUpdate(m_DrawRectangle, anchor);
}

void GUIButtonControl::OnDraw(Rect parent) {
    if (Active()) {
        const Vec2 size = m_DrawRectangle.Size() * m_CurrentScale;
        // Keeps the centre in place: 100 by 40 at scale 0.85 is drawn 85 by 34, its corner moved
        // by 7.5 and 3.
        const Vec2 corner = m_DrawRectangle.Centre() - size / 2.0f;
        const Rect scaledRect{corner.x, corner.y, size.x, size.y};
        if (scaledRect.Contains(ImmediateGui::PointerPosition())) IsMouseOverLink = true;
        // Button comes first in the condition because it also draws: without a function the widget
        // still shows, and the click is dropped.
        if (ImmediateGui::Button(this, scaledRect, m_ButtonText, m_ButtonStyle) && m_ButtonFunction) m_ButtonFunction();
    }
    GUIControl::OnDraw(parent);
}

void GUIButtonControl::OnActivated() {
    if (!Animated || Pulsing) return;
    m_CurrentScale = 0;
    m_BounceVelocity = ScaleDefaultVelocity;
}

void GUIButtonControl::Pulse() {
    if (PulseUp ? m_CurrentScale >= 1 : m_CurrentScale <= SmallestPulse) {
        m_CurrentScale = PulseUp ? 1 : SmallestPulse;
        PulseUp = !PulseUp;
    } else {
        m_CurrentScale += (PulseUp ? PulsePerSecond : -PulsePerSecond) * Time::Delta();
    }
}

void GUIButtonControl::Bounce() {
    m_BounceVelocity += ScaleGravity;
    m_CurrentScale += m_BounceVelocity * Time::Delta();
    if (m_CurrentScale < 1) return;
    m_CurrentScale = 1;
    // Turns the speed round and halves it: arriving at 2 it leaves at -1, and ScaleGravity then
    // brings the scale up to 1 again.
    m_BounceVelocity *= Rebound;
}
