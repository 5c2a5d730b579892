/*
 * Wraps the file system for reading, writing, appending, logging and timed clean-up. The overloads
 * for bytes and AppendToLog go through the text overloads, which encode first and then write.
 * Expected failures pass through Fail, which logs and gives false, while refused writes pass
 * through ThrowUnless. The only state kept between calls is a table with one lock per path, which
 * appends hold while they write.
 */
#include "foundation/io/IOUtilities.h"

#include <map>
#include <mutex>

#include "platform/core/Clock.h"
#include "platform/core/EnumNames.h"
#include "platform/render/Texture.h"
#include "platform/storage/Files.h"

namespace IOUtilities {
namespace {

namespace fs = std::filesystem;

// The view borrows the bytes, so they must outlive it.
std::string_view AsText(const Bytes& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::string Encode(std::string_view text, Encoding encoding) {
    if (encoding == Encoding::Utf8) return std::string(text);
    std::string ascii;
    for (const unsigned char byte : text) {
        // Skipping continuation bytes makes one question mark per character, not per byte: "é" is
        // 0xc3 0xa9 and gives a single '?'.
        const bool continuesCharacter = (byte & 0xc0) == 0x80;
        if (!continuesCharacter) ascii += byte < 0x80 ? static_cast<char>(byte) : '?';
    }
    return ascii;
}

// The result is always false, so a caller can log and return in one expression.
bool Fail(std::string_view operation, const Path& path, LogLevel level = LogLevel::Error) {
    Log::Write(level, fmt::format("FAILED - {}: {}", operation, path.string()));
    return false;
}

void ThrowUnless(bool written, const Path& path) {
    if (!written) throw std::runtime_error(fmt::format("Could not write {}", path.string()));
}

// The table's own lock covers only the lookup. The reference stays valid after it is released,
// because a std::map does not move its entries and none is ever removed.
std::mutex& LockOf(const Path& path) {
    static std::mutex tableLock;
    static std::map<Path, std::mutex> writesOpen;
    const std::lock_guard lock(tableLock);
    return writesOpen[path];
}

bool IsOlderThan(const Path& path, TimeSpan age) {
    const auto created = Files::CreationTime(path);
    // A file whose creation time cannot be read never counts as old, so the clean-up leaves it
    // alone.
    return created && *created + age < Clock::UtcNow();
}

}  // namespace

bool DoesFileExist(const Path& path) {
    return Files::Exists(path) && !fs::is_directory(path);
}

bool DoesDirectoryExist(const Path& path) {
    return Files::Exists(path) && fs::is_directory(path);
}

bool GetFirstFileWithExtensions(const Path& folder, Path& correct, const std::vector<std::string>& extensions) {
    correct.clear();
    // The order of a directory_iterator is unspecified, so with several matches any of them may
    // come first. Without a match `correct` stays empty.
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.is_directory() || std::ranges::count(extensions, entry.path().extension().string()) == 0) continue;
        correct = entry.path();
        return true;
    }
    return false;
}

Path GoBackAFolder(const Path& path, int times) {
    // Made absolute first, so that the steps can climb above a relative path's start. The first
    // step from a file only drops its name: "/a/b/c.txt" gives "/a/b/".
    Path result = fs::absolute(path);
    for (int i = 0; i < times; ++i) result /= backString;
    return result.lexically_normal();
}

bool GetDataAtPath(const Path& path, Bytes& data) {
    const auto content = Files::Read(path);
    // `data` is replaced even on failure, so old content never remains. An empty file is a success
    // with empty data.
    data = content ? Bytes(content->begin(), content->end()) : Bytes();
    return content || Fail("GetDataFromPath", path, LogLevel::Warning);
}

bool GetDataAtPath(const Path& path, std::string& data) {
    const auto content = Files::Read(path);
    data = content.value_or("");
    return content || Fail("GetDataFromPath", path);
}

std::shared_ptr<const Texture> GetTextureAtPath(const Path& path) {
    if (auto pixels = Bitmap::Decode(Files::Read(path).value_or("")))
        return std::make_shared<Texture>(std::move(*pixels));
    Fail("GetTextureFromPath", path, LogLevel::Warning);
    return nullptr;
}

bool CreateDataAtPath(const Path& path, const Bytes& data, bool overwrite) {
    // Utf8 passes the bytes through unchanged; the default Ascii would replace those from 0x80 up.
    return CreateDataAtPath(path, AsText(data), overwrite, Encoding::Utf8);
}

bool CreateDataAtPath(const Path& path, std::string_view text, bool overwrite, Encoding encoding) {
    Path target = path;
    // Works on a copy of the path, so the caller does not learn under which name the data was
    // stored.
    if (!overwrite && !GenerateOverwritePath(target)) {
        Log::Error("FAILED - CreateDataAtPath\nfailed to create an overwrite path");
        return false;
    }
    ThrowUnless(Files::Write(target, Encode(text, encoding)), target);
    return true;
}

bool GenerateOverwritePath(Path& path) {
    // Each name is built from the original one, so the suffixes do not pile up: "a.txt" is
    // followed by "a - Copy (0).txt", then "a - Copy (1).txt". A path that is free already stays
    // as it is.
    const Path taken = path;
    for (int attempt = 0; Files::Exists(path); ++attempt) {
        // Stops before the counter would overflow.
        if (attempt == INT32_MAX) {
            Log::Error("Overflow error on files copied");
            return false;
        }
        path.replace_filename(
            fmt::format("{} - Copy ({}){}", taken.stem().string(), attempt, taken.extension().string()));
    }
    return true;
}

bool AppendToFileAtPath(const Path& path, const Bytes& data, bool create) {
    return AppendToFileAtPath(path, AsText(data), create, Encoding::Utf8);
}

bool AppendToFileAtPath(const Path& path, std::string_view text, bool create, Encoding encoding) {
    if (!create && !DoesFileExist(path)) return Fail("AppendToFileAtPath", path);
    const std::lock_guard lock(LockOf(path));
    ThrowUnless(Files::Append(path, Encode(text, encoding)), path);
    return true;
}

bool AppendToLog(FileLogger::FileLoggerClassification classification, const Path& path, std::string_view data,
                 bool create) {
    const DateTime utc = Clock::UtcNow();
    const DateTime local = Clock::ToLocal(utc);
    // The sign is taken from comparing the two times and not from the hours, which are 0 for a
    // zone half an hour behind. Five and a half hours behind gives "-05:30".
    const TimeSpan zone = local - utc;
    std::string time = local.ToString();
    std::ranges::replace(time, 'T', ' ');
    // The default encoding applies here, so characters beyond ASCII reach the log as question
    // marks.
    return AppendToFileAtPath(
        path,
        fmt::format("({}) {} {}{:02}:{:02} - {}\n", EnumName(classification), time, local < utc ? '-' : '+',
                    std::abs(zone.Hours()), std::abs(zone.Minutes()), data),
        create);
}

bool DeleteDataAtPath(const Path& path) {
    return DoesFileExist(path) ? fs::remove(path) : Fail("DeleteDataAtPath", path);
}

bool DeleteDirectoryAtPath(const Path& folder) {
    return DoesDirectoryExist(folder) ? fs::remove(folder) : Fail("DeleteDataAtPath", folder);
}

bool DeleteDataOlderThanTimeSpan(const Path& path, TimeSpan age) {
    // The checks run from left to right, so a missing or younger file ends the call quietly,
    // without a log entry.
    return DoesFileExist(path) && IsOlderThan(path, age) && fs::remove(path);
}

// Looks only at the folder's direct entries; files inside its subfolders are not visited.
void DeleteDirectoryDataOlderThanTimeSpan(const Path& folder, TimeSpan age, bool deleteDirectories) {
    if (!DoesDirectoryExist(folder)) return;
    // Old folders are collected first and removed after the loop, so none disappears while the
    // iterator is still walking. Each must be empty, as fs::remove throws on one with content.
    std::vector<Path> oldFolders;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (!entry.is_directory()) {
            DeleteDataOlderThanTimeSpan(entry.path(), age);
        } else if (deleteDirectories && IsOlderThan(entry.path(), age)) {
            oldFolders.push_back(entry.path());
        }
    }
    std::ranges::for_each(oldFolders, DeleteDirectoryAtPath);
}

}  // namespace IOUtilities
