#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Json.h"

/// The installation's settings, from the optional "settings.json" in the data folder; docs/settings.md lists them.
/// A value of the wrong type is logged, once, and reads as the default.
class Settings {
public:
    /// Throws an error that names the file and the fault when it is not a flat JSON object.
    static void Load();

    static bool GetBool(std::string_view key, bool absent = false);
    static int GetInt(std::string_view key, int absent = 0);
    static std::string GetString(std::string_view key, std::string_view absent = "");
    /// The address of `path` on the host that this setting names, such as "https://example.org" (a bare name means
    /// https). None when the host is not set.
    static std::optional<std::string> Url(std::string_view hostKey, std::string_view path = "");

    /// For this process only; the file is never written.
    static void Set(std::string_view key, Json value);
};
