/*
 * Lays out and draws a tree of controls: sizes are scaled once at construction, OnUpdate passes
 * rectangles down the tree, and OnDraw then visits the same children.
 * DrawingSettings::DetectDimensions has to run before a control is built, or its size is scaled by
 * 1.
 */
#include "foundation/gui/GUIControl.h"

GUIControl::GUIControl(Rect drawRect, QLScaleType scaleType, Vec2 anchor)
    : Anchor(anchor), m_ControlRectangle(ScaleRectByScaleType(drawRect, scaleType)) {}

void GUIControl::SetActive(bool active) {
    m_Active = active;
    if (active) OnActivated();
}

void GUIControl::SetActiveRecursively(bool active) {
    SetActive(active);
    for (const auto& child : Children) child->SetActiveRecursively(active);
}

void GUIControl::OnUpdate(Rect parent, Vec2 /*anchor*/) {
    // Fixes which children OnDraw visits, so that one added later in the pass is not drawn before
    // it has been placed.
    m_ChildrenCount = Children.size();
    for (size_t i = 0; i < m_ChildrenCount; ++i) Children[i]->OnUpdate(parent);
}

void GUIControl::OnDraw(Rect parent) {
    // By position, since a click may add children.
    for (size_t i = 0; i < m_ChildrenCount; ++i) Children[i]->OnDraw(parent);
}

Rect GUIControl::ScaleRectByScaleType(Rect source, QLScaleType scaleType) {
    const auto scaled = [&](float x, float y) {
        return Rect{source.x * x, source.y * y, source.width * x, source.height * y};
    };
    const float width = DrawingSettings::WidthMultiplier();
    const float height = DrawingSettings::HeightMultiplier();
    // On a 1280 by 960 screen the multipliers are 2 and 1: 100 by 50 becomes 200 by 100 for Width,
    // stays for Height, and becomes 200 by 50 for Both.
    switch (scaleType) {
        case QLScaleType::Width: return scaled(width, width);
        case QLScaleType::Height: return scaled(height, height);
        case QLScaleType::Both: return scaled(width, height);
        default: return source;
    }
}

Rect GUIControl::PlacedIn(Rect parent, Vec2 anchor) const {
    // The anchor shares out the free space: at 0.5, a control 100 wide with offset 10, in a parent
    // 640 wide at 0, starts at 10 + 0.5 * 540 = 280.
    const Vec2 corner = m_ControlRectangle.Min() + parent.Min() + anchor * (parent.Size() - m_ControlRectangle.Size());
    return {corner.x, corner.y, m_ControlRectangle.width, m_ControlRectangle.height};
}

bool GUIControl::IsWithinWidthOf(Rect parent) const {
    return parent.x < m_DrawRectangle.Max().x && m_DrawRectangle.x < parent.Max().x;
}
