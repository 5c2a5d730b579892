/*
 * Turns preset names into anchors and pivots by using the enum value as an index into one table.
 */
#include "foundation/layout/UIRectExtensions.h"

#include "platform/ui/UiRect.h"

namespace {

// A preset with a single point needs only min.
struct Anchors {
    Vec2 min, max = min;
};

/// By AnchorPresets; the first nine are also the pivots.
// clang-format off
const std::array<Anchors, 16> Presets{{
    {{0, 1}},    {{0.5f, 1}},    {{1, 1}},
    {{0, 0.5f}}, {{0.5f, 0.5f}}, {{1, 0.5f}},
    {{0, 0}},    {{0.5f, 0}},    {{1, 0}},
    {{0, 0}, {0, 1}}, {{1, 0}, {1, 1}},       {{0.5f, 0}, {0.5f, 1}},
    {{0, 1}, {1, 1}}, {{0, 0.5f}, {1, 0.5f}}, {{0, 0}, {1, 0}},
    {{0, 0}, {1, 1}},
}};
// clang-format on
constexpr size_t PivotCount = 9;

}  // namespace

void UIRectExtensions::SetAnchor(UiRect& rect, AnchorPresets preset, int offsetX, int offsetY) {
    // Applied even when the preset is unknown.
    rect.SetAnchoredPosition({offsetX, offsetY});
    // A negative value turns into a very large index, so this one comparison rejects it too.
    if (const auto index = static_cast<size_t>(preset); index < Presets.size())
        rect.SetAnchors(Presets[index].min, Presets[index].max);
}

void UIRectExtensions::SetPivot(UiRect& rect, PivotPresets preset) {
    if (const auto index = static_cast<size_t>(preset); index < PivotCount) rect.SetPivot(Presets[index].min);
}
