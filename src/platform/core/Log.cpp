#include "platform/core/Log.h"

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
