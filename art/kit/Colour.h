/*
 * Keeps colours as floats that can be computed at compile time, so that recipes can write a plain
 * hex number wherever a colour is expected.
 */
#pragma once

#include <cstdint>

#include "kit/Vectors.h"

/// A display colour with opacity. Converts from 0xrrggbb.
struct Colour {
    // Not explicit, so that hex literals convert by themselves. Bits above the lowest 24 are
    // ignored and opacity stays 1: 0xff9a1f gives red 1 and green 154 / 255, about 0.6.
    constexpr Colour(uint32_t hex = 0xffffff)
        : r(float(hex >> 16 & 255) / 255), g(float(hex >> 8 & 255) / 255), b(float(hex & 255) / 255) {}
    constexpr Colour(float red, float green, float blue, float alpha = 1) : r(red), g(green), b(blue), a(alpha) {}

    /// Darker below 1, brighter above.
    constexpr Colour operator*(float factor) const { return {r * factor, g * factor, b * factor, a}; }
    constexpr Colour Alpha(float alpha) const { return {r, g, b, alpha}; }

    // Nothing limits these to 1, so brightening can go past it.
    float r, g, b, a = 1;
};

constexpr Colour Mix(Colour from, Colour to, float share) {
    // A share outside 0 to 1 gives one of the two ends instead of a colour beyond them.
    const float t = share < 0 ? 0 : share > 1 ? 1 : share;
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

/// Colours that every world and figure shares.
namespace Hue {
constexpr Colour White = 0xffffff, Cream = 0xfff3d6, Ink = 0x262433, Slate = 0x4a5063, Steel = 0xaab6c6;
constexpr Colour Red = 0xe8403a, Marigold = 0xff9a1f, Yellow = 0xffd43b, Gold = 0xffc226, Lime = 0x9bdc3c;
constexpr Colour Green = 0x3fb54a, Teal = 0x1fbfb0, Sky = 0x4cc3f5, Blue = 0x2f74e0, Purple = 0x8c52d9;
constexpr Colour Pink = 0xff6fa5, Wood = 0xb97c45, DarkWood = 0x74482a;
}  // namespace Hue
