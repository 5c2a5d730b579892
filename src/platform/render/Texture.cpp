/*
 * Collects pixel changes in memory and sends them on Bind, so editing and pasting make no graphics
 * calls. The first Bind creates storage of the size fixed at construction; later ones send only
 * what is pending.
 */
#include "platform/render/Texture.h"

#include <GLES3/gl3.h>
#include <SDL_video.h>

Texture::Texture(Bitmap pixels) : m_Width(pixels.Width()), m_Height(pixels.Height()), m_Pixels(std::move(pixels)) {}

Texture::Texture(int width, int height) : m_Width(width), m_Height(height) {}

Texture::~Texture() {
    // One that outlives the graphics device has gone with it.
    if (m_Name != 0 && SDL_GL_GetCurrentContext()) glDeleteTextures(1, &m_Name);
}

Bitmap& Texture::Edit() {
    // Set as the reference is handed out: changes made through it after the next Bind need another
    // Edit call to be sent.
    m_Changed = true;
    return m_Pixels;
}

void Texture::Paste(Bitmap patch, int x, int y) {
    m_Patches.push_back({std::move(patch), x, y});
}

void Texture::Bind() const {
    const bool isNew = m_Name == 0;
    if (isNew) glGenTextures(1, &m_Name);
    glBindTexture(GL_TEXTURE_2D, m_Name);
    if (isNew) {
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, std::max(m_Width, 1), std::max(m_Height, 1));
        for (GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
            glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
        for (GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
            glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
    }
    const auto send = [](const Bitmap& pixels, int x, int y) {
        if (pixels.IsEmpty()) return;
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, pixels.Width(), pixels.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                        pixels.Data());
    };
    // The exchange stands first so that a first bind clears the flag too. Patches follow in paste
    // order, on top of the whole picture.
    if (std::exchange(m_Changed, false) || isNew) send(m_Pixels, 0, 0);
    for (const Patch& patch : std::exchange(m_Patches, {})) send(patch.pixels, patch.x, patch.y);
}
