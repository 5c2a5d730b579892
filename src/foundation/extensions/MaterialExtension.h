#pragma once

#include "platform/render/MeshRenderer.h"

namespace MaterialExtension {

inline void CopyMaterial(Material& material, const Material& toCopy) {
    material = toCopy;
}

}  // namespace MaterialExtension
