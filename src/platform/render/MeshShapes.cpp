/*
 * Builds simple meshes from code. Each function fills plain vertex and index lists and hands them
 * to the mesh constructor, which checks and measures them and may slice them. Triangles go through
 * one helper that fixes their winding.
 */
#include "platform/render/Mesh.h"

namespace {

/// The corners are in clockwise order.
void AddQuad(std::vector<std::uint32_t>& indices, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    // Both triangles share the diagonal from a to c and keep the winding of the quad.
    indices.insert(indices.end(), {a, b, c, a, c, d});
}

}  // namespace

std::shared_ptr<const Mesh> Mesh::Box(Vec3 size) {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (const Vec3& normal : {Axis::Right, Axis::Left, Axis::Up, Axis::Down, Axis::Forward, Axis::Back}) {
        // Shifting the components gives a perpendicular axis: a normal of (1, 0, 0) yields (0, 0,
        // 1). Each face has its own four vertices, because the normals differ at the edges.
        const Vec3 along(normal.y, normal.z, normal.x);
        const Vec3 across = glm::cross(normal, along);
        const auto first = static_cast<std::uint32_t>(vertices.size());
        for (const Vec3& corner : {along + across, across - along, -along - across, along - across}) {
            vertices.emplace_back((normal + corner) * size * 0.5f, normal);
        }
        AddQuad(indices, first, first + 1, first + 2, first + 3);
    }
    return std::make_shared<Mesh>(std::move(vertices), std::move(indices));
}

std::shared_ptr<const Mesh> Mesh::Sphere(float radius) {
    constexpr std::uint32_t Rings = 10, Sides = 16;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (std::uint32_t ring = 0; ring <= Rings; ++ring) {
        for (std::uint32_t side = 0; side < Sides; ++side) {
            const Vec3 normal = Euler(180.0f * ring / Rings, 360.0f * side / Sides, 0) * Axis::Up;
            vertices.emplace_back(normal * radius, normal);
            // The modulo joins side 15 back to side 0. At the poles a whole ring falls on one
            // point, so one triangle of each quad there has no area.
            const std::uint32_t here = ring * Sides + side, beside = ring * Sides + (side + 1) % Sides;
            if (ring < Rings) AddQuad(indices, here, here + Sides, beside + Sides, beside);
        }
    }
    return std::make_shared<Mesh>(std::move(vertices), std::move(indices));
}

std::shared_ptr<const Mesh> Mesh::Lines(std::span<const Line> lines) {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (const Line& line : lines) {
        for (const Vec3& end : {line.from, line.to}) {
            indices.push_back(static_cast<std::uint32_t>(vertices.size()));
            // Lines need no normal, but a vertex always normalises one, so a unit vector is
            // passed.
            vertices.emplace_back(end, Axis::Up, line.colour);
        }
    }
    return std::make_shared<Mesh>(std::move(vertices), std::move(indices), Topology::Lines);
}
