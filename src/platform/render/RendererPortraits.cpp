/*
 * Makes a still picture of a template by posing a temporary copy, fitting a camera round it and
 * drawing it offscreen. The fit works on the world-space vertices themselves, so it is tight but
 * its cost grows with the vertex count. Posing has to come before framing, as the vertices are
 * read through the transforms of that moment.
 */
#include "platform/animation/ClipPlayer.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Template.h"

namespace {

constexpr int PortraitOversampling = 3;

std::vector<Vec3> WorldVertices(const SceneObject& root) {
    std::vector<Vec3> points;
    for (const MeshRenderer* renderer : root.GetAllInChildren<MeshRenderer>()) {
        const bool isHalo = renderer->material.blend == Material::Blend::Additive;
        if (!renderer->IsLive() || !renderer->mesh || isHalo) continue;
        for (const Vertex& vertex : renderer->mesh->Vertices())
            points.push_back(renderer->Object().TransformPoint(vertex.position));
    }
    return points;
}

// Needs at least one point. With heights from 0 to 2, a share of 0.25 cuts at 1.5. Capping the cut
// at the greatest height keeps the topmost point, so Frame still has something to average.
void KeepTopPart(std::vector<Vec3>& points, float share) {
    const auto [lowest, highest] = std::ranges::minmax(points, {}, [](const Vec3& point) { return point.y; });
    const float cut = std::min(Lerp(lowest.y, highest.y, 1 - share), highest.y);
    std::erase_if(points, [cut](const Vec3& point) { return point.y < cut; });
}

}  // namespace

ModelView Renderer::Frame(const SceneObject& root, const PortraitOptions& options) {
    ModelView view;
    std::vector<Vec3> points = WorldVertices(root);
    if (points.empty()) return view;
    KeepTopPart(points, options.topPart);

    // Each side of the view is pushed in until it touches the model; the eye is where opposite sides meet.
    const Quat rotation = Euler(options.pitch, 180 + options.yaw, 0);
    const float aspect = static_cast<float>(options.width) / static_cast<float>(std::max(options.height, 1));
    const Vec2 slope = Vec2(aspect, 1) * std::tan(glm::radians(view.fieldOfView) / 2) * (1 - 2 * options.margin);
    Vec2 low(std::numeric_limits<float>::max()), high = -low;
    float depthSum = 0;
    for (const Vec3& point : points) {
        const Vec3 seen = glm::conjugate(rotation) * point;
        low = glm::min(low, Vec2(seen) + slope * seen.z);
        high = glm::max(high, Vec2(seen) - slope * seen.z);
        depthSum += seen.z;
    }
    // With a slope of 0.5 and points at x = -1 and x = 1, both at depth 0, low is -1, high is 1
    // and the eye's depth is -2. The smaller of the two depths lies further back, so both width
    // and height fit.
    const Vec2 middle = (low + high) * 0.5f, eyeDepths = (low - high) / (slope * 2.0f);
    view.eye = rotation * Vec3(middle, std::min(eyeDepths.x, eyeDepths.y));
    view.target = rotation * Vec3(middle, depthSum / static_cast<float>(points.size()));
    return view;
}

Picture Renderer::Portrait(const Template& model, const PortraitOptions& options) {
    SceneObject& copy = model.Instantiate();
    // Removal is only queued here, so the copy stays usable below and still goes if drawing
    // throws.
    copy.Destroy();
    if (auto* clips = copy.Get<ClipPlayer>(); clips && !options.clip.empty())
        clips->Sample(options.clip, options.clipTime);

    const RenderTarget target(options.width, options.height, PortraitOversampling);
    DrawModel(copy, Frame(copy, options), target.Viewport());
    // Keeps the copy from being live between now and its queued removal.
    copy.SetActive(false);
    return target.Read();
}
