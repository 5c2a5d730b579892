/*
 * Makes a swirl widget appear and disappear together with a scene object created for it.
 */
#include "menus/hud/PortalFlash.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"

SceneObject& PortalFlash::Assemble(SceneObject& swirl) {
    const Scenes::Assembly assembly;
    SceneObject& object = SceneObject::Create("portalAnim");
    // Switched off before the component is added, so that OnEnabled does not run while m_Swirl is
    // still unset.
    object.SetActive(false);
    object.Add<PortalFlash>().m_Swirl = &swirl;
    return object;
}

void PortalFlash::OnEnabled() {
    m_Swirl->SetActive(true);
}

void PortalFlash::OnDisabled() {
    if (m_Swirl) m_Swirl->SetActive(false);
}
