/*
 * Holds geometry on the CPU, checks it once when built, and uploads it to OpenGL only when first
 * bound. The constructor measures the whole mesh, then passes triangle meshes of track length
 * through the slicer, which adds vertices and sorts triangles by z. The indices are then rebuilt
 * slice after slice, so each slice is one contiguous run that can be drawn alone. Nothing changes
 * the vertices or indices after construction, so the uploaded copy stays valid.
 */
#include "platform/render/Mesh.h"

#include <map>

#include <GLES3/gl3.h>

#include "platform/render/GlAttribute.h"

namespace {

constexpr float SliceLength = 5;
/// Outside these lengths a mesh is no piece of track, and stays whole.
constexpr float ShortestSliced = 7, LongestSliced = 400;

using Corners = std::array<std::uint32_t, 3>;

/// Splits triangles until no edge spans more than a slice. Where an edge is split depends on that edge alone, so
/// neighbours agree and no cracks open.
class Slicer {
public:
    explicit Slicer(std::vector<Vertex>& vertices) : m_Vertices(vertices) {}

    // Recurses until the triangle fits, then files it under the grid cell of its mean z. Corners
    // at 5, 10 and 10 average 8.33, which gives slice 1; flooring rather than truncating puts
    // -3.33 in slice -1.
    void Add(Corners corners) {
        const auto span = [&](int edge) { return std::abs(Z(corners[edge]) - Z(corners[(edge + 1) % 3])); };
        const int longest = std::ranges::max({0, 1, 2}, {}, span);
        // The slack of 1 % guarantees progress. A longer edge reaches over 2.525 to each side of
        // its middle, while rounding moves the cut at most 2.5, so the cut always falls strictly
        // inside the edge.
        if (span(longest) <= SliceLength * 1.01f) {
            auto& slice = slices[FloorToInt((Z(corners[0]) + Z(corners[1]) + Z(corners[2])) / 3 / SliceLength)];
            slice.insert(slice.end(), corners.begin(), corners.end());
            return;
        }
        // Rotating brings the longest edge to the front without changing the winding, and both
        // halves below keep that winding too.
        std::ranges::rotate(corners, corners.begin() + longest);
        const std::uint32_t cut = Split(corners[0], corners[1]);
        Add({corners[0], cut, corners[2]});
        Add({cut, corners[1], corners[2]});
    }

    std::map<int, std::vector<std::uint32_t>> slices;

private:
    float Z(std::uint32_t index) const { return m_Vertices[index].position.z; }

    std::uint32_t Split(std::uint32_t near, std::uint32_t far) {
        // Ordering the ends by z gives both triangles at an edge the same key, whichever way they
        // run along it.
        if (Z(near) > Z(far)) std::swap(near, far);
        // The size before the push below is the index that the new vertex will get.
        const auto [known, isNew] = m_Cuts.try_emplace({near, far}, m_Vertices.size());
        if (!isNew) return known->second;

        // Cuts land on multiples of the slice length: an edge from 0 to 12 has its middle at 6 and
        // is cut at 5, then the rest from 5 to 12 is cut at 10.
        const float z = std::round((Z(near) + Z(far)) / 2 / SliceLength) * SliceLength;
        const float t = InverseLerp(Z(near), Z(far), z);
        Vertex cut = m_Vertices[near];
        const Vertex end = m_Vertices[far];
        cut.position = {Vec2(Lerp(cut.position, end.position, t)), z};
        cut.normal = glm::round(glm::mix(Vec4(cut.normal), Vec4(end.normal), t));
        cut.colour = glm::round(glm::mix(Vec4(cut.colour), Vec4(end.colour), t));
        m_Vertices.push_back(cut);
        return known->second;
    }

    std::vector<Vertex>& m_Vertices;
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> m_Cuts;
};

}  // namespace

// Rounds because conversion to whole numbers would truncate: a channel of 0.25 becomes 63.75 and
// is stored as 64. The clamp keeps bright colours from overflowing a byte.
Vertex::Vertex(Vec3 at, Vec3 outward, Colour paint)
    : position(at),
      normal(glm::round(Normalised(outward) * 127.0f), 0),
      colour(glm::round(glm::clamp(Vec4(paint.r, paint.g, paint.b, paint.a), 0.0f, 1.0f) * 255.0f)) {}

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices, Topology topology)
    : m_Vertices(std::move(vertices)), m_Indices(std::move(indices)), m_Topology(topology) {
    // Drops an incomplete last triangle or line, so 8 indices of triangles become 6. The slicer
    // relies on this when it reads three at a time.
    m_Indices.resize(m_Indices.size() - m_Indices.size() % (topology == Topology::Triangles ? 3 : 2));
    for (const std::uint32_t index : m_Indices) {
        if (index >= m_Vertices.size() || !std::isfinite(SquaredLength(m_Vertices[index].position))) {
            throw std::runtime_error("A mesh refers to a vertex that is missing or not finite");
        }
    }
    // A mesh that is not cut, even an empty one, still has this one slice.
    m_Slices = {Measure(0, m_Indices.size())};
    m_Bounds = m_Slices[0].bounds;
    const bool isTrackSized =
        m_Bounds.Size().z > ShortestSliced && std::max(-m_Bounds.min.z, m_Bounds.max.z) < LongestSliced / 2;
    if (topology == Topology::Triangles && isTrackSized) CutIntoSlices();
}

Mesh::~Mesh() {
    // A mesh that was never bound owns no GL objects and makes no GL call here.
    if (m_VertexArray == 0) return;
    glDeleteVertexArrays(1, &m_VertexArray);
    glDeleteBuffers(2, m_Buffers);
}

void Mesh::CutIntoSlices() {
    Slicer slicer(m_Vertices);
    for (size_t i = 0; i < m_Indices.size(); i += 3) slicer.Add({m_Indices[i], m_Indices[i + 1], m_Indices[i + 2]});
    m_Indices.clear();
    m_Slices.clear();
    // The map runs in ascending keys, which is what puts the slices in order of z. The bounds of
    // the whole mesh still hold, since cuts lie on existing edges.
    for (const auto& [place, indices] : slicer.slices) {
        m_Indices.insert(m_Indices.end(), indices.begin(), indices.end());
        m_Slices.push_back(Measure(m_Indices.size() - indices.size(), indices.size()));
    }
    m_Vertices.shrink_to_fit();
    m_Indices.shrink_to_fit();
}

Mesh::Slice Mesh::Measure(size_t first, size_t count) const {
    Slice slice{static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(count)};
    // Starts from a real vertex, so the box does not take in a place where the mesh has nothing.
    if (count > 0) slice.bounds = Bounds::Around(m_Vertices[m_Indices[first]].position, Vec3(0));
    for (size_t i = first; i < first + count; ++i) slice.bounds.Include(m_Vertices[m_Indices[i]].position);
    return slice;
}

void Mesh::Bind() const {
    if (m_VertexArray != 0) return glBindVertexArray(m_VertexArray);
    glGenVertexArrays(1, &m_VertexArray);
    // The vertex array must be bound first, because it records the index buffer and the attribute
    // layout that follow. Later calls then need to bind only the vertex array.
    glBindVertexArray(m_VertexArray);
    glGenBuffers(2, m_Buffers);
    glBindBuffer(GL_ARRAY_BUFFER, m_Buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, std::span(m_Vertices).size_bytes(), m_Vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_Buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(m_Indices).size_bytes(), m_Indices.data(), GL_STATIC_DRAW);
    SetGlAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    SetGlAttribute(1, 4, GL_BYTE, sizeof(Vertex), offsetof(Vertex, normal));
    SetGlAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, colour));
}
