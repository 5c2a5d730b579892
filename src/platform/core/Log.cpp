#include "platform/core/Log.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "platform/core/Secrets.h"
#include "platform/core/Strings.h"

void Log::Write(LogLevel level, const std::string& message) {
    static constexpr std::array Prefixes{"", "warning: ", "error: ", "exception: "};
    const std::string shown = Strings::EscapeControls(Secrets::Mask(message));
    std::fprintf(stderr, "%s%s\n", Prefixes[static_cast<size_t>(level)], shown.c_str());

    // A listener that logs must not be told of its own lines.
    static bool telling = false;
    if (std::exchange(telling, true)) return;
    Written.Raise(level, shown);
    telling = false;
}

std::string Log::Outside(std::string_view text) {
    // Masked first, so that the cut cannot leave a piece of a secret that is no longer known as one.
    const std::string masked = Secrets::Mask(std::string(text));
    const std::string_view kept = Strings::FirstCharacters(masked, LongestOutsideText);
    if (kept.size() == masked.size()) return masked;
    const auto leftOut = std::ranges::count_if(std::string_view(masked).substr(kept.size()),
                                               [](char byte) { return (byte & 0xc0) != 0x80; });
    return fmt::format("{}… ({} characters left out)", kept, Strings::Grouped(leftOut));
}
