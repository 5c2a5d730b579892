/*
 * Loads a texture on first request and keeps it until Unload.
 */
#include "foundation/resources/SmartTexture2D.h"

#include "foundation/resources/TextureResource.h"
#include "platform/device/Application.h"

std::shared_ptr<const Texture> SmartTexture2D::Texture() {
    if (!m_BaseTex) LoadTexture();
    return m_BaseTex;
}

void SmartTexture2D::LoadTexture() {
    // Any other quality level, or a missing variant, leads to the full-size path below.
    m_BaseTex = Application::qualityLevel == 0 ? LoadTextureResource(m_TexturePath + SDSuffix) : nullptr;
    if (m_BaseTex) {
        SizeMultiplier = 2;
    } else {
        m_BaseTex = LoadTextureResource(m_TexturePath);
    }
    ++m_LoadedTextures;
}

void SmartTexture2D::Unload() {
    // A second unload in a row finds nothing and leaves the count alone.
    if (std::exchange(m_BaseTex, nullptr)) --m_LoadedTextures;
}
