/*
 * Keeps three caches of unlit materials, one for each kind, keyed by the address of a texture.
 * Each getter hands its own cache and starting material to Get, which does the lookup.
 */
#include "editor/models/TSMaterialManager.h"

#include "platform/scene/SceneObject.h"

namespace {

constexpr Material Basic{.lit = false};
constexpr Material SemiAlpha{.colour = {1, 1, 1, 0.5f}, .blend = Material::Blend::Alpha, .lit = false};
constexpr Material Alpha{.blend = Material::Blend::Alpha, .lit = false};

}  // namespace

TSMaterialManager& TSMaterialManager::Instance() {
    static TSMaterialManager instance;
    return instance;
}

// The starting material counts only on the first request for a texture; later ones get the stored
// entry, with any changes made to it. Entries of a std::map do not move, so pointers handed out
// earlier stay valid as the cache grows.
const Material* TSMaterialManager::Get(Materials& materials, const Texture* texture, Material fresh) {
    return texture ? &materials.try_emplace(texture, fresh).first->second : nullptr;
}

const Material* TSMaterialManager::GetBasicMaterial(const Texture* texture) {
    return Get(m_MaterialList, texture, Basic);
}

const Material* TSMaterialManager::GetSemiAlphaMaterial(const Texture* texture) {
    return Get(m_SemiAlphaMaterialList, texture, SemiAlpha);
}

const Material* TSMaterialManager::GetBasicAlphaMaterial(const Texture* texture) {
    return Get(m_AlphaMaterialList, texture, Alpha);
}

void TSMaterialManager::SetAllChildRenderersBasic(SceneObject& object, bool /*alpha*/, bool /*semi*/) {
    for (MeshRenderer* renderer : object.GetAllInChildren<MeshRenderer>()) renderer->material = Basic;
}
