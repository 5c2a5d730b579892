/*
 * Carries the mesh's local box, or a default box without a mesh, into world space.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/render/Mesh.h"
#include "platform/scene/SceneObject.h"

Bounds MeshRenderer::WorldBounds() const {
    return (mesh ? mesh->LocalBounds() : Bounds()).Transformed(Object().WorldMatrix());
}
