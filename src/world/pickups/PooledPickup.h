#pragma once

#include <memory>
#include <utility>

#include "foundation/scene/PoolingManager.h"

/// A pooled model lying on a cell, and what kind of thing it is.
template <class Type>
class PooledPickup {
public:
    /// None once released.
    std::shared_ptr<QLManagedSceneObject> mesh;
    Type type;

    PooledPickup(std::shared_ptr<QLManagedSceneObject> model, Type kind) : mesh(std::move(model)), type(kind) {}

    /// Gives the model back to its pool. Harmless twice.
    void Release() { PoolingManager::Recycle(std::exchange(mesh, nullptr)); }
};
