/*
 * Keeps the list of selected views and turns a click in the scene into a pick. The list can hold
 * null entries, so the other methods read it through Selection(), which returns a filtered copy.
 * Selecting and unselecting change the list, the view's _Selected flag and its focus callback
 * together, so they should not be changed separately.
 */
#include "editor/gui/TSUtility.h"
#include "editor/main/TSMain.h"
#include "editor/models/EditorModels.h"
#include "editor/views/TSSelectableObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"

std::vector<TSBaseInstance*> TSMain::Selection() const {
    std::vector<TSBaseInstance*> views(m_SelectedHierarchyObjects.begin(), m_SelectedHierarchyObjects.end());
    std::erase(views, nullptr);
    return views;
}

bool TSMain::IsObjectSelected(const TSBaseInstance& view) const {
    return std::ranges::count(Selection(), &view) > 0;
}

void TSMain::SetSelectedHeirarchyObject(TSBaseInstance& view) {
    // Without the modifier key the view becomes the whole selection; with it, the view is toggled.
    // If A and B are selected, a plain click on B unselects both and then selects B again, so B
    // loses focus and regains it.
    if (!TSUtility::CommandControlHeld()) {
        if (Selection() == std::vector{&view}) return;
        UnselectAllObjects();
    } else if (IsObjectSelected(view)) {
        return UnselectObjectIfSelected(view);
    }
    m_SelectedHierarchyObjects.emplace_back(&view);
    view._Selected = true;
    view._OnGainedFocusInHeirarchy();
}

void TSMain::UnselectObjectIfSelected(TSBaseInstance& view) {
    if (!IsObjectSelected(view)) return;
    view._Selected = false;
    view._OnLostFocusInHeirarchy();
    std::erase_if(m_SelectedHierarchyObjects, [&](TSBaseInstance* selected) { return !selected || selected == &view; });
}

void TSMain::UnselectAllObjects() {
    // Loops over a copy, because each call erases from the list itself.
    for (TSBaseInstance* view : Selection()) UnselectObjectIfSelected(*view);
}

void TSMain::UnselectWithin(const TSBaseInstance& view) {
    for (TSBaseInstance* selected : Selection()) {
        if (selected->IsWithin(view)) UnselectObjectIfSelected(*selected);
    }
}

void TSMain::ScheduleSelectHeirarchyObject(TSSelectableObject& selector) {
    m_ScheduledSelectableObj = &selector;
}

void TSMain::PickInScene() {
    const Camera& camera = *Camera::Main();
    const Ray ray = camera.ScreenPointToRay(Input::MousePosition());
    // Items come first, so that they can be picked through a tunnel's roof.
    auto hit = Physics::Raycast(ray.origin, ray.direction, 2 * camera.farClip, ~(1 << EditorModels::SceneryLayer));
    if (!hit) hit = Physics::Raycast(ray.origin, ray.direction, 2 * camera.farClip);
    // Only the nearest hit counts: if its object has no TSSelectableObject, nothing is picked,
    // whatever lies behind it.
    if (auto* selector = hit ? hit->collider->Object().Get<TSSelectableObject>() : nullptr) selector->OnMouseDown();
}
