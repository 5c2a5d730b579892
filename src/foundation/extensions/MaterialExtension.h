#pragma once

#include "platform/render/MeshRenderer.h"

/// Copies one material's settings onto another.
namespace MaterialExtension {

inline void CopyMaterial(Material& material, const Material& toCopy) {
    material = toCopy;
}

}  // namespace MaterialExtension
