#pragma once

#include <vector>

#include "platform/ui/layout/Insets.h"
#include "platform/ui/widgets/Widget.h"

/// Places its object's active children in a row, a column (from the top) or a grid, late in every frame. Children keep
/// their sizes, but for those that grow, hug their text, are stretched across the line, or sit in a grid's cells.
class LayoutGroup : public Widget {
public:
    enum class Kind { Row, Column, Grid };

    explicit LayoutGroup(Kind groupKind = Kind::Row) : kind(groupKind) {}

    Kind kind;
    Vec2 spacing;
    Insets padding;
    /// Where the children sit when there is room to spare: (0, 0) is bottom left, (1, 1) top right.
    Vec2 alignment{0.5f};
    /// Makes the rectangle as long as its children, as the content of a scroll view needs.
    bool fitsChildren = false;
    Vec2 cellSize{100};
    /// A grid has this many columns, or else this many rows, or else as many columns as fit.
    int columns = 0, rows = 0;

    /// Places the children now, for code that is about to read their positions.
    void Arrange() override;

private:
    void LateStep() override { Arrange(); }

    void Fit(int axis, float length);
    void ArrangeLine(const std::vector<UiRect*>& children, int axis);
    void ArrangeGrid(const std::vector<UiRect*>& children);
};
