/*
 * Collects 2D triangles and draws them in the order in which they were added. The adding methods
 * append to shared vertex and index lists, and a new batch begins when the texture or the clip
 * changes. Flushing uploads both lists once, draws batch by batch with the matching program and
 * scissor, and empties the lists for reuse.
 */
#include "platform/render/Painter.h"

#include <cstddef>

#include <GLES3/gl3.h>

#include "platform/render/GlProgram.h"
#include "platform/render/Renderer.h"

namespace {

GlProgram plainProgram("painter"), texturedProgram("painter", "#define TEXTURED\n");

void DescribeAttribute(GLuint location, GLint count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(location);
    // Everything but floats is normalised, so a colour byte of 255 reaches the shader as 1.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Painter::Vertex),
                          reinterpret_cast<void*>(offset));
}

void Upload(std::span<const Painter::Vertex> vertices, std::span<const std::uint32_t> indices) {
    // One set of buffers serves every painter; each upload replaces the contents of the last.
    static GLuint vertexArray = 0, buffers[2];
    if (vertexArray == 0) {
        glGenVertexArrays(1, &vertexArray);
        glGenBuffers(2, buffers);
    }
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 GL_STREAM_DRAW);
    DescribeAttribute(0, 2, GL_FLOAT, offsetof(Painter::Vertex, position));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(Painter::Vertex, uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Painter::Vertex, colour));
    DescribeAttribute(3, 2, GL_FLOAT, offsetof(Painter::Vertex, edge));
}

}  // namespace

void Painter::UseTexture(const Texture* texture) {
    // Only the latest batch may be extended. Joining an earlier one would save a draw but change
    // what covers what.
    if (!m_Batches.empty() && m_Batches.back().texture == texture && m_Batches.back().clip == m_Clip) return;
    // The batch starts at the current end of the indices, so this must run before the caller
    // appends its own.
    m_Batches.push_back({texture, m_Clip, m_Indices.size()});
}

void Painter::AddTriangles(const Texture* texture, std::span<const Vertex> vertices,
                           std::span<const std::uint16_t> indices) {
    UseTexture(texture);
    const auto first = static_cast<std::uint32_t>(m_Vertices.size());
    m_Vertices.insert(m_Vertices.end(), vertices.begin(), vertices.end());
    // Indices count from the caller's first vertex. With 100 vertices already stored, index 2
    // becomes 102; the wider type lets the total pass the 16-bit limit.
    for (std::uint16_t index : indices) m_Indices.push_back(first + index);
}

void Painter::AddConvexPolygon(const Texture* texture, std::span<const Vertex> corners) {
    if (corners.size() < 3) return;
    UseTexture(texture);
    const auto first = static_cast<std::uint32_t>(m_Vertices.size());
    m_Vertices.insert(m_Vertices.end(), corners.begin(), corners.end());
    // Fans out from the first corner: five corners give 0 1 2, 0 2 3 and 0 3 4. This covers the
    // shape properly only if it is convex.
    for (std::uint32_t i = 2; i < corners.size(); ++i)
        m_Indices.insert(m_Indices.end(), {first, first + i - 1, first + i});
}

void Painter::AddRect(Rect rect, Colour colour, const Texture* texture) {
    const Pixel pixel = Pixel::From(colour);
    const Vec2 min = rect.Min(), max = rect.Max();
    // The v coordinate runs against y: the lower edge of the rectangle takes v = 1 and the upper
    // one v = 0.
    const Vertex corners[] = {
        {min, {0, 1}, pixel}, {{max.x, min.y}, {1, 1}, pixel}, {max, {1, 0}, pixel}, {{min.x, max.y}, {0, 0}, pixel}};
    AddConvexPolygon(texture, corners);
}

void Painter::Scissor(std::optional<Rect> clip) const {
    if (!clip) return glDisable(GL_SCISSOR_TEST);
    // The clip is relative to the viewport and is cut to it. With a viewport 100 wide at x = 10, a
    // clip from -5 to 50 gives 10 to 60.
    const Vec2 min = glm::round(m_Viewport.Min() + glm::max(clip->Min(), Vec2(0)));
    // Never lets the maximum fall below the minimum, since glScissor rejects negative sizes. A
    // clip wholly outside becomes empty and hides its batch.
    const Vec2 max = glm::max(min, glm::round(m_Viewport.Min() + glm::min(clip->Max(), m_Viewport.Size())));
    glEnable(GL_SCISSOR_TEST);
    glScissor(RoundToInt(min.x), RoundToInt(min.y), RoundToInt(max.x - min.x), RoundToInt(max.y - min.y));
}

void Painter::Flush() {
    if (m_Batches.empty()) return;
    glViewport(RoundToInt(m_Viewport.x), RoundToInt(m_Viewport.y), RoundToInt(m_Viewport.width),
               RoundToInt(m_Viewport.height));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage adds up in the target: half over half gives 0.75.
    // Using the source alpha there as well would count it twice.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Upload(m_Vertices, m_Indices);

    for (size_t i = 0; i < m_Batches.size(); ++i) {
        const Batch& batch = m_Batches[i];
        // A batch stores only its start; it ends where the next begins, or at the end of the
        // indices.
        const size_t end = i + 1 < m_Batches.size() ? m_Batches[i + 1].firstIndex : m_Indices.size();
        GlProgram& program = batch.texture ? texturedProgram : plainProgram;
        program.Use();
        // Uniforms belong to a program, so the size is set again whenever the batches may have
        // switched between the two.
        program.Set("viewSize", m_Viewport.Size());
        if (batch.texture) batch.texture->Bind();
        Scissor(batch.clip);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(end - batch.firstIndex), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(batch.firstIndex * sizeof(std::uint32_t)));
    }
    Renderer::statistics.draws += static_cast<int>(m_Batches.size());
    Renderer::statistics.triangles += static_cast<int>(m_Indices.size() / 3);

    // A scissor left on would also clip later draws and clears.
    Scissor(std::nullopt);
    glDisable(GL_BLEND);
    // Unbinding keeps later index buffer bindings from being recorded in the painter's vertex
    // array.
    glBindVertexArray(0);
    m_Vertices.clear();
    m_Indices.clear();
    m_Batches.clear();
}
