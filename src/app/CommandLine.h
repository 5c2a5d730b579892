#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/device/Engine.h"

namespace CLI {
class App;
}

/// The flags that the game and its tools share.
struct CommandLine {
    EngineOptions engine;
    bool editor = false;
    /// Empty for the shipped track.
    std::filesystem::path tracks;

    /// Exits with a message for a wrong flag, and after --help or --version. `addFlags` declares a tool's own.
    static CommandLine Parse(int argc, char** argv, const std::string& description,
                             const std::function<void(CLI::App&)>& addFlags = {});
};
