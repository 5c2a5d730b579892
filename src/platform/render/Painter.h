#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Texture.h"

/// Draws flat, textured, clipped triangles in the order given, in as few draws as their textures and clips allow.
/// Positions are pixels of the viewport, y up. Textures must live until the next Flush.
class Painter {
public:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Pixel colour{255, 255, 255, 255};
        /// The texture's alpha is taken times x plus y, which turns a distance field into a sharp edge.
        Vec2 edge{1, 0};
    };

    /// `viewport` is a part of the window.
    explicit Painter(Rect viewport) : m_Viewport(viewport) {}

    Rect Viewport() const { return m_Viewport; }
    /// Applies to what is added from now on.
    void SetClip(std::optional<Rect> clip) { m_Clip = clip; }

    /// No texture stands for plain white.
    void AddTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices);
    void AddConvexPolygon(const Texture* texture, std::span<const Vertex> corners);
    void AddRect(Rect rect, Colour colour, const Texture* texture = nullptr);

    /// Draws what has been added; needs the graphics device. Leaves depth tests, culling and clipping switched off.
    void Flush();
    /// Has the graphics device cut off at these pixels of the viewport, for other drawing between two flushes.
    void Scissor(std::optional<Rect> clip) const;

private:
    struct Batch {
        const Texture* texture;
        std::optional<Rect> clip;
        size_t firstIndex;
    };

    void UseTexture(const Texture* texture);

    Rect m_Viewport;
    std::optional<Rect> m_Clip;
    std::vector<Vertex> m_Vertices;
    std::vector<std::uint32_t> m_Indices;
    std::vector<Batch> m_Batches;
};
