/*
 * Escapes, scrambles, hashes, shortens and wraps texts. Each routine works on its arguments alone
 * and returns a new string, handing the escaping, hashing and digit grouping to the platform.
 * WordWrap steps through each paragraph and asks BreakLine where to cut whenever the rest is wider
 * than a line.
 */
#include <fmt/format.h>

#include "foundation/helpers/QLUtility.h"
#include "platform/core/Secrets.h"
#include "platform/core/Strings.h"
#include "platform/net/Md5.h"
#include "platform/net/Url.h"

namespace {

constexpr int EvenShift = 1;
constexpr int OddShift = 3;
constexpr std::string_view Blanks = " \t\r\n\v\f";

// The result stays within printable ASCII, so '~' shifted by 1 is still '~' and different
// characters can end up the same. The unsigned cast keeps bytes from 0x80 up from counting as
// negative; they all become '~'.
char Shifted(char character, int shift) {
    return static_cast<char>(std::clamp<int>(static_cast<unsigned char>(character) + shift, ' ', '~'));
}

}  // namespace

std::string QLUtility::URLEscape(std::string_view url) {
    return Url::EscapeAddress(url);
}

std::string QLUtility::ScrambleStringFlip(std::string_view source) {
    // Even positions fill the result from its middle to the right, odd ones to the left.
    std::string result(source.size(), ' ');
    const size_t middle = source.size() / 2;
    for (size_t i = 0; i < source.size(); ++i) {
        const bool isEven = i % 2 == 0;
        // "abcd" has its middle at 2: 'a' and 'c' go to 2 and 3 as 'b' and 'd', 'b' and 'd' go to
        // 1 and 0 as 'e' and 'g', which gives "gebd".
        result[isEven ? middle + i / 2 : middle - 1 - i / 2] = Shifted(source[i], isEven ? EvenShift : OddShift);
    }
    return result;
}

std::string QLUtility::ScrambleString(std::string_view source) {
    std::string result(source);
    for (char& character : result) character = Shifted(character, EvenShift);
    return result;
}

std::string QLUtility::Md5Sum(std::string_view text) {
    return Md5(text);
}

std::string QLUtility::NumberWithCommas(int value) {
    return Strings::Grouped(value);
}

std::string QLUtility::ShortenName(std::string_view name, int length) {
    // A name from a server is masked before it is cut, which could leave a piece of a secret that is no longer known
    // as one.
    const std::string masked = Secrets::Mask(std::string(name));
    const size_t longest = std::max(length, 0);
    // A text fits when cutting it changes nothing. "Ada Lovelace" becomes "Ada L." at length 6,
    // but "Ada L" at length 5, where the initialled form no longer fits.
    if (Strings::FirstCharacters(masked, longest) == masked) return masked;
    if (const auto words = Strings::Split(masked, ' '); words.size() > 1) {
        const std::string initialled = fmt::format("{} {}.", words[0], Strings::FirstCharacters(words[1], 1));
        if (Strings::FirstCharacters(initialled, longest) == initialled) return initialled;
    }
    return std::string(Strings::FirstCharacters(masked, longest));
}

std::string QLUtility::WordWrap(std::string_view text, int width) {
    // A width of 0 could cut off nothing and never get to the end of the text.
    if (width < 1) return std::string(text);
    auto paragraphs = Strings::Split(text, '\n');
    // A line break at the end of the text closes its last line and does not open another.
    if (paragraphs.back().empty()) paragraphs.pop_back();

    std::string wrapped;
    for (std::string_view rest : paragraphs) {
        // The body runs at least once, so an empty paragraph still gives its blank line.
        do {
            const size_t length = std::ssize(rest) > width ? BreakLine(rest, 0, width) : rest.size();
            wrapped.append(rest.substr(0, length)).push_back('\n');
            // Blanks at the cut are dropped, so the next line starts with a word; when only blanks
            // are left, the paragraph ends.
            rest.remove_prefix(std::min(rest.find_first_not_of(Blanks, length), rest.size()));
        } while (!rest.empty());
    }
    return wrapped;
}

int QLUtility::BreakLine(std::string_view text, int position, int max) {
    const std::string_view line = text.substr(position);
    // The search includes the character just after the line, so a word that exactly fills it is
    // kept: "hello big" with `max` 5 gives 5. A word longer than the line is cut at `max`. More
    // than `max` characters must remain, or the last word is left off although it fits.
    const size_t blank = line.find_last_of(Blanks, max);
    return blank == std::string_view::npos ? max : static_cast<int>(line.find_last_not_of(Blanks, blank) + 1);
}

std::string QLSharedScripts::Utility::URLEscape(std::string_view url) {
    const std::string_view prefix = url.starts_with("http://") ? "http://" : "";
    // The slashes are taken out before escaping and put back by the join, so they stay as
    // separators.
    auto pieces = Strings::Split(url.substr(prefix.size()), '/');
    for (std::string& piece : pieces) piece = Url::EscapeFormValue(piece);
    return fmt::format("{}{}", prefix, fmt::join(pieces, "/"));
}
