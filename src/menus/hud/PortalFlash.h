#pragma once

#include "platform/scene/Component.h"

/// Lets an object of the 3D scene switch a swirl on the HUD: the swirl shows for as long as the object does.
class PortalFlash : public Component {
public:
    /// Makes that object, hidden.
    static SceneObject& Assemble(SceneObject& swirl);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    Handle<SceneObject> m_Swirl;
};
