/*
 * Measures and re-anchors rectangles by walking the scene's hierarchy. The scroll functions share
 * one calculation and differ only in the axis, 0 for x and 1 for y; the anchor functions share
 * AnchorsToCorners.
 */
#include "foundation/layout/UIMeasures.h"

#include "foundation/debug/EditorDebug.h"
#include "platform/ui/Ui.h"

namespace UI {
namespace {

UiRect* ParentOf(const UiRect& rect) {
    const SceneObject* parent = rect.Object().Parent();
    return parent ? parent->Get<UiRect>() : nullptr;
}

float NormalisedCentre(const UiRect* item, const ScrollView& view, int axis) {
    if (!item) {
        EditorDebug::LogError("GetNormalizedVerticalPosition:/ Item passed was null");
        return 0;
    }
    float centre = item->Size()[axis] / 2;
    // Sums the offsets of each rectangle up to the content. On the vertical axis, an item 100 high
    // with pivot 0.5, anchored at -300 directly in the content, gives 50 + 300 - 50 = 300.
    for (const UiRect* rect = item; rect != view.content; rect = ParentOf(*rect)) {
        if (!rect) {
            EditorDebug::LogError("GetNormalizedVerticalPosition:/ Item passed was outside of scrollview");
            return 0;
        }
        centre += std::abs(rect->AnchoredPosition()[axis]) - rect->Size()[axis] * (1 - rect->Pivot()[axis]);
    }
    const float halfView = view.GetRect().Size()[axis] / 2;
    // A view 400 long over content 1000 long can have 200 to 800 in its middle, so a centre of 300
    // gives 100 / 600, about 0.17.
    return InverseLerp(halfView, view.content->Size()[axis] - halfView, centre);
}

}  // namespace

float ScrollRect_GetVerticalNormalizedCentre(const UiRect* item, const ScrollView& view) {
    return NormalisedCentre(item, view, 1);
}

float ScrollRect_GetHorizontalNormalizedCentre(const UiRect* item, const ScrollView& view) {
    return NormalisedCentre(item, view, 0);
}

void AnchorsToCorners(const std::vector<UiRect*>& rects) {
    for (UiRect* rect : rects) {
        const UiRect* parent = rect ? ParentOf(*rect) : nullptr;
        if (!parent) return;
        const Vec2 parentSize = parent->Size();
        if (parentSize.x == 0 || parentSize.y == 0) continue;
        // In a parent 200 wide, a width of 50 centred on anchors at 0.5 has offsets of -25 and 25,
        // so its anchors become 0.375 and 0.625.
        const Vec2 offsetMin = rect->AnchoredPosition() - rect->SizeDelta() * rect->Pivot();
        const Vec2 offsetMax = offsetMin + rect->SizeDelta();
        rect->SetAnchors(rect->AnchorMin() + offsetMin / parentSize, rect->AnchorMax() + offsetMax / parentSize);
        // The anchors now hold the corners, so any size or position left over would be added on
        // top.
        rect->SetSizeDelta({});
        rect->SetAnchoredPosition({});
    }
}

void AnchorsToCornersAllChildren(UiRect& rect) {
    if (!rect.Object().IsActiveInHierarchy()) return;
    AnchorsToCorners({&rect});
    for (const SceneObject* child : rect.Object().Children()) {
        // A child without a rectangle is passed over together with everything below it.
        if (UiRect* childRect = child->Get<UiRect>()) AnchorsToCornersAllChildren(*childRect);
    }
}

Rect GetScreenCoordinates(const UiRect& element) {
    const auto corners = element.WorldCorners();
    const Vec3 size = corners[2] - corners[0];
    return {corners[0].x, corners[0].y, size.x, size.y};
}

UiRect* GetCanvasRectTransform(const SceneObject& object) {
    UiRect* outermost = nullptr;
    for (const SceneObject* above = &object; above; above = above->Parent()) {
        // Each match further up replaces the one before, so the topmost layer remains.
        if (above->Get<CanvasLayer>()) outermost = above->Get<UiRect>();
    }
    return outermost;
}

}  // namespace UI
