#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "platform/core/Signal.h"

enum class LogLevel { Info, Warning, Error, Exception };

/// The engine's log. Lines go to standard error and to whoever listens, as they will be shown: each stays one line,
/// with its control characters escaped ("\n", "\x1b", "\u202e"), and no secret (see Secrets) appears in it.
class Log {
public:
    /// Raised for every line, as it is shown.
    static inline Signal<LogLevel, const std::string&> Written;

    static void Write(LogLevel level, const std::string& message);

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }
};
