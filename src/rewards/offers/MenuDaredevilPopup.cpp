/*
 * Loads the popup from its layout, hands it to the menu manager and wires its buy button to a
 * handler that does nothing.
 */
#include "rewards/offers/MenuDaredevilPopup.h"

#include "menus/stack/NMenuManager.h"
#include "platform/scene/Scenes.h"

void MenuDaredevilPopup::Assemble() {
    const Scenes::Assembly assembly;
    NMenuManager::Manager->m_DaredevilPopup = Load<MenuDaredevilPopup>("MenuDaredevilPopup");
}

void MenuDaredevilPopup::Bind(const Layout& layout) {
    ScalingPopup::Bind(layout);
    layout.OnClick("BuyButton", this, &MenuDaredevilPopup::BuyButtonOnClick);
}
