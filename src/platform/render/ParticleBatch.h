#pragma once

#include <vector>

#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderPass.h"

/// Collects the particles that a pass sees and draws them all in one call, the farthest system first.
class ParticleBatch {
public:
    explicit ParticleBatch(const RenderPass& pass) : m_Pass(pass) {}

    void Add(const ParticleSystem& system);
    void Draw();

private:
    /// The attributes of shaders/particle.vert.
    struct Corner {
        Vec3 position;
        Vec2 coordinates;
        Colour colour;
        float glow;
    };

    void AddQuad(const ParticleSystem::Sprite& sprite, std::vector<Corner>& corners) const;

    const RenderPass& m_Pass;
    std::vector<const ParticleSystem*> m_Systems;
};
