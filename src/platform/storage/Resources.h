#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/Json.h"

/// The content that ships with the game, written or baked, by paths such as "ui/MainMenu.json".
class Resources {
public:
    /// Where the resource lies; none when it does not exist.
    static std::optional<std::filesystem::path> Locate(const std::string& path);
    static bool Exists(const std::string& path) { return Locate(path).has_value(); }
    static std::optional<std::string> Read(const std::string& path);
    /// Throws an error that names the file when it is missing or malformed.
    static Json ReadJson(const std::string& path);

    /// Has the resources below `folder` (such as "JSON/LevelData") come from another place on disk.
    static void Redirect(const std::string& folder, const std::filesystem::path& place);
    /// Where a hand-written resource is or would be on disk, for tools that save one.
    static std::filesystem::path SourcePath(const std::string& path);
    static std::filesystem::path BakedPath(const std::string& path);
};
