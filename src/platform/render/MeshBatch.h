#pragma once

#include <vector>

#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderPass.h"

/// Collects the meshes that a pass sees and draws them in few calls. The meshes must outlive it.
class MeshBatch {
public:
    explicit MeshBatch(const RenderPass& pass) : m_Pass(pass) {}

    void Add(const Mesh& mesh, const Material& material, const Mat4& world);
    void Add(const MeshRenderer& renderer);

    /// Near to far, with all copies of a mesh in one draw.
    void DrawOpaque();
    /// Far to near, without writing depth.
    void DrawBlended();

private:
    /// What copies must share to be drawn together.
    struct Look {
        const Mesh* mesh;
        std::uint32_t firstIndex, indexCount;
        Material::Blend blend;
        bool lit, mirrored;

        auto operator<=>(const Look&) const = default;
    };

    /// The per-instance attributes of shaders/mesh.vert.
    struct Instance {
        std::array<Vec4, 3> rows;
        Colour tint;
    };

    struct Item {
        Look look;
        float distance;
        Instance instance;
    };

    void Draw(const std::vector<Item>& items) const;
    void DrawCopies(const Look& look, size_t firstInstance, size_t count) const;

    const RenderPass& m_Pass;
    std::vector<Item> m_Opaque;
    std::vector<Item> m_Blended;
};
