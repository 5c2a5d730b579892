#pragma once

#include <span>
#include <vector>

#include "platform/render/Painter.h"
#include "platform/ui/Placement.h"
#include "platform/ui/drawing/Atlas.h"

/// Draws in a widget's own space and with its tint. Copy it to draw a part turned or cut differently.
class Brush {
public:
    /// Leaves a texture's alpha as it is; see Painter::Vertex.
    static inline const Vec2 SoftEdge{1, 0};

    Brush(Painter& painter, const Placement& widgetPlacement) : placement(widgetPlacement), m_Painter(painter) {}

    Placement placement;

    Painter& GetPainter() const { return m_Painter; }
    /// From here on, only what lies on the side of the line that `normal` points to is drawn.
    void KeepSide(Vec2 pointOnLine, Vec2 normal) { m_Cuts.emplace_back(normal, -glm::dot(normal, pointOnLine)); }

    Pixel Tinted(Colour colour) const;
    void Quad(const Atlas::Region& region, Rect rect, Colour top, Colour bottom, Vec2 edge = SoftEdge) const;
    /// Positions are local; colours come from Tinted.
    void Polygon(const Texture* texture, std::span<Painter::Vertex> corners) const;

private:
    Painter& m_Painter;
    std::vector<Vec3> m_Cuts;
};
