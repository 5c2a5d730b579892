#pragma once

#include <string>

enum class LogType { Error, Assert, Warning, Log, Exception };

/// One line of the log, as the Logs window keeps it.
struct TSLog {
    LogType LType = LogType::Log;
    std::string Message;
};
