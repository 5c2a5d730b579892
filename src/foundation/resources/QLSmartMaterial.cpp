/*
 * Shares textures between materials through a static cache keyed by path, which counts loads and
 * removals. Load fills only empty slots of the material; Unload gives the paths back and clears
 * the slots.
 */
#include "foundation/resources/QLSmartMaterial.h"

#include "foundation/resources/TextureResource.h"
#include "platform/core/Log.h"

void QLSmartMaterial::Load() const {
    if (!Mat) return;
    if (!Mat->mainTexture) Mat->mainTexture = LoadTextureFromString(TexturePath);
    if (UsingLightmaps && !LightmapTexturePath.empty() && !Mat->_LightMap)
        Mat->_LightMap = LoadTextureFromString(LightmapTexturePath);
}

void QLSmartMaterial::Unload() const {
    if (!Mat) return Log::Error("Problem Unloading texture: {}", TexturePath);
    RemoveTextureByString(TexturePath);
    Mat->mainTexture = nullptr;
    if (LightmapTexturePath.empty()) return;
    RemoveTextureByString(LightmapTexturePath);
    Mat->_LightMap = nullptr;
}

std::shared_ptr<const Texture> QLSmartMaterial::LoadTextureFromString(const std::string& path) {
    const auto [entry, isNew] = m_CachedTextures.try_emplace(path);
    // A failed load is cached too, without a texture, so the path is not read again while its
    // entry stays. The new entry's count of 0 becomes 1 below.
    if (isNew) entry->second = LoadNewTextureFromRes(path);
    ++entry->second.RefCount;
    return entry->second.Tex;
}

void QLSmartMaterial::RemoveTextureByString(const std::string& path) {
    const auto entry = m_CachedTextures.find(path);
    // Erasing drops only the cache's share; a material that still points to the texture keeps it
    // alive.
    if (entry != m_CachedTextures.end() && --entry->second.RefCount <= 0) m_CachedTextures.erase(entry);
}

QLSmartMaterial::SmartTexture QLSmartMaterial::LoadNewTextureFromRes(const std::string& path) {
    SmartTexture entry{LoadTextureResource(path)};
    if (!entry.Tex) Log::Error("QLSmartMaterial: Problem loading texture from path: {}", path);
    return entry;
}
