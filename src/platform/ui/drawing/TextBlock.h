#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

/// A text broken into lines and shrunk to fit a box.
struct TextBlock {
    struct Request {
        std::string text;
        Vec2 box;
        float fontSize = 0, smallestSize = 0;
        bool wraps = false;

        bool operator==(const Request&) const = default;
    };
    /// Lengths within a line are fractions of the font size.
    struct Letter {
        char32_t character;
        float x;
    };
    struct Line {
        std::vector<Letter> letters;
        float width = 0;
    };

    static constexpr float LineStep = 1.14f;
    static constexpr float LineHeight = 0.92f;

    explicit TextBlock(Request asked);

    bool Fits() const;

    Request request;
    std::vector<Line> lines;
    float fittedSize = 0;
    /// In canvas units, as it is and as it was before shrinking.
    Vec2 size, preferredSize;
};

/// Bytes that are not UTF-8 become question marks.
std::u32string DecodeUtf8(std::string_view text);
