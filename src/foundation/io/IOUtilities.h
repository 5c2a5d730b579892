#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/debug/FileLogger.h"

class Texture;

using Bytes = std::vector<std::uint8_t>;

/// Reads, writes and deletes files. A missing file is logged and answered with false; a write or a deletion that the
/// file system refuses throws.
namespace IOUtilities {

using Path = std::filesystem::path;

/// Ascii writes a question mark for every other character.
enum class Encoding { Ascii, Utf8 };

constexpr const char* backString = "../";

bool DoesFileExist(const Path& path);
bool DoesDirectoryExist(const Path& path);
/// `extensions` are compared exactly, each with its dot.
bool GetFirstFileWithExtensions(const Path& folder, Path& correct, const std::vector<std::string>& extensions);
Path GoBackAFolder(const Path& path, int times = 1);

bool GetDataAtPath(const Path& path, Bytes& data);
bool GetDataAtPath(const Path& path, std::string& data);
/// None when the file is no PNG or JPEG picture.
std::shared_ptr<const Texture> GetTextureAtPath(const Path& path);

/// Without `overwrite`, an existing file stays and the data goes under a copy's name.
bool CreateDataAtPath(const Path& path, const Bytes& data, bool overwrite);
bool CreateDataAtPath(const Path& path, std::string_view text, bool overwrite, Encoding encoding = Encoding::Ascii);
/// Turns the path of an existing "a.txt" into the first free "a - Copy (n).txt".
bool GenerateOverwritePath(Path& path);

/// Without `create`, a missing file is a failure. Appends to one path never mix, whichever threads make them.
bool AppendToFileAtPath(const Path& path, const Bytes& data, bool create);
bool AppendToFileAtPath(const Path& path, std::string_view text, bool create, Encoding encoding = Encoding::Ascii);
/// Appends a line such as "(WARNING) 2026-01-10 12:00:00 +01:00 - text".
bool AppendToLog(FileLogger::FileLoggerClassification classification, const Path& path, std::string_view data,
                 bool create);

bool DeleteDataAtPath(const Path& path);
/// The folder must be empty.
bool DeleteDirectoryAtPath(const Path& folder);
/// Age counts from a file's creation. True only when it was deleted.
bool DeleteDataOlderThanTimeSpan(const Path& path, TimeSpan age);
void DeleteDirectoryDataOlderThanTimeSpan(const Path& folder, TimeSpan age, bool deleteDirectories);

}  // namespace IOUtilities
