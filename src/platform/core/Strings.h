#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Text helpers. None depends on the locale.
namespace Strings {

/// Keeps empty pieces, so there is always one more piece than separators.
std::vector<std::string> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);
/// The beginning of a UTF-8 text, at most `count` characters long.
std::string_view FirstCharacters(std::string_view text, size_t count);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
inline bool Contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}

/// Control characters are those below the blank, DEL, U+0080 to U+009F, and the invisible format characters, such as
/// the zero-width space, the soft hyphen, the byte order mark and the bidirectional controls.
bool IsControl(char32_t character);
/// The length in bytes of the control character that starts at `at`, or 0, also where the bytes there are no UTF-8.
size_t ControlAt(std::string_view text, size_t at);
/// Control characters, and the line and paragraph separators, as escapes such as "\\n", "\\x1b", "\\u202e",
/// "\\u2028" and, beyond the first plane, "\\U000e0001", and each byte that is no part of a UTF-8 character as one
/// such as "\\x9b", so that the text stays on its line, reads as it is and cannot steer a terminal, whichever encoding
/// that reads.
std::string EscapeControls(std::string_view text);
/// The control characters left out, line breaks among them: text from outside as it may be shown.
std::string WithoutControls(std::string_view text);

/// The whole text, blanks around it aside, must be one finite number within the type's range.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// With a comma between thousands: "12,345".
std::string Grouped(std::int64_t number);

}  // namespace Strings
