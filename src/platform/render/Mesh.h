#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/core/Colour.h"
#include "platform/core/Math.h"

struct Vertex {
    Vertex(Vec3 at, Vec3 outward, Colour paint = Colour::White);

    Vec3 position;
    /// Scaled to -127..127; the fourth is padding.
    glm::i8vec4 normal;
    glm::u8vec4 colour;
};

struct Line {
    Vec3 from, to;
    Colour colour;
};

/// Triangles or lines that never change. A triangle's front is the side from which its corners run clockwise.
///
/// The renderer bends and fogs the world at the vertices, so a mesh that is long in z is cut into slices. Those also
/// let it skip the stretches of a track tile that are out of sight.
class Mesh {
public:
    enum class Topology { Triangles, Lines };

    /// A run of indices, and the box around what they draw.
    struct Slice {
        std::uint32_t first = 0, count = 0;
        Bounds bounds;
    };

    /// Throws when an index is out of range or a position is not finite.
    Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices, Topology topology = Topology::Triangles);
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    /// Both are white and centred on the origin.
    static std::shared_ptr<const Mesh> Box(Vec3 size = Vec3(1));
    static std::shared_ptr<const Mesh> Sphere(float radius = 0.5f);
    /// To be drawn with a material that is not lit.
    static std::shared_ptr<const Mesh> Lines(std::span<const Line> lines);

    const std::vector<Vertex>& Vertices() const { return m_Vertices; }
    const std::vector<std::uint32_t>& Indices() const { return m_Indices; }
    Topology GetTopology() const { return m_Topology; }
    const Bounds& LocalBounds() const { return m_Bounds; }
    /// In order of z; together they hold every index.
    const std::vector<Slice>& Slices() const { return m_Slices; }

    /// Binds a vertex array with position, normal and colour as attributes 0 to 2. The first call uploads the mesh.
    void Bind() const;

private:
    void CutIntoSlices();
    Slice Measure(size_t first, size_t count) const;

    std::vector<Vertex> m_Vertices;
    std::vector<std::uint32_t> m_Indices;
    Topology m_Topology;
    Bounds m_Bounds;
    std::vector<Slice> m_Slices;

    mutable unsigned m_VertexArray = 0;
    mutable unsigned m_Buffers[2] = {};
};
