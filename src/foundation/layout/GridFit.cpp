/*
 * Gives a grid the cell size that fits its rectangle. Each frame compares the count of active
 * LayoutElements and the rectangle's size with the stored pair, and computes again only when one
 * differs. A column count above zero takes precedence over a row count; with neither, the cell
 * size stays as it is.
 */
#include "foundation/layout/GridFit.h"

#include "foundation/extensions/ExtensionsLibrary.h"
#include "foundation/layout/LayoutElement.h"
#include "platform/ui/layout/LayoutGroup.h"

namespace {

/// On the object itself and below it.
template <class T>
int CountActive(const SceneObject& object) {
    const auto isActive = [](const T* component) { return component->Object().IsActiveInHierarchy(); };
    return static_cast<int>(std::ranges::count_if(object.GetAllInChildren<T>(), isActive));
}

// Rounds up: 7 items at 3 a line give (7 + 2) / 3 = 3 lines. No items still give 1, so callers can
// divide by the result.
float LinesFor(int items, int itemsPerLine) {
    return static_cast<float>(std::max((items + itemsPerLine - 1) / itemsPerLine, 1));
}

}  // namespace

void GridFit::UpdateVisuals() {
    const int count = CountActive<LayoutElement>(grid->Object());
    if (count == gridActiveChildren && ExtensionsLibrary::IsEqual(size, rectTransform->Size())) return;
    gridActiveChildren = count;
    size = rectTransform->Size();
    if (grid->columns > 0) {
        grid->cellSize = CellForFixedColumns();
    } else if (grid->rows > 0) {
        grid->cellSize = CellForFixedRows();
    }
}

Vec2 GridFit::CellForFixedColumns() const {
    const float rows = LinesFor(CountActive<UiRect>(grid->Object()), grid->columns);
    const float width = (size.x - grid->spacing.x) / static_cast<float>(grid->columns);
    return {width, std::min(width, (size.y - grid->spacing.y * (rows - 1)) / rows)};
}

Vec2 GridFit::CellForFixedRows() const {
    const float columns = LinesFor(gridActiveChildren, grid->rows);
    const float width = (size.x - grid->spacing.x * (columns - 1)) / columns;
    return Vec2(std::min(width, (size.y - grid->spacing.y) / static_cast<float>(grid->rows)));
}
