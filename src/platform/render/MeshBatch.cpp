/*
 * Turns visible meshes into instanced draws. Adding a mesh culls it, narrows it to the slices in
 * sight and files it as opaque or blended, with its transform relative to the eye. Each draw call
 * sorts its list, uploads all instances in that order and issues one draw per run of equal looks.
 * The instance buffer and the program are shared by all batches.
 */
#include "platform/render/MeshBatch.h"

#include <map>

#include <GLES3/gl3.h>

#include "platform/render/GlAttribute.h"
#include "platform/render/GlProgram.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"

namespace {

// Follows the mesh's own attributes 0 to 2: three rows of the matrix and the tint take 3 to 6.
constexpr GLuint FirstInstanceAttribute = 3, InstanceAttributes = 4;

GlProgram program("mesh");
GLuint instanceBuffer = 0;

}  // namespace

void MeshBatch::Add(const MeshRenderer& renderer) {
    if (renderer.mesh) Add(*renderer.mesh, renderer.material, renderer.Object().WorldMatrix());
}

void MeshBatch::Add(const Mesh& mesh, const Material& material, const Mat4& world) {
    const Bounds bounds = mesh.LocalBounds().Transformed(world);
    if (mesh.Indices().empty() || !m_Pass.Sees(bounds)) return;

    std::span slices(mesh.Slices());
    if (slices.size() > 1) {
        // Trims only from the two ends. An unseen slice between two seen ones stays, so that the
        // indices remain one run and one draw.
        const auto isSeen = [&](const Mesh::Slice& slice) { return m_Pass.Sees(slice.bounds.Transformed(world)); };
        while (!slices.empty() && !isSeen(slices.front())) slices = slices.subspan(1);
        while (!slices.empty() && !isSeen(slices.back())) slices = slices.first(slices.size() - 1);
        if (slices.empty()) return;
    }

    const std::uint32_t first = slices.front().first, end = slices.back().first + slices.back().count;
    // A negative determinant means that the transform mirrors the mesh, which reverses its
    // winding. The colour is not part of the look, so copies may differ in tint.
    const Look look{&mesh, first, end - first, material.blend, material.lit, glm::determinant(glm::mat3(world)) < 0};
    Mat4 relative = world;
    // Only the translation changes. Taking the eye away here keeps the numbers small, and so
    // precise, far from the origin.
    relative[3] -= Vec4(m_Pass.View().eye, 0);
    // The fourth row of such a transform is 0, 0, 0, 1, so three rows are enough.
    const Mat4 rows = glm::transpose(relative);
    const float distance = m_Pass.View().SortingDistance(bounds.Centre(), bounds.Size());
    auto& items = material.blend == Material::Blend::Opaque ? m_Opaque : m_Blended;
    items.push_back({look, distance, {{rows[0], rows[1], rows[2]}, material.colour}});
}

void MeshBatch::DrawOpaque() {
    std::ranges::stable_sort(m_Opaque, {}, &Item::distance);
    // Every copy joins the nearest one of its look.
    std::map<Look, float> ranks;
    // Replaces the distance by the rank of the look's nearest copy. With A at 1, B at 2 and A at
    // 3, A gets 0 and B gets 1, so the second sort gives A, A, B.
    for (Item& item : m_Opaque) item.distance = ranks.try_emplace(item.look, ranks.size()).first->second;
    std::ranges::stable_sort(m_Opaque, {}, &Item::distance);

    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    Draw(m_Opaque);
}

void MeshBatch::DrawBlended() {
    // Looks are not regrouped here, since blending depends on the order; only neighbours that
    // happen to match share a draw.
    std::ranges::stable_sort(m_Blended, std::greater(), &Item::distance);
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    Draw(m_Blended);
}

void MeshBatch::Draw(const std::vector<Item>& items) const {
    if (items.empty()) return;
    std::vector<Instance> instances(items.size());
    std::ranges::transform(items, instances.begin(), &Item::instance);
    if (instanceBuffer == 0) glGenBuffers(1, &instanceBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, std::span(instances).size_bytes(), instances.data(), GL_STREAM_DRAW);

    m_Pass.Use(program);
    for (size_t first = 0, end = 0; first < items.size(); first = end) {
        while (end < items.size() && items[end].look == items[first].look) ++end;
        DrawCopies(items[first].look, first, end - first);
    }
}

void MeshBatch::DrawCopies(const Look& look, size_t firstInstance, size_t count) const {
    look.mesh->Bind();
    // Attribute pointers take the buffer that is bound now, and the first bind of a mesh leaves
    // its own vertex buffer bound.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    for (GLuint i = 0; i < InstanceAttributes; ++i) {
        SetGlAttribute(FirstInstanceAttribute + i, 4, GL_FLOAT, sizeof(Instance),
                       firstInstance * sizeof(Instance) + i * sizeof(Vec4));
        glVertexAttribDivisor(FirstInstanceAttribute + i, 1);
    }
    m_Pass.SetLight(program, look.lit);
    program.Set("opaque", look.blend == Material::Blend::Opaque ? 1.0f : 0.0f);
    program.Set("additive", look.blend == Material::Blend::Additive ? 1.0f : 0.0f);
    // Swapping the front face keeps mirrored copies from being seen inside out.
    glFrontFace(look.mirrored ? GL_CCW : GL_CW);

    const bool triangles = look.mesh->GetTopology() == Mesh::Topology::Triangles;
    glDrawElementsInstanced(triangles ? GL_TRIANGLES : GL_LINES, static_cast<GLsizei>(look.indexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(look.firstIndex * sizeof(std::uint32_t)),
                            static_cast<GLsizei>(count));
    ++Renderer::statistics.draws;
    if (triangles) Renderer::statistics.triangles += static_cast<int>(look.indexCount / 3 * count);
}
