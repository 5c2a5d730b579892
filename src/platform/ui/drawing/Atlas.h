#pragma once

#include <functional>
#include <string>

#include "platform/render/Texture.h"

/// Packs glyphs, icons and portraits into shared textures, so that a whole screen takes a draw or two.
class Atlas {
public:
    struct Region {
        const Texture* texture = nullptr;
        /// From the picture's top left corner.
        Rect uv{0, 0, 1, 1};

        /// The part of it that `part` would be of a whole texture.
        Region Part(Rect part) const;
    };

    static constexpr int LongestSide = 1024;

    /// The picture kept under this key; `paint` makes it when there is none. It lasts until the next Trim.
    static Region Get(const std::string& key, const std::function<Bitmap()>& paint);
    /// Forgets everything once too much has gathered, as it does when the window is resized by dragging.
    static void Trim();
};
