#pragma once

#include <filesystem>
#include <string>

#include "foundation/debug/EditorDebug.h"
#include "platform/core/DateTime.h"

/// A logger whose file output is switched off: errors and warnings go to the engine's log, and the rest nowhere.
/// Every form answers true.
class FileLogger {
public:
    enum class FileLoggerClassification { LOG, WARNING, ERROR };

    static bool LogErrorToFile(const auto& data, const auto&... args) {
        EditorDebug::LogError(data, args...);
        return true;
    }
    static bool LogWarningToFile(const auto& data, const auto&... args) {
        EditorDebug::LogWarning(data, args...);
        return true;
    }
    /// Takes a message and its arguments, with or without a classification and a path before them.
    static bool LogToFile(const auto&... /*line*/) { return true; }

    static DateTime ApplicationStartTime();
    /// "2024-Mar-03 14-05-09"; the same for the whole process.
    static const std::string& LogDate();
    static std::string LogFileName() { return fmt::format("Log {0}.txt", LogDate()); }
    static std::filesystem::path LogDirectory();
    static std::filesystem::path LogPath() { return LogDirectory() / LogFileName(); }
    static void ClearOldLogs();
};
