/*
 * Caches, when the component is created, the object's own handle under two names and the mesh
 * renderers found in its children at that moment; renderers added later are not picked up.
 */
#pragma once

#include <vector>

#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"

/// Keeps the parts of a pooled object at hand.
class PooledObject : public Component {
public:
    Handle<SceneObject> sceneObjectCached, transformCached;
    std::vector<Handle<MeshRenderer>> Renderers;

private:
    void CreationStep() override {
        if (!transformCached) sceneObjectCached = transformCached = &Object();
        const auto renderers = Object().GetAllInChildren<MeshRenderer>();
        Renderers.assign(renderers.begin(), renderers.end());
    }
};
