#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Json.h"

/// Tuning values that can change without a new build: the defaults, overlaid by the host's values or, with no host, by
/// "remote-config.json" in the data folder. An unknown key reads as zero, false or empty.
class RemoteConfig {
public:
    /// In bytes, for the host's reply and for the two files that stand in for it.
    static constexpr size_t LongestReply = 256 << 10;

    /// From an object of keys and values.
    static void SetDefaults(const Json& defaults);
    /// Calls back on a later frame, whether or not the fetch succeeded.
    static void FetchAndActivate(std::function<void(bool succeeded)> done);
    /// Lays an object of values over the defaults, in place of those activated before. Where a number is asked for,
    /// a value that is none gives way to the default.
    static void Activate(const Json& values);

    static int GetInt(std::string_view key);
    static float GetFloat(std::string_view key);
    /// The default alone, whatever has been activated over it.
    static float GetDefaultFloat(std::string_view key);
    static bool GetBool(std::string_view key);
    static std::string GetString(std::string_view key);
};
