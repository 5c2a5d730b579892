#pragma once

#include "editor/views/TSBaseInstance.h"
#include "platform/scene/Component.h"

/// Beside a collider of a view's meshes: turns a click in the scene into a selection.
class TSSelectableObject : public Component {
public:
    Handle<TSBaseInstance> TSObject;

    void OnMouseDown() const;
};
