#pragma once

#include <string>
#include <string_view>

/// Builds web addresses out of text that may hold anything.
namespace Url {

/// For one piece of a path or a query: all but letters, digits and "-._~" is escaped.
std::string Escape(std::string_view text);
/// As Escape, with "+" for a blank.
std::string EscapeFormValue(std::string_view text);
/// For a whole address: the characters that give it its structure stay.
std::string EscapeAddress(std::string_view url);

/// Whether it begins with "http://" or "https://", in any case.
bool IsWeb(std::string_view url);
/// Whether it begins with "https://", in any case.
bool IsSecure(std::string_view url);
/// The address without its user, password, query and fragment, which may hold secrets.
std::string ForLog(std::string_view url);

}  // namespace Url
