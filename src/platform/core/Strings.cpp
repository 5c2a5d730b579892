#include "platform/core/Strings.h"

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

/// Of a character of two or three bytes.
unsigned CodePoint(std::string_view character) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(character[i]) & 0x3fu; };
    return character.size() == 2 ? (static_cast<unsigned char>(character[0]) & 0x1fu) << 6 | byte(1)
                                 : (static_cast<unsigned char>(character[0]) & 0x0fu) << 12 | byte(1) << 6 | byte(2);
}

template <class Replacement>
std::string ReplaceControls(std::string_view text, Replacement replacement) {
    std::string result;
    result.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        const size_t length = Strings::ControlAt(text, at);
        if (length == 0) {
            result += text[at++];
            continue;
        }
        result += replacement(text.substr(at, length));
        at += length;
    }
    return result;
}

}  // namespace

size_t Strings::ControlAt(std::string_view text, size_t at) {
    const auto byte = [&](size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u; };
    if (at >= text.size()) return 0;
    if (byte(at) < ' ' || byte(at) == 0x7f) return 1;
    if (byte(at) == 0xc2) return byte(at + 1) >= 0x80 && byte(at + 1) < 0xa0 ? 2 : 0;
    // The bidirectional embeddings, overrides and isolates, U+202A to U+202E and U+2066 to U+2069, which can make a
    // line read otherwise than it is.
    if (byte(at) != 0xe2) return 0;
    const bool isEmbedding = byte(at + 1) == 0x80 && byte(at + 2) >= 0xaa && byte(at + 2) <= 0xae;
    const bool isIsolate = byte(at + 1) == 0x81 && byte(at + 2) >= 0xa6 && byte(at + 2) <= 0xa9;
    return isEmbedding || isIsolate ? 3 : 0;
}

std::string Strings::EscapeControls(std::string_view text) {
    return ReplaceControls(text, [](std::string_view control) -> std::string {
        switch (control.back()) {
            case '\n': return "\\n";
            case '\r': return "\\r";
            case '\t': return "\\t";
            default:
                return control.size() == 1 ? fmt::format("\\x{:02x}", static_cast<unsigned char>(control[0]))
                                           : fmt::format("\\u{:04x}", CodePoint(control));
        }
    });
}

std::string Strings::WithoutControls(std::string_view text) {
    return ReplaceControls(text, [](std::string_view) { return ""; });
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
