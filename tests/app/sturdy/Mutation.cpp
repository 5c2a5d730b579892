/*
 * Spoils texts and bytes for tests, with every choice taken from the caller's Dice. Mutated either
 * hands the text to Damaged or swaps values through one of two helpers, chosen by whether the text
 * starts with '<'.
 */
#include "app/sturdy/Mutation.h"

#include <fmt/format.h>

namespace {

// Each is a complete JSON value, so a swap keeps the text well formed. 1e39 is too large for a
// float.
constexpr const char* AwkwardValues[] = {"-1", "0",    "2147483647",         "1e39", "null", "[]",
                                         "{}", "\"\"", "\"1e30,-1e30,1e30\""};

// Swaps the first plain value after a position: from 0, {"id": "7"} becomes {"id": -1}. Lists and
// objects are left alone, and so is a text with no member further on.
void ReplaceMemberAfter(std::string& json, size_t at, std::string_view value) {
    const size_t colon = json.find("\":", at);
    const size_t start = colon == std::string::npos ? colon : json.find_first_not_of(' ', colon + 2);
    if (start == std::string::npos || json[start] == '[' || json[start] == '{') return;
    const size_t end = json[start] == '"' ? json.find('"', start + 1) + 1 : json.find_first_of(",}", start);
    json.replace(start, end - start, value);
}

void ReplaceAttributeAfter(std::string& xml, size_t at, std::string_view value) {
    const size_t equals = xml.find("=\"", at);
    if (equals == std::string::npos) return;
    // Single quotes are used because some values contain double ones. A swapped attribute no
    // longer matches the search, so it is not picked again.
    xml.replace(equals, xml.find('"', equals + 2) + 1 - equals, fmt::format("='{}'", value));
}

}  // namespace

std::string Damaged(std::string bytes, Dice& dice) {
    // Dice::Below divides by its argument, so an empty text must not reach it.
    if (bytes.empty()) return bytes;
    const size_t at = dice.Below(bytes.size());
    if (dice.Below(2) == 0) {
        bytes[at] = static_cast<char>(dice.Below(256));
    } else {
        // The stretch may reach past the end, where erase stops: 6 bytes from place 7 of 10
        // removes 3. At least one byte always stays.
        bytes.erase(at, dice.Below(bytes.size()));
    }
    return bytes;
}

std::string Mutated(std::string text, Dice& dice) {
    if (text.empty() || dice.Below(4) == 0) return Damaged(std::move(text), dice);
    const auto replaceAfter = text.starts_with('<') ? ReplaceAttributeAfter : ReplaceMemberAfter;
    // One swap, and one more for each full 400 characters: a text of 1000 gets three.
    for (size_t count = 1 + text.size() / 400; count > 0; --count) {
        const size_t at = dice.Below(text.size());
        replaceAfter(text, at, dice.Pick(AwkwardValues));
    }
    return text;
}
