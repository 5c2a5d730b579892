#pragma once

#include <memory>

#include "platform/render/Texture.h"

/// Cuts single pictures out of a sprite sheet.
namespace SpriteExtension {

/// The picture in this part of a sheet, in pixels from its top left. A part as wide as the sheet gives the sheet
/// itself. Throws when the part lies outside.
std::shared_ptr<const Texture> TextureFromSprite(const std::shared_ptr<const Texture>& sheet, Rect part);

}  // namespace SpriteExtension
