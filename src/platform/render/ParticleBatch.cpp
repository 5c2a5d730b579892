/*
 * Turns the playing particle systems of one pass into a single list of triangles and draws it with
 * blending. Add only keeps a pointer, so a system must stay alive until Draw, which sorts the
 * systems, asks each for its sprites and lets AddQuad append six corners for every sprite that
 * shows. The vertex array and buffer are shared by all batches. Draw relies on the blend function
 * and depth test that its caller has set, and leaves blending on and depth writes off.
 */
#include "platform/render/ParticleBatch.h"

#include <GLES3/gl3.h>

#include "platform/render/GlAttribute.h"
#include "platform/render/GlProgram.h"
#include "platform/render/ParticleAtlas.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"

namespace {

constexpr std::array<Vec2, 6> QuadCorners{{{-1, -1}, {-1, 1}, {1, 1}, {-1, -1}, {1, 1}, {1, -1}}};
/// A particle fades out as it comes from the first to the second of these distances to the eye, in its own sizes.
/// Nearer, it would hide the track and cost a screenful of blending.
constexpr float FadeStart = 2.2f, FadeEnd = 1.2f;

GlProgram program("particle");
GLuint vertexArray = 0, vertexBuffer = 0;

/// Half the sprite's width and half its height, as vectors in the world.
std::pair<Vec3, Vec3> HalfAxes(const ParticleSystem::Sprite& sprite, const Viewpoint& view) {
    const float half = sprite.size / 2;
    if (sprite.emitter->stretch > 0) {
        // At right angles to both the flight and the line of sight, so that the streak turns its
        // broad side to the eye.
        const Vec3 across = Normalised(glm::cross(sprite.velocity, sprite.position - view.eye));
        // Adds the way flown in `stretch` seconds to the length: size 0.2, speed 10 and stretch
        // 0.05 give a half length of 0.1 + 0.25 = 0.35.
        return {across * half, Normalised(sprite.velocity) * half + sprite.velocity * sprite.emitter->stretch * 0.5f};
    }
    // Flat sprites lie level in the world. The others share the camera's rotation, so they are
    // parallel to the picture and do not each turn to the eye.
    const Quat facing = sprite.emitter->flat ? Euler(90, 0, 0) : view.rotation;
    // The turn about Forward is applied first, within the sprite's own plane.
    const Quat turn = facing * AngleAxis(sprite.angle, Axis::Forward);
    return {turn * Axis::Right * half, turn * Axis::Up * half};
}

}  // namespace

void ParticleBatch::Add(const ParticleSystem& system) {
    if (system.IsPlaying()) m_Systems.push_back(&system);
}

void ParticleBatch::AddQuad(const ParticleSystem::Sprite& sprite, std::vector<Corner>& corners) const {
    const auto [right, up] = HalfAxes(sprite, m_Pass.View());
    const Vec3 centre = sprite.position - m_Pass.View().eye;
    // A sprite of size 0.5 is gone at distance 0.6, has half its alpha at 0.85 and all of it at
    // 1.1.
    const float alpha =
        sprite.colour.a * InverseLerp(FadeEnd * sprite.size, FadeStart * sprite.size, glm::length(centre));
    // The absolute half axes add up to half the extent of the quad's box, hence the doubling. Sees
    // expects world bounds, so this takes the position and not the centre relative to the eye.
    if (alpha <= 0 || !m_Pass.Sees(Bounds::Around(sprite.position, (glm::abs(right) + glm::abs(up)) * 2.0f))) return;
    for (const Vec2& corner : QuadCorners) {
        corners.push_back({centre + right * corner.x + up * corner.y,
                           ParticleAtlas::Coordinates(sprite.emitter->sprite, corner), sprite.colour.WithAlpha(alpha),
                           sprite.emitter->glow});
    }
}

void ParticleBatch::Draw() {
    // Orders whole systems, not single particles. Being stable, it keeps systems at equal
    // distances in the order they were added.
    std::ranges::stable_sort(m_Systems, std::greater(), [this](const ParticleSystem* system) {
        return m_Pass.View().SortingDistance(system->Object().Position());
    });
    std::vector<Corner> corners;
    for (const ParticleSystem* system : m_Systems) {
        for (const ParticleSystem::Sprite& sprite : system->Sprites()) AddQuad(sprite, corners);
    }
    if (corners.empty()) return;

    // Made at the first draw, because the calls need a graphics context that static initialisation
    // would not have.
    if (vertexArray == 0) {
        glGenVertexArrays(1, &vertexArray);
        glGenBuffers(1, &vertexBuffer);
    }
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, std::span(corners).size_bytes(), corners.data(), GL_STREAM_DRAW);
    // The attribute numbers and sizes must match both Corner and the shader's inputs.
    SetGlAttribute(0, 3, GL_FLOAT, sizeof(Corner), offsetof(Corner, position));
    SetGlAttribute(1, 2, GL_FLOAT, sizeof(Corner), offsetof(Corner, coordinates));
    SetGlAttribute(2, 4, GL_FLOAT, sizeof(Corner), offsetof(Corner, colour));
    SetGlAttribute(3, 1, GL_FLOAT, sizeof(Corner), offsetof(Corner, glow));

    m_Pass.Use(program);
    ParticleAtlas::Bind();
    glEnable(GL_BLEND);
    // Flat and stretched quads can be seen from either side.
    glDisable(GL_CULL_FACE);
    // Particles are still hidden by the world but must not cut holes in one another through the
    // depth buffer.
    glDepthMask(GL_FALSE);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners.size()));
    ++Renderer::statistics.draws;
    Renderer::statistics.triangles += static_cast<int>(corners.size() / 3);
}
