#pragma once

/// The controls that only show something or group others.

#include "foundation/gui/GUIControl.h"
#include "foundation/gui/ImmediateGui.h"
#include "foundation/resources/SmartTexture2D.h"

/// Base of the controls that are placed again only when their parent's rectangle has changed.
class GUIRestingControl : public GUIControl {
public:
    using GUIControl::OnUpdate;
    void OnUpdate(Rect parent, Vec2 anchor) override;

protected:
    GUIRestingControl(Rect drawRect, QLScaleType scaleType, Vec2 anchor = {});

private:
    Rect m_PreviousDrawRect;
};

/// A text. While it is inactive its children rest and are hidden too.
class GUILabelControl : public GUIRestingControl {
public:
    std::string DrawText;

    GUILabelControl(std::string text, Rect drawRect, GUIStyle style, QLScaleType scaleType)
        : GUIRestingControl(drawRect, scaleType), DrawText(std::move(text)), m_DrawStyle(std::move(style)) {}

    using GUIControl::OnUpdate;
    void OnUpdate(Rect parent, Vec2 anchor) override;
    void OnDraw(Rect parent) override;

private:
    GUIStyle m_DrawStyle;
};

/// A picture, given as it is or as one that loads itself.
class GUITextureControl : public GUIRestingControl {
public:
    std::shared_ptr<const Texture> DrawTexture;
    std::shared_ptr<SmartTexture2D> DrawTex;
    float Alpha = 1;

    GUITextureControl(std::shared_ptr<const Texture> texture, Rect drawRect, QLScaleType scaleType, Vec2 anchor = {})
        : GUIRestingControl(drawRect, scaleType, anchor), DrawTexture(std::move(texture)) {}
    GUITextureControl(std::shared_ptr<SmartTexture2D> texture, Rect drawRect, QLScaleType scaleType, Vec2 anchor = {})
        : GUIRestingControl(drawRect, scaleType, anchor), DrawTex(std::move(texture)) {}

    void OnDraw(Rect parent) override;
};

/// Draws nothing. Its rectangle is its parent's, moved and grown by its own; its children are placed in the parent's.
class GUIRectangleControl : public GUIControl {
public:
    GUIRectangleControl(Rect drawRect, QLScaleType scaleType) : GUIControl(drawRect, scaleType) {}

    using GUIControl::OnUpdate;
    void OnUpdate(Rect parent) override;
};
