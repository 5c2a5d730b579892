/*
 * Makes the fade texture once; a later change of _FadeTextureAlpha does not reach it.
 */
#include "foundation/gui/DrawingSettings.h"

#include "platform/render/Texture.h"

std::shared_ptr<const Texture> DrawingSettings::FadeTexture() {
    static const auto texture =
        std::make_shared<const Texture>(Bitmap(1, 1, Pixel::From(Colour::Black.WithAlpha(_FadeTextureAlpha))));
    return texture;
}
