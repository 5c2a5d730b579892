#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Handle.h"

class SceneObject;
class Texture;

/// The textures that a material holds.
struct MaterialTextures {
    std::shared_ptr<const Texture> mainTexture, _LightMap;
};

/// Fills a material's textures from a cache that all such materials share, and gives them back.
class QLSmartMaterial {
public:
    struct SmartTexture {
        std::shared_ptr<const Texture> Tex;
        int RefCount = 0;
    };

    static inline bool UsingLightmaps = true;

    std::shared_ptr<MaterialTextures> Mat;
    /// The lightmap's path is empty when there is none.
    std::string TexturePath, LightmapTexturePath;

    /// A texture that the material has already stays.
    void Load() const;
    void Unload() const;

    /// Each load needs its removal; the last one takes the texture out of the cache.
    static std::shared_ptr<const Texture> LoadTextureFromString(const std::string& path);
    static void RemoveTextureByString(const std::string& path);
    /// Logs an error, and holds no texture, when there is none at the path.
    static SmartTexture LoadNewTextureFromRes(const std::string& path);

private:
    static inline std::map<std::string, SmartTexture> m_CachedTextures;
};

/// Ties a model to its materials.
struct QLSmartMesh {
    Handle<SceneObject> obj;
    std::string Name, MeshPath;
    std::vector<QLSmartMaterial> Materials;

    std::string ToString() const { return MeshPath.empty() ? "Unset" : MeshPath; }
};
