/*
 * Fits 3D models into a widget's rectangle and renders them amid the canvas's 2D drawing. Show
 * measures a new model, then scales and centres it under the stage. Draw places a distant camera
 * whose view matches the canvas scale at the stage's depth, and turns the camera instead of the
 * models. Tilt and spin are read in both, but changing them later does not fit the model anew.
 */
#include "platform/ui/widgets/ModelStage.h"

#include "platform/core/Time.h"
#include "platform/device/Screen.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Template.h"
#include "platform/ui/drawing/Brush.h"

namespace {

constexpr float EyeDistance = 2500;
constexpr float FilledShare = 0.92f;

Bounds BoundsOf(const SceneObject& model) {
    std::optional<Bounds> all;
    for (const MeshRenderer* renderer : model.GetAllInChildren<MeshRenderer>()) {
        if (!renderer->IsLive()) continue;
        const Bounds bounds = renderer->WorldBounds();
        if (!all) all = bounds;
        all->Include(bounds.min);
        all->Include(bounds.max);
    }
    // With no live renderer a unit box stands in, so that the fitting still has a size to work
    // with.
    return all.value_or(Bounds::Around(Vec3(0), Vec3(1)));
}

}  // namespace

void ModelStage::CreationStep() {
    Object().layer = Renderer::OffstageLayer;
}

SceneObject& ModelStage::Show(const std::string& modelPath, Vec3 eulerAngles) {
    // Measured below before it gets its parent, so that the stage's own position and scale do not
    // enter the bounds.
    SceneObject& model = Template::Load(modelPath).Instantiate(Vec3(0), Euler(eulerAngles));
    if (m_Shown) {
        m_Shown->SetActive(false);
        m_Shown->Destroy();
    }
    m_Shown = &model;

    const Bounds bounds = BoundsOf(model);
    // A flat or tiny model must not lead to a division by 0.
    const Vec3 size = glm::max(bounds.Size(), Vec3(0.01f));
    // Spinning brings the depth round into the width, so the larger of the two counts.
    const float width = spin != 0 ? std::max(size.x, size.z) : size.x;
    // Seen from above, depth adds height: at a tilt of 8 degrees, a depth of 100 adds about 14.
    const float height = size.y + size.z * std::abs(std::sin(glm::radians(tilt)));
    const Rect rect = GetRect().LocalRect();
    // In a rectangle of 300 by 400, a model 1 wide and 2 high gets 0.92 * min(300, 200) = 184.
    const float scale = FilledShare * std::min(rect.width / width, rect.height / height);
    model.SetParentKeepingLocalPose(&Object());
    model.SetLocalScale(model.LocalScale() * scale);
    // The scale works about the model's origin, so the offset of its centre grows by the same
    // factor.
    model.SetLocalPosition(Vec3(rect.Centre(), 0) - bounds.Centre() * scale);
    return model;
}

void ModelStage::Draw(Brush& brush) {
    const Placement& placement = brush.placement;
    const Vec2 worldScale = glm::abs(Object().WorldScale());
    const float pixelsPerWorldUnit = placement.PixelsPerUnit() / std::max(worldScale.x, worldScale.y);
    // A square around the stage, so that it is seen head on wherever it stands, and large enough to take in the view.
    const float halfSide = std::max(Screen::Size().x, Screen::Size().y);
    Painter& painter = brush.GetPainter();
    // Rounded to whole pixels before the square is laid around it.
    const Vec2 corner = painter.Viewport().Min() + glm::round(placement.ToScreen(placement.rect.Centre())) - halfSide;

    ModelView view;
    view.target = Object().TransformPoint(Vec3(placement.rect.Centre(), 0));
    // The eye circles against the spin, which makes the models appear to turn with it.
    view.eye = view.target + Euler(tilt, Repeat(-spin * Time::RealNow(), 360), 0) * Axis::Back * EyeDistance;
    // Makes a world unit at the target cover as many pixels as on the canvas: 1000 pixels at one
    // per unit give atan(0.4), so about 43.6 degrees in all.
    view.fieldOfView = 2 * glm::degrees(std::atan(halfSide / pixelsPerWorldUnit / EyeDistance));

    // What was painted so far has to go out first to end up behind the models.
    painter.Flush();
    painter.Scissor(placement.clip.value_or(Rect{0, 0, Screen::Size().x, Screen::Size().y}));
    Renderer::DrawModel(Object(), view, {corner.x, corner.y, 2 * halfSide, 2 * halfSide});
    // The painting that follows must not inherit this clip.
    painter.Scissor(std::nullopt);
}
