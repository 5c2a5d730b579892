#pragma once

#include <vector>

#include "platform/scene/SceneObject.h"

/// Shows and hides a list of other objects together with its own.
class EnableObjectsOnEnable : public Component {
public:
    std::vector<Handle<SceneObject>> ObjectsToEnable;

private:
    void OnEnabled() override { Switch(true); }
    void OnDisabled() override { Switch(false); }

    void Switch(bool active) const {
        for (SceneObject* object : ObjectsToEnable) {
            if (object) object->SetActive(active);
        }
    }
};
