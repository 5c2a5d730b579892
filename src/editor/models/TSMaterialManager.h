#pragma once

#include <map>

#include "platform/render/MeshRenderer.h"

class Texture;

/// Hands out flat materials: one for each texture and kind, shared by all who ask. No texture gives no material.
class TSMaterialManager {
public:
    static TSMaterialManager& Instance();

    const Material* GetBasicMaterial(const Texture* texture);
    const Material* GetSemiAlphaMaterial(const Texture* texture);
    const Material* GetBasicAlphaMaterial(const Texture* texture);
    /// Makes every renderer from the object down flat and opaque, inactive ones too. The flags change nothing: every
    /// renderer takes the basic material.
    static void SetAllChildRenderersBasic(SceneObject& object, bool alpha = false, bool semi = false);

private:
    using Materials = std::map<const Texture*, Material>;

    static const Material* Get(Materials& materials, const Texture* texture, Material fresh);

    Materials m_MaterialList, m_SemiAlphaMaterialList, m_AlphaMaterialList;
};
