#pragma once

#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Bitmap.h"

/// A picture that can be drawn. It reaches the graphics device only when it is first bound, so it can be made and
/// changed without one. Texture coordinate (0, 0) is the top left corner.
class Texture {
public:
    explicit Texture(Bitmap pixels);
    /// Keeps no copy in memory, and holds only what is pasted into it.
    Texture(int width, int height);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    Vec2 Size() const { return {m_Width, m_Height}; }

    const Bitmap& Pixels() const { return m_Pixels; }
    /// The pixels, to be changed in place; they are sent again when next drawn.
    Bitmap& Edit();
    /// For a texture that keeps no copy: puts a picture with its top left corner there.
    void Paste(Bitmap patch, int x, int y);

    /// Makes it the current texture; needs the graphics device.
    void Bind() const;

private:
    struct Patch {
        Bitmap pixels;
        int x, y;
    };

    int m_Width, m_Height;
    Bitmap m_Pixels;
    mutable std::vector<Patch> m_Patches;
    mutable bool m_Changed = false;
    mutable unsigned m_Name = 0;
};
