#pragma once

#include <string_view>

#include "platform/core/Colour.h"
#include "platform/core/Log.h"

/// Colours from the hexadecimal codes of layouts and feeds, and their inverses.
namespace ColorExtension {

/// From 6 or 8 hexadecimal digits, without a number sign; anything else gives white.
inline Colour Hex(std::string_view hex) {
    if (const auto colour = Colour::Parse(fmt::format("#{}", hex))) return *colour;
    Log::Info("hex length: {}", hex.size());
    Log::Info("hex % 2 == {}", hex.size() % 2);
    return Colour::White;
}
/// Only checks the text.
inline void Hex(Colour /*value*/, std::string_view hex) {
    Hex(hex);
}

constexpr Colour Inverse(Colour value, float alpha) {
    return {1 - value.r, 1 - value.g, 1 - value.b, alpha};
}
constexpr Colour Inverse(Colour value) {
    return Inverse(value, value.a);
}

}  // namespace ColorExtension
