#pragma once

#include <optional>

#include "platform/ui/widgets/Sprite.h"
#include "platform/ui/widgets/Widget.h"

/// Shows a sprite in its rectangle. A picture is multiplied by the colour; a shape is shaded from it.
class Image : public Graphic {
public:
    /// The way in which the shown part grows. Radial goes clockwise from the top.
    enum class Fill { Whole, Right, Left, Up, Down, Radial };

    Sprite sprite;
    Fill fill = Fill::Whole;
    /// 0 to 1.
    float fillAmount = 1;
    /// Whether a picture keeps its proportions or is stretched.
    bool keepsAspect = true;
    /// Above 0, a picture is nine-sliced: a border this wide, in its own units, is not stretched.
    float slice = 0;
    /// Replaces a shape's own corner radius.
    std::optional<float> radius;
    /// Draws a picture without its colours, as for something locked.
    bool grey = false;
    /// Keeps the pointer from what lies behind.
    bool blocksPointer = false;

    void Draw(Brush& brush) override;
    bool CatchesPointer() const override { return blocksPointer; }

private:
    /// Where the sprite goes within the widget's rectangle.
    Rect Frame(Rect box) const;
    void DrawSprite(const Brush& brush, Rect rect) const;
    void DrawPicture(const Brush& brush, Rect rect) const;
    void DrawLinearFill(Brush& brush, Rect rect, float amount) const;
    void DrawRadialFill(Brush& brush, Rect rect, float amount) const;
};
