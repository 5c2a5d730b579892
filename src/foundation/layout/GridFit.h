#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

class LayoutGroup;
class UiRect;

/// Sizes the cells of a grid with a fixed number of columns or rows so that all of them fit into a rectangle.
class GridFit : public Component {
public:
    Handle<LayoutGroup> grid;
    Handle<UiRect> rectTransform;

    /// Does nothing until the rectangle's size or the number of active LayoutElements has changed.
    void UpdateVisuals();

private:
    void FrameStep() override { UpdateVisuals(); }
    Vec2 CellForFixedColumns() const;
    Vec2 CellForFixedRows() const;

    int gridActiveChildren = 0;
    Vec2 size;
};
