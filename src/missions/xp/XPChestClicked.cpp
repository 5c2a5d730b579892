/*
 * Opens the free XP popup when a press on the main menu lands on the gem chest in the scene behind
 * it. Each frame it takes the first touch, casts a ray through it from the main camera and goes by
 * the name of the object hit.
 */
#include "missions/xp/XPChestClicked.h"

#include "menus/mainmenu/MenuMain2.h"
#include "menus/stack/NMenuManager.h"
#include "missions/xp/XPFreePopup.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Canvas.h"

namespace {

constexpr float Reach = 100;

}  // namespace

void XPChestClicked::Assemble() {
    const Scenes::Assembly assembly;
    SceneObject::Create("XPChestClicked").Add<XPChestClicked>();
}

void XPChestClicked::FrameStep() {
    const NMenuManager& menus = *NMenuManager::Manager;
    // The camera test protects the ray below.
    if (Input::Touches().empty() || !menus.m_MenuMain2->IsPanelShowing() || !Camera::Main()) return;
    const Touch& touch = Input::Touches().front();
    // Every overlay of the main menu blocks the pointer, so this also keeps the chest shut under them.
    if (touch.phase != TouchPhase::Began || touch.isKeyStroke || Canvas::IsOverWidget(touch.position)) return;

    const Ray ray = Camera::Main()->ScreenPointToRay(touch.position);
    const auto hit = Physics::Raycast(ray.origin, ray.direction, Reach);
    if (!hit) return;
    const std::string& name = hit->collider->Object().name;
    // Matches the object's name exactly, so renaming the chest in the scene stops it from opening.
    if (name == "GemChest") menus.XPFreePopup->Show();
    Log::Info("Object hit: {}", name);
}
