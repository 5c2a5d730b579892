#pragma once

#include <vector>

#include "platform/core/Colour.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

/// A stretch of a cell that its modeller has marked as blocked.
struct CellCollisionArea {
    /// Fractions of the cell's length, from its far end.
    float LengthStart = 0, LengthEnd = 0;
    /// Sideways offsets, positive to the left.
    float LeanStart = 0, LeanEnd = 0;
    bool Jumpable = false;
    bool Duckable = false;
    Colour color;
};

/// On a cell's model: its marked areas, as a drawing aid for tools. They take no part in play.
class CellCollisionManager : public Component {
public:
    std::vector<CellCollisionArea> CollisionAreas;

    /// Brings every area within the track, colours it, and returns the boxes to draw, in the model's space.
    std::vector<Bounds> PrepareBoxes();
};
