#pragma once

#include <optional>
#include <string>

#include "platform/ui/drawing/Brush.h"

/// Draws what needs no picture, sharp at any size.
namespace Shapes {

void DrawRectangle(const Brush& brush, Rect rect, Colour colour);
/// One of the "shapes" of styles.json: rounded rectangles laid over one another, each shaded from the colour.
void DrawStyled(const Brush& brush, const std::string& name, Rect rect, Colour colour,
                std::optional<float> radius = {});
/// Rays that fade towards the rim.
void DrawSunburst(const Brush& brush, Rect rect, Colour colour);

}  // namespace Shapes
