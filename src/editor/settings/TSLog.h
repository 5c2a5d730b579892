#pragma once

#include <string>

#include "editor/settings/TSSettings.h"

enum class LogType { Error, Assert, Warning, Log, Exception };

/// One line of the log, as the Logs window keeps it.
struct TSLog {
    LogType LType = LogType::Log;
    std::string Message;

    Colour TextColour() const {
        if (LType == LogType::Error || LType == LogType::Exception) return TSSettings::ErrorColor;
        return LType == LogType::Warning ? Colour::Yellow : Colour::White;
    }
};
