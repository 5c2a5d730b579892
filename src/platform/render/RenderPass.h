#pragma once

#include <array>
#include <optional>

#include "platform/core/Colour.h"
#include "platform/core/Math.h"

class GlProgram;

struct Viewpoint {
    Vec3 eye;
    Quat rotation;
    float fieldOfView = 60;
    float nearClip = 0.3f;
    float farClip = 150;
    /// Width over height.
    float aspect = 1;
    bool sortsByDepth = false;
    /// See Camera.
    std::optional<float> orthographicHeight;

    /// How far away a box is, for drawing from back to front.
    float SortingDistance(Vec3 centre, Vec3 size = Vec3(0)) const {
        if (sortsByDepth) return glm::dot(centre - eye, rotation * Axis::Forward);
        // Measuring to the far corner puts the ground after what stands on it, and water before what floats on it.
        return glm::length(glm::abs(centre - eye) + size * 0.5f);
    }
};

struct Lighting {
    /// The way the light travels.
    Vec3 sunDirection = Axis::Down;
    Colour sun = Colour::Black;
    Colour ambient = Colour::White;
};

/// How the world fades and curves away with the distance ahead of the camera. The default does neither.
struct Horizon {
    Colour fogColour;
    float fogStart = 1e8f;
    float fogEnd = 2e8f;
    /// To the right and downwards; 1 is a gentle curve.
    Vec2 bend{0};
};

/// What the draws of one view share. Shaders work relative to the eye, which keeps them exact far from the origin.
class RenderPass {
public:
    RenderPass(const Viewpoint& viewpoint, const Lighting& lighting, const Horizon& horizon = {});

    const Viewpoint& View() const { return m_View; }
    /// Whether anything inside these world bounds may show, once bent and fogged.
    bool Sees(const Bounds& bounds) const;
    /// Uses the program and sets the uniforms of shaders/horizon.glsl.
    void Use(GlProgram& program) const;
    /// Sets the light of the program in use; a surface that is not lit shows its own colour.
    void SetLight(GlProgram& program, bool lit) const;

private:
    /// Where the bend moves a point this far ahead.
    Vec3 BendAt(float distance) const;

    Viewpoint m_View;
    Lighting m_Lighting;
    Horizon m_Horizon;
    Mat4 m_ViewProjection;
    /// The level direction in which the camera faces.
    Vec3 m_Ahead;
    Vec3 m_Curvature;
    std::array<Vec4, 6> m_Planes;
};
