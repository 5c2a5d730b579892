#pragma once

#include <string>

#include "platform/core/Log.h"

/// The library's own log: warnings and errors reach the engine's, plain lines and assertions are dropped. A message
/// is a format only when arguments follow it.
class EditorDebug {
public:
    static void Log(const auto& /*message*/, const auto&... /*args*/) {}
    static void LogAssertion(const auto& /*message*/, const auto&... /*args*/) {}
    static void LogWarning(const auto& message, const auto&... args) {
        ::Log::Write(LogLevel::Warning, Format(message, args...));
    }
    static void LogError(const auto& message, const auto&... args) {
        ::Log::Write(LogLevel::Error, Format(message, args...));
    }

private:
    static std::string Format(const auto& message, const auto&... args) {
        if constexpr (sizeof...(args) == 0) {
            return ::Log::Format("{}", message);
        } else {
            return ::Log::Format(message, args...);
        }
    }
};
