/*
 * Places and draws labels, pictures and grouping rectangles. A label or picture outside its
 * parent's width is not handed to ImmediateGui, which then drops its widget and builds a new one
 * when it comes back.
 */
#include "foundation/gui/GUIStaticControls.h"

GUIRestingControl::GUIRestingControl(Rect drawRect, QLScaleType scaleType, Vec2 anchor)
    : GUIControl(drawRect, scaleType, anchor) {
    m_DrawRectangle = PlacedIn(drawRect, anchor);
}

void GUIRestingControl::OnUpdate(Rect parent, Vec2 anchor) {
    // Stores the new parent while comparing the old one; an anchor that changes by itself moves
    // nothing.
    if (std::exchange(m_PreviousDrawRect, parent) != parent) m_DrawRectangle = PlacedIn(parent, anchor);
    GUIControl::OnUpdate(m_DrawRectangle, anchor);
}

void GUILabelControl::OnUpdate(Rect parent, Vec2 anchor) {
    if (Active()) GUIRestingControl::OnUpdate(parent, anchor);
}

void GUILabelControl::OnDraw(Rect parent) {
    if (!Active()) return;
    if (IsWithinWidthOf(parent)) ImmediateGui::Label(this, m_DrawRectangle, DrawText, m_DrawStyle);
    GUIControl::OnDraw(parent);
}

void GUITextureControl::OnDraw(Rect parent) {
    if (Active() && IsWithinWidthOf(parent)) {
        // Each picture has the address of its own member as id, so both can show in one pass.
        if (DrawTexture) ImmediateGui::DrawTexture(&DrawTexture, m_DrawRectangle, DrawTexture, Alpha);
        if (const auto loaded = DrawTex ? DrawTex->Texture() : nullptr)
            ImmediateGui::DrawTexture(&DrawTex, m_DrawRectangle, loaded, Alpha);
    }
    GUIControl::OnDraw(parent);
}

void GUIRectangleControl::OnUpdate(Rect parent) {
    const Rect& own = m_ControlRectangle;
    // A negative size insets: {10, 20, -20, -40} in a parent {0, 0, 640, 960} gives {10, 20, 620,
    // 920}.
    m_DrawRectangle = {own.x + parent.x, own.y + parent.y, own.width + parent.width, own.height + parent.height};
    OnUpdate(parent, {});
}
