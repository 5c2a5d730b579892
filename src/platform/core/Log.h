#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

#include "platform/core/Signal.h"

enum class LogLevel { Info, Warning, Error, Exception };

/// The engine's log. Lines go to standard error and to whoever listens, as they will be shown: each stays one line,
/// with its control characters and any byte that is no UTF-8 escaped ("\n", "\x1b", "\u202e", "\x9b"), and no secret
/// (see Secrets) appears in it.
class Log {
public:
    /// A text that fills a line's format may come from outside, and may be very long: past this many characters the
    /// rest is left out, and the line says how much.
    static constexpr size_t LongestOutsideText = 2000;

    /// Raised for every line, as it is shown.
    static inline Signal<LogLevel, const std::string&> Written;

    static void Write(LogLevel level, const std::string& message);

    /// The format filled with the arguments as the log shows them: each text among them is masked and then cut at
    /// LongestOutsideText characters. The format is the program's own, and is kept whole.
    template <class... Args>
    static std::string Format(fmt::string_view format, const Args&... args) {
        return FormatShown(format, Shown(args)...);
    }

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, Format(format, args...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, Format(format, args...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, Format(format, args...));
    }

private:
    static std::string Outside(std::string_view text);

    template <class Arg>
    static decltype(auto) Shown(const Arg& arg) {
        if constexpr (std::is_convertible_v<const Arg&, std::string_view>) {
            return Outside(arg);
        } else {
            return (arg);
        }
    }
    template <class... Args>
    static std::string FormatShown(fmt::string_view format, const Args&... args) {
        return fmt::vformat(format, fmt::make_format_args(args...));
    }
};
