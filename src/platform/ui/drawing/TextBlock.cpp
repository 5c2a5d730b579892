/*
 * Decodes a text, breaks it into lines and lowers the font size until the block fits its box.
 * BreakIntoLines feeds words to Append, which places letters by their advances and kerning in
 * fractions of the font size; the constructor multiplies by fittedSize to get the size in canvas
 * units. There is at least one line even for an empty text, which the search for the widest line
 * relies on.
 */
#include "platform/ui/drawing/TextBlock.h"

#include <bit>

#include "platform/core/Secrets.h"
#include "platform/core/Strings.h"
#include "platform/ui/drawing/Typeface.h"

namespace {

/// A little air between letters keeps their outlines apart.
constexpr float Tracking = 0.015f;
constexpr float ShrinkStep = 0.96f;
constexpr float Tolerance = 0.5f;

void Append(TextBlock::Line& line, std::u32string_view characters) {
    for (char32_t character : characters) {
        if (Strings::IsControl(character)) continue;
        // Spacing goes in only between two letters, so neither end of a line carries any.
        if (!line.letters.empty()) line.width += Tracking + Typeface::Kerning(line.letters.back().character, character);
        line.letters.push_back({character, line.width});
        line.width += Typeface::GetGlyph(character).advance;
    }
}

std::vector<TextBlock::Line> BreakIntoLines(std::u32string_view text, float widest) {
    std::vector<TextBlock::Line> lines(1);
    while (!text.empty()) {
        if (text.front() == U'\n') {
            lines.emplace_back();
            text.remove_prefix(1);
            continue;
        }
        // A word, with the blank before it.
        const std::u32string_view word = text.substr(0, text.find_first_of(U" \n", 1));
        text.remove_prefix(word.size());
        TextBlock::Line& line = lines.back();
        const size_t countBefore = line.letters.size();
        const float widthBefore = line.width;
        Append(line, word);
        // A word too wide for a whole line stays on it and overflows, since moving it on would
        // gain nothing.
        if (line.width <= widest || countBefore == 0) continue;
        line.letters.resize(countBefore);
        line.width = widthBefore;
        // A line that already has letters can only be followed by a word with its blank in front,
        // so the character dropped here is that blank.
        Append(lines.emplace_back(), word.substr(1));
    }
    return lines;
}

}  // namespace

// Reads request, not the moved-from asked; request is declared before fittedSize and so is ready
// by then.
TextBlock::TextBlock(Request asked) : request(std::move(asked)), fittedSize(std::max(request.fontSize, 1.0f)) {
    // Laid out once for each text, so the mask costs the frames nothing.
    const std::u32string characters = DecodeUtf8(Secrets::Mask(request.text));
    const auto layOut = [&] {
        // Unwrapped lines only scale with the font, but wrapped ones must be broken anew: a box of
        // 200 holds 10 font sizes at 20 and 12.5 at 16.
        if (lines.empty() || request.wraps)
            lines = BreakIntoLines(characters, request.wraps ? request.box.x / fittedSize : INFINITY);
        const float height = LineHeight + LineStep * static_cast<float>(lines.size() - 1);
        size = Vec2(std::ranges::max_element(lines, {}, &Line::width)->width, height) * fittedSize;
    };
    layOut();
    preferredSize = size;
    const float smallest = std::max(request.smallestSize, 1.0f);
    // Steps down from 20 to 19.2, 18.43 and so on, landing exactly on the smallest size, which
    // ends the loop. The text may still be too big then, and Fits tells.
    while (!Fits() && fittedSize > smallest) {
        fittedSize = std::max(fittedSize * ShrinkStep, smallest);
        layOut();
    }
}

bool TextBlock::Fits() const {
    return size.x <= request.box.x + Tolerance && size.y <= request.box.y + Tolerance;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        // The count of leading ones is the sequence's length: 0 for ASCII, 1 for a stray
        // continuation byte. For C3 A9 it is 2, the lead gives 3, and 3 << 6 | 0x29 makes E9.
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7f >> length);
        int missing = std::max(length - 1, 0);
        for (; missing > 0 && i < text.size() && (text[i] & 0xc0) == 0x80; --missing)
            character = character << 6 | (text[i++] & 0x3f);
        // A broken sequence yields one question mark, and the byte that broke it is read again as
        // a lead.
        characters += missing == 0 && length != 1 && length <= 4 ? character : U'?';
    }
    return characters;
}
