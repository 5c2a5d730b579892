#include "platform/core/Secrets.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <vector>

#include "platform/core/Strings.h"

namespace {

struct Secret {
    std::string text;
    /// The bytes with which a text that holds it can go on at its start: its first, or that of an escape.
    std::string starts;
};

std::vector<Secret> secrets;

/// What a few bytes of a text stand for.
struct Unit {
    size_t length = 1;
    std::string bytes;
    /// Left out on screen, and so allowed between the characters of a secret.
    bool isControl = false;
};

/// Exactly so many hexadecimal digits, in either case.
std::optional<unsigned> Hex(std::string_view text, size_t at, size_t digits) {
    if (at + digits > text.size()) return std::nullopt;
    unsigned value = 0;
    const char* end = text.data() + at + digits;
    if (std::from_chars(text.data() + at, end, value, 16).ptr != end) return std::nullopt;
    return value;
}

std::string Utf8(char32_t character) {
    std::string bytes;
    const auto add = [&](unsigned value) { bytes += static_cast<char>(value); };
    if (character < 0x80) {
        add(character);
    } else if (character < 0x800) {
        add(0xc0 | character >> 6);
        add(0x80 | (character & 0x3f));
    } else if (character < 0x10000) {
        add(0xe0 | character >> 12);
        add(0x80 | (character >> 6 & 0x3f));
        add(0x80 | (character & 0x3f));
    } else {
        add(0xf0 | character >> 18);
        add(0x80 | (character >> 12 & 0x3f));
        add(0x80 | (character >> 6 & 0x3f));
        add(0x80 | (character & 0x3f));
    }
    return bytes;
}

/// Quoting a quoted text doubles its backslashes: a few rounds of it are seen through, and a longer run of them is
/// taken as it is, so that it costs no more than its length.
constexpr size_t MostBackslashes = 8;

/// Where the letter of an escape that starts at `at` stands, behind its backslashes.
std::optional<size_t> EscapedLetter(std::string_view text, size_t at) {
    size_t letter = at;
    while (letter < text.size() && text[letter] == '\\' && letter - at < MostBackslashes) ++letter;
    if (letter == at || letter >= text.size() || text[letter] == '\\') return std::nullopt;
    return letter;
}

/// A "\u" escape at `at`, and where it ends. A character outside the first plane is written as two of them.
std::optional<std::pair<char32_t, size_t>> UnicodeEscape(std::string_view text, size_t at) {
    const auto letter = EscapedLetter(text, at);
    if (!letter || text[*letter] != 'u') return std::nullopt;
    const auto value = Hex(text, *letter + 1, 4);
    if (!value) return std::nullopt;
    return std::pair{static_cast<char32_t>(*value), *letter + 5};
}

std::optional<Unit> Escape(std::string_view text, size_t at) {
    if (text[at] == '%') {
        const auto value = Hex(text, at + 1, 2);
        if (!value) return std::nullopt;
        return Unit{.length = 3, .bytes = std::string(1, static_cast<char>(*value))};
    }
    if (const auto escape = UnicodeEscape(text, at)) {
        auto [character, end] = *escape;
        if (character >= 0xd800 && character < 0xdc00) {
            const auto low = UnicodeEscape(text, end);
            if (!low || low->first < 0xdc00 || low->first >= 0xe000) return std::nullopt;
            character = 0x10000 + ((character - 0xd800) << 10) + (low->first - 0xdc00);
            end = low->second;
        }
        return Unit{.length = end - at, .bytes = Utf8(character)};
    }
    static constexpr std::string_view Short = "\"/bfnrt", Meant = "\"/\b\f\n\r\t";
    const auto letter = EscapedLetter(text, at);
    if (!letter || Short.find(text[*letter]) == std::string_view::npos) return std::nullopt;
    return Unit{.length = *letter + 1 - at, .bytes = std::string(1, Meant[Short.find(text[*letter])])};
}

Unit UnitAt(std::string_view text, size_t at) {
    if (const size_t control = Strings::ControlAt(text, at)) return {.length = control, .isControl = true};
    if (auto escape = Escape(text, at)) {
        escape->isControl = Strings::ControlAt(escape->bytes, 0) == escape->bytes.size();
        return *std::move(escape);
    }
    return {.bytes = std::string(1, text[at])};
}

/// Where the secret ends, if it starts at `start`. An escape that does not fit is tried as its first byte, in case
/// the secret holds a "%" or a backslash.
std::optional<size_t> MatchAt(std::string_view secret, std::string_view text, size_t start) {
    size_t at = start;
    for (size_t matched = 0; matched < secret.size();) {
        if (at >= text.size()) return std::nullopt;
        const Unit unit = UnitAt(text, at);
        if (unit.isControl && matched > 0) {
            at += unit.length;
        } else if (!unit.isControl && secret.substr(matched, unit.bytes.size()) == unit.bytes) {
            matched += unit.bytes.size();
            at += unit.length;
        } else if (text[at] == secret[matched]) {
            ++matched;
            ++at;
        } else {
            return std::nullopt;
        }
    }
    return at;
}

using Span = std::pair<size_t, size_t>;

void Find(const Secret& secret, std::string_view text, std::vector<Span>& spans) {
    for (size_t at = text.find_first_of(secret.starts); at != std::string_view::npos;
         at = text.find_first_of(secret.starts, at)) {
        if (const auto end = MatchAt(secret.text, text, at)) {
            spans.emplace_back(at, *end);
            at = *end;
        } else {
            ++at;
        }
    }
}

std::vector<Span> SpansIn(std::string_view text) {
    std::vector<Span> spans;
    for (const Secret& secret : secrets) Find(secret, text, spans);
    return spans;
}

}  // namespace

void Secrets::Add(std::string_view secret) {
    std::string text = Strings::WithoutControls(secret);
    if (text.empty() || std::ranges::count(secrets, text, &Secret::text) > 0) return;
    std::string starts = {text[0], '%', '\\'};
    secrets.push_back({std::move(text), std::move(starts)});
}

std::string Secrets::Mask(std::string text) {
    if (secrets.empty()) return text;
    std::vector<Span> spans = SpansIn(text);
    if (spans.empty()) return text;
    std::ranges::sort(spans);
    std::string masked;
    masked.reserve(text.size());
    size_t done = 0;
    for (const auto& [start, end] : spans) {
        // Two secrets may overlap; the second then only carries the mark further.
        if (end <= done) continue;
        if (start >= done) masked.append(text, done, start - done).append(Mark);
        done = end;
    }
    return masked.append(text, done);
}

bool Secrets::Holds(std::string_view text) {
    return !secrets.empty() && !SpansIn(text).empty();
}
