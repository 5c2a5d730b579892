#include "platform/render/Sky.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshBatch.h"
#include "platform/render/Model.h"

namespace {

constexpr float DomeRadius = 500;
constexpr float NearClip = 10;
constexpr std::uint32_t DomeSides = 16;

struct Band {
    /// In degrees above the horizon.
    float elevation;
    /// How far the colour has gone from the horizon's to the top's.
    float share;
};
/// A portrait camera that looks down the track sees little above 25 degrees.
constexpr std::array<Band, 9> Bands{
    {{90, 1}, {50, 1}, {26, 0.96f}, {17, 0.78f}, {10, 0.5f}, {4, 0.17f}, {0, 0}, {-40, 0}, {-90, 0}}};

std::unique_ptr<Mesh> MakeDome(Colour top, Colour horizon) {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (std::uint32_t band = 0; band < Bands.size(); ++band) {
        for (std::uint32_t side = 0; side < DomeSides; ++side) {
            const Vec3 direction = Euler(-Bands[band].elevation, 360.0f * side / DomeSides, 0) * Axis::Forward;
            vertices.emplace_back(direction, -direction, Lerp(horizon, top, Bands[band].share));
            if (band + 1 == Bands.size()) continue;
            const std::uint32_t here = band * DomeSides + side, beside = band * DomeSides + (side + 1) % DomeSides;
            indices.insert(indices.end(),
                           {here, beside, beside + DomeSides, here, beside + DomeSides, here + DomeSides});
        }
    }
    return std::make_unique<Mesh>(std::move(vertices), std::move(indices));
}

const Mesh& DomeFor(const Atmosphere& atmosphere) {
    static std::unique_ptr<Mesh> dome;
    static std::pair<Colour, Colour> painted;
    const std::pair wanted(atmosphere.skyTop, atmosphere.skyHorizon);
    if (!dome || painted != wanted) dome = MakeDome(wanted.first, wanted.second);
    painted = wanted;
    return *dome;
}

/// None when there is none or it cannot be read, which is logged once. It is looked up afresh every time, as a world
/// that has been left may let go of its models.
const Model* BackdropFor(const Atmosphere& atmosphere) {
    static std::string path;
    static bool isUsable = false;
    if (path != atmosphere.backdrop) {
        path = atmosphere.backdrop;
        isUsable = false;
        if (!path.empty())
            Guard([] {
                Model::Load(path);
                isUsable = true;
            });
    }
    return isUsable ? &Model::Load(path) : nullptr;
}

/// The backdrop is no scene object and has no clip player, so its turning parts, the clouds, are posed here.
Quat RotationNow(const Model& model, size_t node) {
    if (!model.clips) return model.nodes[node].rotation;
    for (const Clip& clip : model.clips->clips) {
        if (!clip.autoplay || clip.length <= 0) continue;
        for (const Clip::Track& track : clip.tracks) {
            const ClipChannel& channel = model.clips->channels[track.channel];
            if (channel.node != node || channel.property != ClipChannel::Property::Rotation) continue;
            const Vec4 value = track.ValueAt(std::fmod(Time::Now(), clip.length), channel);
            return Quat(value.w, value.x, value.y, value.z);
        }
    }
    return model.nodes[node].rotation;
}

void AddUnlit(MeshBatch& batch, const Model& model) {
    std::vector<Mat4> poses;
    for (const Model::Node& node : model.nodes) {
        const Mat4 parent = node.parent ? poses[*node.parent] : Mat4();
        const Mat4 turn = glm::mat4_cast(RotationNow(model, poses.size()));
        poses.push_back(glm::scale(glm::translate(parent, node.position) * turn, node.scale));
        for (const Model::Part& part : node.parts) batch.Add(*part.mesh, part.material, poses.back());
    }
}

}  // namespace

void DrawSky(const Atmosphere& atmosphere, const Viewpoint& viewpoint) {
    const RenderPass pass(
        {Vec3(0), viewpoint.rotation, viewpoint.fieldOfView, NearClip, DomeRadius * 2, viewpoint.aspect}, Lighting());
    MeshBatch batch(pass);
    if (const Model* backdrop = BackdropFor(atmosphere)) AddUnlit(batch, *backdrop);
    batch.Add(DomeFor(atmosphere), {}, glm::scale(Mat4(), Vec3(DomeRadius)));
    batch.DrawOpaque();
    batch.DrawBlended();
}
