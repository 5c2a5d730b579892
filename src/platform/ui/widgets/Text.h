#pragma once

#include <memory>
#include <string>

#include "platform/ui/widgets/Widget.h"

struct TextBlock;

/// UTF-8 text in its rectangle. It shrinks until it fits, down to `smallestSize`.
class Text : public Graphic {
public:
    std::string text;
    float fontSize = 32;
    float smallestSize = 12;
    /// Where it sits in the rectangle: (0, 0) is bottom left, (1, 1) top right.
    Vec2 alignment{0.5f};
    /// Breaks lines between words; "\n" always breaks, and other control characters are left out.
    bool wraps = false;
    /// In a row: the rectangle is as wide as the text, as far as there is room.
    bool hugs = false;
    /// The outline's width and the shadow's drop are fractions of the font size; the outline's is at most 0.14.
    /// The shadow has the outline's colour.
    Colour outlineColour = Colour::Clear;
    float outlineWidth = 0.09f;
    float shadowDrop = 0;

    /// What it would take at its full size; a wrapping text keeps to its rectangle's width.
    Vec2 PreferredSize() const;
    /// The font size after shrinking.
    float FittedSize() const;
    bool Overflows() const;
    /// What the letters cover, around the object's origin.
    Rect InkRect() const;

    void Draw(Brush& brush) override;

private:
    const TextBlock& Block() const;

    mutable std::shared_ptr<TextBlock> m_Block;
};
