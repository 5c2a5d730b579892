#include "platform/core/Strings.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Strings::Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string shifted(text);
    for (char& letter : shifted) {
        if (letter >= from && letter < from + 26) letter = static_cast<char>(letter - from + to);
    }
    return shifted;
}

struct Character {
    char32_t codePoint = 0;
    /// In bytes; 0 where the bytes at its place are no UTF-8 character.
    size_t length = 0;
};

Character CharacterAt(std::string_view text, size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return {lead, 1};
    const auto length = static_cast<size_t>(std::countl_one(lead));
    if (length < 2 || length > 4 || at + length > text.size()) return {};
    char32_t codePoint = lead & (0x7fu >> length);
    for (const char next : text.substr(at + 1, length - 1)) {
        if ((next & 0xc0) != 0x80) return {};
        codePoint = codePoint << 6 | (next & 0x3f);
    }
    // A longer form than needed, a surrogate or a number past the last plane is no character.
    constexpr char32_t Least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < Least[length] || (codePoint >= 0xd800 && codePoint < 0xe000) || codePoint > 0x10ffff) return {};
    return {codePoint, length};
}

/// The line and paragraph separators, on which many viewers break a line.
bool IsSeparator(char32_t character) {
    return character == 0x2028 || character == 0x2029;
}

/// The length in bytes of the character at `at` where it is one that `isReplaced` picks, or 0.
template <class Picked>
size_t PickedAt(std::string_view text, size_t at, Picked isReplaced) {
    const Character character = CharacterAt(text, at);
    return character.length > 0 && isReplaced(character.codePoint) ? character.length : 0;
}

/// With `isStrayReplaced`, each byte that is no part of a UTF-8 character is replaced too, on its own.
template <class Picked, class Replacement>
std::string ReplaceCharacters(std::string_view text, Picked isReplaced, Replacement replacement,
                              bool isStrayReplaced = false) {
    std::string result;
    result.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        const Character character = CharacterAt(text, at);
        const bool isStray = character.length == 0;
        const size_t length = isStray ? 1 : character.length;
        if (isStray ? isStrayReplaced : isReplaced(character.codePoint)) {
            result += replacement(text.substr(at, length));
        } else {
            result += text.substr(at, length);
        }
        at += length;
    }
    return result;
}

}  // namespace

bool Strings::IsControl(char32_t character) {
    // The invisible format characters, Unicode's category Cf, from first to last of each run. Some of them join or
    // split words, and some make a line read otherwise than it is, as the bidirectional embeddings, overrides and
    // isolates do.
    using Run = std::pair<char32_t, char32_t>;
    static constexpr Run Formats[] = {
        {0xad, 0xad},       {0x600, 0x605},     {0x61c, 0x61c},     {0x6dd, 0x6dd},     {0x70f, 0x70f},
        {0x890, 0x891},     {0x8e2, 0x8e2},     {0x180e, 0x180e},   {0x200b, 0x200f},   {0x202a, 0x202e},
        {0x2060, 0x2064},   {0x2066, 0x206f},   {0xfeff, 0xfeff},   {0xfff9, 0xfffb},   {0x110bd, 0x110bd},
        {0x110cd, 0x110cd}, {0x13430, 0x1343f}, {0x1bca0, 0x1bca3}, {0x1d173, 0x1d17a}, {0xe0001, 0xe0001},
        {0xe0020, 0xe007f},
    };
    if (character < 0xa0) return character < ' ' || character >= 0x7f;
    const auto run = std::ranges::lower_bound(Formats, character, {}, &Run::second);
    return run != std::end(Formats) && run->first <= character;
}

size_t Strings::ControlAt(std::string_view text, size_t at) {
    return at < text.size() ? PickedAt(text, at, IsControl) : 0;
}

std::string Strings::EscapeControls(std::string_view text) {
    const auto isEscaped = [](char32_t character) { return IsControl(character) || IsSeparator(character); };
    const auto escape = [](std::string_view control) -> std::string {
        switch (control.back()) {
            case '\n': return "\\n";
            case '\r': return "\\r";
            case '\t': return "\\t";
            default: {
                if (control.size() == 1) return fmt::format("\\x{:02x}", static_cast<unsigned char>(control[0]));
                const auto codePoint = static_cast<unsigned>(CharacterAt(control, 0).codePoint);
                return codePoint > 0xffff ? fmt::format("\\U{:08x}", codePoint) : fmt::format("\\u{:04x}", codePoint);
            }
        }
    };
    // Stray bytes too, each on its own: a terminal that does not read UTF-8 would take one such as 0x9b for a control.
    return ReplaceCharacters(text, isEscaped, escape, true);
}

std::string Strings::WithoutControls(std::string_view text) {
    return ReplaceCharacters(text, IsControl, [](std::string_view) { return ""; });
}

std::vector<std::string> Strings::Split(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    for (const char letter : text) {
        if (letter == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += letter;
        }
    }
    return pieces;
}

std::string_view Strings::Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::string_view Strings::FirstCharacters(std::string_view text, size_t count) {
    for (size_t i = 0; i < text.size(); ++i) {
        const bool startsCharacter = (text[i] & 0xc0) != 0x80;
        if (startsCharacter && count-- == 0) return text.substr(0, i);
    }
    return text;
}

std::string Strings::ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string Strings::ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

std::string Strings::Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::optional<int> Strings::ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<std::int64_t> Strings::ParseLong(std::string_view text) {
    return ParseNumber<std::int64_t>(text);
}

std::optional<float> Strings::ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::optional<double> Strings::ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

std::string Strings::Grouped(std::int64_t number) {
    std::string text = std::to_string(number);
    const int firstDigit = number < 0 ? 1 : 0;
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(text.begin() + at, ',');
    return text;
}
