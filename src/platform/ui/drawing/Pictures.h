#pragma once

#include <optional>
#include <string>

#include "platform/ui/drawing/Atlas.h"

/// The sprites that are pictures with a name: icons, and portraits of models. Each is painted when it is first drawn,
/// at about the size it is drawn at.
namespace Pictures {

bool Exists(const std::string& name);
/// In the picture's own units; zero when there is none.
Vec2 NaturalSize(const std::string& name);
/// `scale` is pixels to one of those units.
Atlas::Region Get(const std::string& name, float scale, bool grey);

}  // namespace Pictures
