#pragma once

#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/DateTime.h"

/// The player's data folder and safe access to files. Nothing here throws: a failure is logged and returned.
class Files {
public:
    static const std::filesystem::path& DataFolder();
    static void SetDataFolder(const std::filesystem::path& folder);

    static bool Exists(const std::filesystem::path& file);
    /// In UTC; the time of the last change where the file system keeps no other. None when the file is missing.
    static std::optional<DateTime> CreationTime(const std::filesystem::path& file);
    /// None when the file is missing or unreadable. Anything but a regular file, such as a FIFO, is refused unopened
    /// and counts as unreadable; so it does for Write and Append. So does a file longer than `longest` bytes, told from
    /// the open file before anything is read.
    static std::optional<std::string> Read(const std::filesystem::path& file,
                                           size_t longest = std::numeric_limits<size_t>::max());
    /// Makes the folders, writes into a new file beside it (never through a link left there), syncs and renames, so a
    /// failure leaves the old file whole.
    static bool Write(const std::filesystem::path& file, std::string_view content);
    /// The same, for a thread other than the frame's, which must not log: none when it is written, otherwise the line
    /// that Write would log.
    static std::optional<std::string> WriteAway(const std::filesystem::path& file, std::string_view content);
    /// Makes the folders; never writes through a link left in the file's place.
    static bool Append(const std::filesystem::path& file, std::string_view content);
    /// True also when there was no such file.
    static bool Delete(const std::filesystem::path& file);
    /// Moves a damaged file out of the way, to "<name>.damaged-<n>" with the first number that is free.
    static bool SetAside(const std::filesystem::path& file);
};
