/*
 * A plain value type for colours, with named constants and componentwise arithmetic.
 */
#pragma once

#include <optional>
#include <string_view>

/// A display colour with straight alpha, each channel in 0..1.
struct Colour {
    // The default is opaque white, which leaves any colour it multiplies unchanged.
    float r = 1, g = 1, b = 1, a = 1;

    static const Colour White, Black, Clear, Grey, Red, Green, Blue, Yellow;

    // Nothing is clamped: bytes outside 0..255 give channels outside 0..1.
    static constexpr Colour FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    /// Reads "#rrggbb" or "#rrggbbaa".
    static std::optional<Colour> Parse(std::string_view text);

    constexpr Colour WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Colour operator*(Colour other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Colour&) const = default;
};

// Defined out here because Colour is still incomplete inside its own body.
inline constexpr Colour Colour::White{1, 1, 1}, Colour::Black{0, 0, 0}, Colour::Clear{0, 0, 0, 0},
    Colour::Grey{0.5f, 0.5f, 0.5f}, Colour::Red{1, 0, 0}, Colour::Green{0, 1, 0}, Colour::Blue{0, 0, 1},
    Colour::Yellow{1, 0.92f, 0.02f};

Colour Lerp(Colour from, Colour to, float t);
