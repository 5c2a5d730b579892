#pragma once

#include <string_view>

#include "platform/core/Json.h"

/// The shared look, read once from "ui/styles.json".
namespace Styles {

/// A colour of the palette by name, or "#rrggbb[aa]"; "ink/0.5" is that colour at half alpha. Throws for anything else.
Colour GetColour(std::string_view name);
/// An entry of "styles", "shapes", "motions" or "particles"; throws when there is none.
const Json& Get(std::string_view section, std::string_view name);
bool Has(std::string_view section, std::string_view name);

}  // namespace Styles
