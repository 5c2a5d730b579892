#pragma once

class UiRect;

// clang-format off
enum class AnchorPresets {
    TopLeft, TopCenter, TopRight, MiddleLeft, MiddleCenter, MiddleRight, BottomLeft, BottomCenter, BottomRight,
    VertStretchLeft, VertStretchRight, VertStretchCenter, HorStretchTop, HorStretchMiddle, HorStretchBottom, StretchAll,
};
enum class PivotPresets {
    TopLeft, TopCenter, TopRight, MiddleLeft, MiddleCenter, MiddleRight, BottomLeft, BottomCenter, BottomRight,
};
// clang-format on

/// The usual anchors and pivots by name. A value that is no preset leaves them as they are.
namespace UIRectExtensions {

/// The offset becomes the anchored position.
void SetAnchor(UiRect& rect, AnchorPresets preset, int offsetX = 0, int offsetY = 0);
void SetPivot(UiRect& rect, PivotPresets preset);

}  // namespace UIRectExtensions
