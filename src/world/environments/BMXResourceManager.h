#pragma once

#include <span>
#include <vector>

#include "foundation/resources/QLSmartMaterial.h"
#include "platform/scene/Scenes.h"

/// Loads and releases the textures of a list of materials together.
class BMXResourceManager : public Component {
public:
    static inline bool SimulateLoadingInEditor = true;

    std::vector<QLSmartMaterial> NewYorkMaterials;

    /// None in a scene that has none.
    static BMXResourceManager* Instance() {
        if (!m_Instance) m_Instance = Scenes::Find<BMXResourceManager>();
        return m_Instance;
    }
    static bool IsInEditor() { return false; }

    static void LoadTextureList(std::span<const QLSmartMaterial> texList) {
        for (const QLSmartMaterial& material : texList) material.Load();
    }
    /// A texture is freed with its last holder.
    static void UnloadTextureList(std::span<const QLSmartMaterial> texList) {
        for (const QLSmartMaterial& material : texList) material.Unload();
    }

private:
    static inline Handle<BMXResourceManager> m_Instance;

    void CreationStep() override { m_Instance = this; }
};
