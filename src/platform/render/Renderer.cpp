/*
 * Draws the main camera's scene, lines in that scene, or a single model into a part of the window.
 * Each way builds a RenderPass, fills batches that refer to it, and only then sets up the device
 * through DrawingIn3D, whose destructor tidies up on return. Opaque meshes come first, as they
 * fill the depth buffer that hides what follows; blended meshes and then particles go on top. The
 * scene takes its light, fog and bend from shared settings, while a model brings its own light.
 */
#include "platform/render/Renderer.h"

#include <map>

#include <GLES3/gl3.h>

#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshBatch.h"
#include "platform/render/ParticleBatch.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Sky.h"
#include "platform/scene/SceneObject.h"

namespace {

/// The world has the depth buffer up to here and the sky the rest. So the sky can come after the world, and costs
/// nothing where it is covered.
constexpr float SkyDepth = 0.95f;
/// The clip planes of a model's view, in distances from its eye to its target.
constexpr float ModelNearClip = 0.05f, ModelFarClip = 20;

// Values stay until they are overwritten.
std::map<std::string, float> globals;

/// Sets the device up for 3D drawing, and afterwards leaves it as Renderer promises.
class DrawingIn3D {
public:
    explicit DrawingIn3D(Rect viewport) {
        glViewport(RoundToInt(viewport.x), RoundToInt(viewport.y), RoundToInt(viewport.width),
                   RoundToInt(viewport.height));
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_TRUE);
        glDepthRangef(0, SkyDepth);
        glEnable(GL_CULL_FACE);
        // Expects colours already multiplied by their alpha; a colour with alpha 0 is then purely
        // added light. Blending itself is not switched on here.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    // Particles leave depth writes off, and a later depth clear would do nothing without them. The
    // viewport, depth range and blend function keep their last values.
    ~DrawingIn3D() {
        glDisable(GL_DEPTH_TEST);
        glDepthMask(GL_TRUE);
        glDisable(GL_CULL_FACE);
        glDisable(GL_BLEND);
        glBindVertexArray(0);
    }
};

bool IsEmpty(Rect viewport) {
    // Also keeps the passes from dividing by a height of 0.
    return viewport.width < 1 || viewport.height < 1;
}

bool IsOnStage(const Component& component) {
    // One ancestor on the offstage layer takes everything below it off the stage. DrawModel does
    // not ask, so it can show such objects.
    for (const SceneObject* object = &component.Object(); object; object = object->Parent()) {
        if (object->layer == Renderer::OffstageLayer) return false;
    }
    return true;
}

RenderPass ScenePass(const Camera& camera, Rect viewport) {
    const Atmosphere& air = Renderer::atmosphere;
    // Globals that were never set read as 0, which leaves the world straight.
    const Horizon horizon{
        air.skyHorizon, air.fogStart, air.fogEnd, {Renderer::Global("_xVal"), Renderer::Global("_yVal")}};
    return {{camera.Object().Position(), camera.Object().Rotation(), camera.fieldOfView, camera.nearClip,
             camera.farClip, viewport.width / viewport.height, camera.sortsByDepth, camera.orthographicHeight},
            {air.sunDirection, air.sunColour, air.ambientColour},
            Renderer::fogAndBend ? horizon : Horizon()};
}

RenderPass ModelPass(const ModelView& view, Rect viewport) {
    const Quat rotation = LookRotation(view.target - view.eye);
    // The lower limit keeps the near plane in front of the eye even when eye and target coincide.
    // At distance 2 the planes lie at 0.1 and 40.
    const float distance = std::max(glm::distance(view.eye, view.target), 0.01f);
    // The sun's direction is given relative to the view, so the light stays put in the picture as
    // the eye moves round the model. Without a horizon there is no fog or bend.
    return {{view.eye, rotation, view.fieldOfView, distance * ModelNearClip, distance * ModelFarClip,
             viewport.width / viewport.height},
            {rotation * view.sunDirection, view.sunColour, view.ambientColour}};
}

}  // namespace

void Renderer::SetGlobal(const std::string& name, float value) {
    globals[name] = value;
}

float Renderer::Global(const std::string& name) {
    const auto found = globals.find(name);
    return found != globals.end() ? found->second : 0;
}

void Renderer::DrawScene(Rect viewport) {
    const Camera* camera = Camera::Main();
    if (!camera || IsEmpty(viewport)) return;
    const RenderPass pass = ScenePass(*camera, viewport);
    MeshBatch meshes(pass);
    MeshRenderer::ForEachLive([&](const MeshRenderer& renderer) {
        if (IsOnStage(renderer)) meshes.Add(renderer);
    });
    ParticleBatch particles(pass);
    ParticleSystem::ForEachLive([&](const ParticleSystem& system) {
        if (IsOnStage(system)) particles.Add(system);
    });

    const DrawingIn3D drawing(viewport);
    meshes.DrawOpaque();
    glDepthRangef(SkyDepth, 1);
    DrawSky(atmosphere, pass.View());
    // Blended surfaces must be compared on the world's depth scale; in the sky's range they would
    // count as behind everything opaque.
    glDepthRangef(0, SkyDepth);
    meshes.DrawBlended();
    particles.Draw();
}

void Renderer::DrawLines(std::span<const Line> lines, Rect viewport) {
    const Camera* camera = Camera::Main();
    if (!camera || IsEmpty(viewport)) return;
    const auto mesh = Mesh::Lines(lines);
    const RenderPass pass = ScenePass(*camera, viewport);
    MeshBatch batch(pass);
    // Alpha blending puts the lines among the blended draws, the only ones made here. Depth is not
    // cleared, so a scene drawn before can hide them.
    batch.Add(*mesh, {.blend = Material::Blend::Alpha, .lit = false}, Mat4());
    const DrawingIn3D drawing(viewport);
    batch.DrawBlended();
}

void Renderer::DrawModel(const SceneObject& root, const ModelView& view, Rect viewport) {
    if (IsEmpty(viewport)) return;
    const RenderPass pass = ModelPass(view, viewport);
    MeshBatch meshes(pass);
    for (const MeshRenderer* renderer : root.GetAllInChildren<MeshRenderer>()) {
        // Meshes are checked for being live here; particle systems are filtered by Add, which
        // takes only those that are playing.
        if (renderer->IsLive()) meshes.Add(*renderer);
    }
    ParticleBatch particles(pass);
    for (const ParticleSystem* system : root.GetAllInChildren<ParticleSystem>()) particles.Add(*system);

    const DrawingIn3D drawing(viewport);
    // Colour is kept, so the model appears over what is already there, unhidden by earlier depth.
    // Clearing ignores the viewport: only a scissor limits it.
    glClear(GL_DEPTH_BUFFER_BIT);
    meshes.DrawOpaque();
    meshes.DrawBlended();
    particles.Draw();
}
