#pragma once

#include <memory>
#include <string>

#include "platform/render/Texture.h"

/// Reads the PNG, JPEG or SVG resource at this path, which is given without its extension. None when there is none.
std::shared_ptr<const Texture> LoadTextureResource(const std::string& path);
