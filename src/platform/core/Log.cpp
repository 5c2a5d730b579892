#include "platform/core/Log.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

#include "platform/core/Strings.h"

namespace {

constexpr std::string_view SecretMark = "***";

/// The longest first, so that no part of one is left when a shorter one lies inside it.
std::vector<std::string> secrets;

std::string AsShown(std::string_view message) {
    std::string text(message);
    for (const std::string& secret : secrets) text = Strings::Replace(text, secret, SecretMark);
    return Strings::EscapeControls(text);
}

}  // namespace

void Log::Write(LogLevel level, const std::string& message) {
    static constexpr std::array Prefixes{"", "warning: ", "error: ", "exception: "};
    const std::string shown = AsShown(message);
    std::fprintf(stderr, "%s%s\n", Prefixes[static_cast<size_t>(level)], shown.c_str());

    // A listener that logs must not be told of its own lines.
    static bool telling = false;
    if (std::exchange(telling, true)) return;
    Written.Raise(level, shown);
    telling = false;
}

void Log::AddSecret(std::string_view secret) {
    if (secret.empty() || std::ranges::count(secrets, secret) > 0) return;
    secrets.emplace_back(secret);
    std::ranges::stable_sort(secrets, std::greater(), &std::string::size);
}
