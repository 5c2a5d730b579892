/*
 * Percent-escapes text byte by byte, with one loop serving both single pieces and whole addresses
 * through the set of characters to keep. The scheme checks and the shortened form for logs build
 * on plain text search, without a full parse.
 */
#include "platform/net/Url.h"

#include <fmt/format.h>

#include "platform/core/Strings.h"

namespace Url {
namespace {

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

std::string EscapeAllBut(std::string_view text, std::string_view kept) {
    std::string escaped;
    for (const char c : text) {
        if (IsUnreserved(c) || kept.find(c) != std::string_view::npos) {
            escaped += c;
        } else {
            // The cast keeps bytes above 127 from being formatted as negative numbers: "é" in
            // UTF-8 becomes "%C3%A9".
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

}  // namespace

std::string Escape(std::string_view text) {
    return EscapeAllBut(text, "");
}

std::string EscapeFormValue(std::string_view text) {
    // Escape has already turned a real "+" into "%2B", so "a b+c" gives "a+b%2Bc" without
    // ambiguity.
    return Strings::Replace(Escape(text), "%20", "+");
}

std::string EscapeAddress(std::string_view url) {
    // "%" is not kept, so the address must come unescaped: "%20" would become "%2520".
    return EscapeAllBut(url, ":/?#[]@!$&'()*+,;=");
}

bool IsWeb(std::string_view url) {
    return Strings::ToLower(url.substr(0, 7)) == "http://" || IsSecure(url);
}

bool IsSecure(std::string_view url) {
    return Strings::ToLower(url.substr(0, 8)) == "https://";
}

std::string ForLog(std::string_view url) {
    std::string shown(url.substr(0, url.find_first_of("?#")));
    const size_t scheme = shown.find("//");
    const size_t host = scheme == std::string::npos ? 0 : scheme + 2;
    // The last "@" before the path ends the user part, so "user:p@ss@host/a" leaves "host/a".
    const size_t at = shown.rfind('@', shown.find('/', host));
    if (at != std::string::npos && at >= host) shown.erase(host, at + 1 - host);
    // "%" stays, so existing escapes are not doubled, while a line break comes out as "%0A".
    return EscapeAllBut(shown, ":/[]%");
}

}  // namespace Url
