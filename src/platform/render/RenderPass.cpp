#include "platform/render/RenderPass.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/GlProgram.h"

namespace {

/// The world is straight up to this distance, where the player judges lanes and jumps.
constexpr float BendStart = 12;
constexpr float SidewaysCurvature = 0.0018f;
constexpr float DownwardCurvature = 0.0018f;
/// Over this last share of the fog's reach things sink into the ground, so that nothing tall pops up against the sky.
constexpr float SinkingShare = 0.2f;

Vec3 Rgb(Colour colour) {
    return {colour.r, colour.g, colour.b};
}

Mat4 ProjectionOf(const Viewpoint& view) {
    if (!view.orthographicHeight)
        return glm::perspectiveLH_NO(glm::radians(view.fieldOfView), view.aspect, view.nearClip, view.farClip);
    // It also takes in what lies behind the eye, or the ground would be cut off at the foot of the picture.
    const Vec2 half = Vec2(view.aspect, 1) * (*view.orthographicHeight / 2);
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, -view.farClip, view.farClip);
}

}  // namespace

RenderPass::RenderPass(const Viewpoint& viewpoint, const Lighting& lighting, const Horizon& horizon)
    : m_View(viewpoint), m_Lighting(lighting), m_Horizon(horizon) {
    m_ViewProjection = ProjectionOf(m_View) * glm::mat4_cast(glm::conjugate(m_View.rotation));
    m_Ahead = Normalised(m_View.rotation * Axis::Forward * Vec3(1, 0, 1));
    m_Curvature = glm::cross(Axis::Up, m_Ahead) * horizon.bend.x * SidewaysCurvature +
                  Axis::Down * horizon.bend.y * DownwardCurvature;

    const Mat4 rows = glm::transpose(m_ViewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        m_Planes[axis * 2] = rows[3] + rows[axis];
        m_Planes[axis * 2 + 1] = rows[3] - rows[axis];
    }
}

Vec3 RenderPass::BendAt(float distance) const {
    const float past = std::max(distance - BendStart, 0.0f);
    return m_Curvature * past * past;
}

bool RenderPass::Sees(const Bounds& bounds) const {
    Bounds box{bounds.min - m_View.eye, bounds.max - m_View.eye};
    const float middle = glm::dot(box.Centre(), m_Ahead), reach = glm::dot(box.Size(), glm::abs(m_Ahead)) / 2;
    if (middle - reach > m_Horizon.fogEnd) return false;

    if (middle + reach > m_Horizon.fogEnd * (1 - SinkingShare)) box.min.y = std::min(box.min.y, -m_View.eye.y);
    const Vec3 nearBend = BendAt(middle - reach), farBend = BendAt(middle + reach);
    box = {box.min + glm::min(nearBend, farBend), box.max + glm::max(nearBend, farBend)};
    return std::ranges::all_of(m_Planes, [centre = Vec4(box.Centre(), 1), half = box.Size() * 0.5f](const Vec4& plane) {
        return glm::dot(plane, centre) + glm::dot(glm::abs(Vec3(plane)), half) >= 0;
    });
}

void RenderPass::Use(GlProgram& program) const {
    program.Use();
    program.Set("viewProjection", m_ViewProjection);
    program.Set("ahead", m_Ahead);
    program.Set("curvature", m_Curvature);
    program.Set("bendStart", BendStart);
    program.Set("groundLevel", -m_View.eye.y);
    program.Set("fogColour", Rgb(m_Horizon.fogColour));
    // Each range is its start and the inverse of its length.
    const auto rangeFrom = [this](float start) { return Vec2(start, 1 / std::max(m_Horizon.fogEnd - start, 0.01f)); };
    program.Set("fogRange", rangeFrom(m_Horizon.fogStart));
    program.Set("sinkRange", rangeFrom(m_Horizon.fogEnd * (1 - SinkingShare)));
}

void RenderPass::SetLight(GlProgram& program, bool lit) const {
    const Lighting lighting = lit ? m_Lighting : Lighting();
    program.Set("towardsSun", -Normalised(lighting.sunDirection));
    program.Set("sunColour", Rgb(lighting.sun));
    program.Set("ambientColour", Rgb(lighting.ambient));
}
