/*
 * Gives the editor's panels their label styles, reads its key combinations, and prepares or
 * measures whole object trees. The key helpers look at the input of the current frame and keep
 * nothing between calls. For picking, the mesh colliders have to be added before the mouse
 * selectors, since selectors go only on objects that have a collider.
 */
#include "editor/gui/TSUtility.h"

#include "editor/settings/TSSettings.h"
#include "editor/views/TSSelectableObject.h"
#include "platform/core/EnumNames.h"
#include "platform/physics/Collider.h"
#include "platform/render/Mesh.h"
#include "platform/scene/SceneObject.h"

void TSUtility::Label(std::string_view text, GuiStyle style, float width) {
    Gui::Label(text, style, Gui::TextEffect::Shadow, width);
}

void TSUtility::Label(std::string_view text, Colour colour) {
    Gui::Label(text, {.colour = colour}, Gui::TextEffect::Outline);
}

void TSUtility::Item(std::string_view text, bool isSelected) {
    Gui::Item(text, isSelected ? TSSettings::LabelSelectedStyle : GuiStyle(), isSelected);
}

void TSUtility::CheckLastGUIObjectMouseDown(const std::function<void()>& action) {
    // Refers to the control drawn last, so call this right after drawing it.
    if (!action || !Gui::IsPointerOverLast()) return;
    for (const MouseButton button : EnumValues<MouseButton>()) {
        if (Input::WentDown(button)) action();
    }
}

bool TSUtility::ShiftHeld() {
    return Input::IsDown(Key::Shift);
}

bool TSUtility::CommandControlHeld() {
    return Input::IsDown(Key::Control) || Input::IsDown(Key::Command);
}

float TSUtility::KeyAxis(Key negative, Key positive) {
    // The two states are subtracted as 0 or 1, so holding both keys gives 0.
    return static_cast<float>(Input::IsDown(positive) - Input::IsDown(negative));
}

Vec3 TSUtility::KeyboardMove(float dt) {
    // D with Control or Command is the shortcut for duplicating, and must not push the selection
    // to the right as well.
    const bool goesRight = Input::IsDown(Key::D) && !CommandControlHeld();
    const Vec3 direction(goesRight - Input::IsDown(Key::A), KeyAxis(Key::F, Key::R), KeyAxis(Key::S, Key::W));
    return direction * Vec3(TSSettings::ObjectMoveSpeedX, TSSettings::ObjectMoveSpeedY, TSSettings::ObjectMoveSpeedZ) *
           dt;
}

bool TSUtility::DuplicatePressed() {
    return Input::WentDown(Key::D) && CommandControlHeld();
}

// Goes by the sign of x, not by the nearest lane. The left bracket takes an item at x = 1 to the
// middle, one in the middle to -LaneWidth, and one already on the left to -LaneWidth again.
std::optional<float> TSUtility::LaneChange(float x) {
    if (Input::WentDown(Key::LeftBracket)) return x > 0 ? 0 : -TSSettings::LaneWidth;
    if (Input::WentDown(Key::RightBracket)) return x < 0 ? 0 : TSSettings::LaneWidth;
    return std::nullopt;
}

void TSUtility::ApplyMeshCollidersToSceneObject(SceneObject& object) {
    auto renderers = object.GetAllInChildren<MeshRenderer>();
    // Skips renderers without a mesh and objects that already have a mesh collider, so a repeated
    // call adds no second one.
    std::erase_if(renderers,
                  [](MeshRenderer* renderer) { return !renderer->mesh || renderer->Object().Get<MeshCollider>(); });
    for (const MeshRenderer* renderer : renderers) renderer->Object().Add<MeshCollider>(renderer->mesh);
}

void TSUtility::ApplyMouseSelectorsToSceneObject(SceneObject& object, TSBaseInstance& view) {
    for (const Collider* collider : object.GetAllInChildren<Collider>()) {
        // An object that already has a selector keeps the view it points to. The check also
        // prevents a second selector where an object has several colliders.
        if (!collider->Object().Get<TSSelectableObject>())
            collider->Object().Add<TSSelectableObject>().TSObject = &view;
    }
}

int TSUtility::CalculateObjectTriangleCount(const SceneObject& object) {
    size_t triangles = 0;
    for (const MeshRenderer* renderer : object.GetAllInChildren<MeshRenderer>()) {
        // Three indices make a triangle, so a mesh with 36 of them adds 12. Renderers that are not
        // live do not count.
        if (renderer->mesh && renderer->IsLive()) triangles += renderer->mesh->Indices().size() / 3;
    }
    return static_cast<int>(triangles);
}

Bounds TSUtility::CalculateColliderBounds(const SceneObject& object) {
    // Starts as a point at the origin, which the box then grows from: a single collider from 5 to
    // 7 on an axis gives 0 to 7. Without colliders the box has no size.
    Bounds bounds{Vec3(0), Vec3(0)};
    for (const Collider* collider : object.GetAllInChildren<Collider>()) {
        bounds.Include(collider->WorldBounds().min);
        bounds.Include(collider->WorldBounds().max);
    }
    return bounds;
}
