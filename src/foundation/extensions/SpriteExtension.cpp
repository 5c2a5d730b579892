/*
 * Copies one part of a sprite sheet into a texture of its own, or shares the sheet without
 * copying.
 */
#include "foundation/extensions/SpriteExtension.h"

std::shared_ptr<const Texture> SpriteExtension::TextureFromSprite(const std::shared_ptr<const Texture>& sheet,
                                                                  Rect part) {
    if (part.width == static_cast<float>(sheet->Width())) return sheet;
    const Bitmap& source = sheet->Pixels();
    const bool liesInside = part.x >= 0 && part.y >= 0 && part.width >= 0 && part.height >= 0 &&
                            part.Max().x <= source.Width() && part.Max().y <= source.Height();
    if (!liesInside) throw std::out_of_range("A sprite lies outside its sheet");

    // Fractions are cut off, which stays inside the bounds checked above: x 10.7 and width 20.5
    // copy columns 10 to 29.
    const glm::ivec2 corner = part.Min();
    Bitmap copy(static_cast<int>(part.width), static_cast<int>(part.height));
    for (int y = 0; y < copy.Height(); ++y) {
        for (int x = 0; x < copy.Width(); ++x) copy.At(x, y) = source.At(corner.x + x, corner.y + y);
    }
    return std::make_shared<Texture>(std::move(copy));
}
