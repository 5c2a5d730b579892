#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "platform/core/Signal.h"

enum class LogLevel { Info, Warning, Error, Exception };

/// The engine's log. Lines go to standard error and to whoever listens, as they will be shown: each stays one line,
/// with its control characters escaped ("\n", "\x1b"), and no registered secret appears in it.
class Log {
public:
    /// Raised for every line, as it is shown.
    static inline Signal<LogLevel, const std::string&> Written;

    static void Write(LogLevel level, const std::string& message);
    /// From now on this text, such as an access token, is written as "***" wherever a line holds it. An empty one
    /// is ignored.
    static void AddSecret(std::string_view secret);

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
