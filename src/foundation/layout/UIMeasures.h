#pragma once

#include <vector>

#include "platform/core/Math.h"

class SceneObject;
class ScrollView;
class UiRect;

/// Measures of the canvas's rectangles.
namespace UI {

/// How far along its range, from 0 to 1, the view is scrolled when it has this item in its middle. 0, with an error
/// logged, for an item that is missing or not in the view's content.
float ScrollRect_GetVerticalNormalizedCentre(const UiRect* item, const ScrollView& view);
float ScrollRect_GetHorizontalNormalizedCentre(const UiRect* item, const ScrollView& view);

/// Moves each rectangle's anchors onto its corners, so that it scales with its parent. Stops at one that is missing or
/// whose parent has no rectangle.
void AnchorsToCorners(const std::vector<UiRect*>& rects);
/// The same for a rectangle and all that is active below it.
void AnchorsToCornersAllChildren(UiRect& rect);

/// From its bottom left to its top right corner, in the canvas's space.
Rect GetScreenCoordinates(const UiRect& element);
/// Of the outermost layer that the object is in; none when it is not on the canvas.
UiRect* GetCanvasRectTransform(const SceneObject& object);

}  // namespace UI
