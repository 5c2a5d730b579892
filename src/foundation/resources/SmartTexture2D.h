#pragma once

#include <memory>
#include <string>

class Texture;

/// A texture that is loaded on first use. At the lowest quality level it prefers a variant of half the size.
class SmartTexture2D {
public:
    static constexpr const char* SDSuffix = "-sd";
    /// Loads that have not been followed by an unload.
    static inline int m_LoadedTextures = 0;

    /// 2 once the smaller variant has been loaded, so that it can be drawn at full size.
    float SizeMultiplier = 1;

    explicit SmartTexture2D(std::string texturePath = "") : m_TexturePath(std::move(texturePath)) {}

    /// None when there is no such resource.
    std::shared_ptr<const ::Texture> Texture();
    void LoadTexture();
    void Unload();

private:
    std::string m_TexturePath;
    std::shared_ptr<const ::Texture> m_BaseTex;
};
