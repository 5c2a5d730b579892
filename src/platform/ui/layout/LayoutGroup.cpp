/*
 * Places the children of a row, column or grid inside the padded rectangle of their parent. A line
 * is laid out in two passes: the children are measured and their lengths summed, then the room
 * left over or missing is shared out and they are placed one after another. A grid derives its
 * cells from the number of children instead. Where the group fits its children, its own rectangle
 * is resized between measuring and placing, so the inner rectangle must be read after that.
 */
#include "platform/ui/layout/LayoutGroup.h"

#include "platform/ui/widgets/Text.h"

namespace {

bool IsStretched(const UiRect& rect, int axis) {
    return rect.AnchorMin()[axis] != rect.AnchorMax()[axis];
}

/// A child that was to fill its parent along the line takes the room that is left instead.
void UnstretchAlong(UiRect& child, int axis) {
    // After the first pass the anchors are no longer apart, so later passes stop here, and `grows`
    // carries the wish to fill from then on.
    if (!IsStretched(child, axis)) return;
    Vec2 min = child.AnchorMin(), max = child.AnchorMax();
    min[axis] = max[axis] = 0.5f;
    child.SetAnchors(min, max);
    child.grows = true;
}

// `min` is the lower left corner, while the position is that of the pivot: a corner at (10, 20), a
// size of (100, 40) and a central pivot give (60, 40). Nothing is written when nothing has
// changed.
void Place(UiRect& child, Vec2 min, Vec2 size) {
    constexpr float Tolerance = 0.01f;
    if (glm::distance(child.Size(), size) > Tolerance) child.SetSize(size);
    const Vec3 position(min + size * child.Pivot(), child.Object().LocalPosition().z);
    if (position != child.Object().LocalPosition()) child.Object().SetLocalPosition(position);
}

struct Slot {
    UiRect* child;
    Vec2 size;
    bool hugs = false;
};

Slot Measure(UiRect& child, int axis) {
    UnstretchAlong(child, axis);
    // A nested group that fits its children must settle its own size before that size is read.
    if (auto* group = child.Object().Get<LayoutGroup>(); group && group->fitsChildren) group->Arrange();
    Slot slot{&child, child.Size()};
    if (const Text* text = child.Object().Get<Text>(); text && text->hugs) {
        slot.hugs = true;
        slot.size[axis] = text->PreferredSize()[axis];
    } else if (child.grows) {
        // Counts as nothing, or the length it was given last time would be taken for its need.
        slot.size[axis] = 0;
    }
    return slot;
}

/// Gives spare room to the children that grow, or takes missing room from the hugging texts. Returns what is left.
float ShareOut(std::vector<Slot>& slots, int axis, float spare) {
    // Growing children share evenly, hugging texts give way in proportion to their length: with 30
    // missing, texts of 100 and 50 lose 20 and 10.
    const auto weightOf = [=](const Slot& slot) {
        if (spare < 0) return slot.hugs ? slot.size[axis] : 0.0f;
        return slot.child->grows && !slot.hugs ? 1.0f : 0.0f;
    };
    float total = 0;
    for (const Slot& slot : slots) total += weightOf(slot);
    if (total <= 0) return spare;
    for (Slot& slot : slots) slot.size[axis] = std::max(slot.size[axis] + spare * weightOf(slot) / total, 0.0f);
    return 0;
}

}  // namespace

void LayoutGroup::Arrange() {
    std::vector<UiRect*> children;
    for (SceneObject* child : Object().Children()) {
        UiRect* rect = child->IsActiveSelf() ? child->Get<UiRect>() : nullptr;
        if (rect && !rect->floats) children.push_back(rect);
    }
    kind == Kind::Grid ? ArrangeGrid(children) : ArrangeLine(children, kind == Kind::Row ? 0 : 1);
}

void LayoutGroup::Fit(int axis, float length) {
    if (!fitsChildren) return;
    Vec2 size = GetRect().Size();
    // An empty line arrives here with a length of minus one gap, hence the floor of zero.
    size[axis] = std::max(length, 0.0f) + padding.Total()[axis];
    GetRect().SetSize(size);
}

void LayoutGroup::ArrangeLine(const std::vector<UiRect*>& children, int axis) {
    std::vector<Slot> slots;
    // Starts one gap short, since n children have n - 1 gaps: three of 50 with gaps of 10 make
    // 170.
    float length = -spacing[axis];
    for (UiRect* child : children) length += slots.emplace_back(Measure(*child, axis)).size[axis] + spacing[axis];
    Fit(axis, length);

    const int across = 1 - axis;
    const Rect inner = padding.Shrink(GetRect().LocalRect());
    const float spare = ShareOut(slots, axis, inner.Size()[axis] - length);
    // A column reads downwards, and y goes up.
    if (axis == 1) std::ranges::reverse(slots);
    // The part across the line is overwritten for each child below. Negative spare at alignment
    // 0.5 lets the line stick out equally at both ends.
    Vec2 pen = inner.Min() + spare * alignment;
    for (Slot& slot : slots) {
        if (IsStretched(*slot.child, across)) slot.size[across] = inner.Size()[across];
        pen[across] = inner.Min()[across] + (inner.Size()[across] - slot.size[across]) * alignment[across];
        Place(*slot.child, pen, slot.size);
        pen[axis] += slot.size[axis] + spacing[axis];
    }
}

void LayoutGroup::ArrangeGrid(const std::vector<UiRect*>& children) {
    const int count = static_cast<int>(children.size());
    const Vec2 step = cellSize + spacing;
    // Columns win when both numbers are given.
    const bool byRows = columns <= 0 && rows > 0;
    // The last cell needs no gap after it, so one is added to the width: (340 - 20 + 10) / 110
    // makes 3 cells of 100.
    const int fitting = FloorToInt((GetRect().Size().x - padding.Total().x + spacing.x) / step.x);
    // Seven children in 2 rows need (7 + 2 - 1) / 2 = 4 per row. At least 1 keeps the divisions
    // below valid for an empty grid.
    const int perRow =
        std::max(byRows ? (count + rows - 1) / rows : std::min(columns > 0 ? columns : fitting, count), 1);
    const Vec2 size = Vec2(perRow, (count + perRow - 1) / perRow) * step - spacing;
    Fit(byRows ? 0 : 1, byRows ? size.x : size.y);

    const Rect inner = padding.Shrink(GetRect().LocalRect());
    // The lower left corner of the top left cell; later rows go down from it.
    const Vec2 firstCell = inner.Min() + (inner.Size() - size) * alignment + Vec2(0, size.y - cellSize.y);
    for (int i = 0; i < count; ++i) Place(*children[i], firstCell + Vec2(i % perRow, -(i / perRow)) * step, cellSize);
}
