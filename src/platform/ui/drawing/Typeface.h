#pragma once

#include "platform/ui/drawing/Atlas.h"

/// The game's font. Lengths are fractions of the font size, measured from the pen on the baseline, y up. Only Picture
/// draws anything.
namespace Typeface {

/// How far a glyph's distance field reaches to either side of its edge.
constexpr float Reach = 11.0f / 64;

struct Glyph {
    float advance = 0;
    /// Where its picture goes; empty for a blank.
    Rect rect;
};

float CapHeight();
const Glyph& GetGlyph(char32_t character);
float Kerning(char32_t left, char32_t right);
/// The glyph as a distance field: alpha is a half on the edge, and rises inwards.
Atlas::Region Picture(char32_t character);

}  // namespace Typeface
