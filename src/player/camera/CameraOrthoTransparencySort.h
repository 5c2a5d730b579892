#pragma once

#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"

/// On a camera: orders what is see-through by depth, as a flat view would, so that it does not swap as the camera pans.
class CameraOrthoTransparencySort : public Component {
private:
    void StartStep() override { Object().Get<Camera>()->sortsByDepth = true; }
};
