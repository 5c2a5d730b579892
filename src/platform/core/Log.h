#pragma once

#include <string>

#include <fmt/format.h>

#include "platform/core/Signal.h"

enum class LogLevel { Info, Warning, Error, Exception };

/// The engine's log. Lines go to standard error and to whoever listens.
class Log {
public:
    /// Raised for every line.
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
