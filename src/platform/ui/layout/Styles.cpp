/*
 * Answers lookups in the shared style sheet, which is loaded on first use and then kept, and
 * resolves colour names through it.
 */
#include "platform/ui/layout/Styles.h"

#include <fmt/format.h>

#include "platform/core/Strings.h"
#include "platform/storage/Resources.h"

namespace {

const Json& Sheet() {
    static const Json sheet = Resources::ReadJson("ui/styles.json");
    return sheet;
}

}  // namespace

Colour Styles::GetColour(std::string_view name) {
    if (const size_t slash = name.rfind('/'); slash != std::string_view::npos) {
        // Whatever stands before the last slash is resolved first, and the factors multiply:
        // "ink/0.5/0.5" has a quarter of ink's alpha.
        const Colour colour = GetColour(name.substr(0, slash));
        if (const auto alpha = Strings::ParseFloat(name.substr(slash + 1))) return colour.WithAlpha(colour.a * *alpha);
    }
    // Tried before the palette, so a name that parses as a colour is not looked up there.
    if (const auto colour = Colour::Parse(name)) return *colour;
    return Get("colours", name).AsColour();
}

const Json& Styles::Get(std::string_view section, std::string_view name) {
    if (!Has(section, name))
        throw std::runtime_error(fmt::format("\"{}\" is not among the {} of styles.json", name, section));
    return Sheet()[section][name];
}

bool Styles::Has(std::string_view section, std::string_view name) {
    return Sheet()[section].Has(name);
}
