#pragma once

#include <map>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

/// Texts by exact path that stand in for files, for the life of the process. Nothing reaches the disk.
class QLFile {
public:
    static void WriteAllText(const std::string& path, std::string contents) {
        m_FakeFileIO[path] = std::move(contents);
    }
    static bool Exists(const std::string& path) { return m_FakeFileIO.contains(path); }
    /// Throws when nothing was written under this path.
    static std::string ReadAllText(const std::string& path) {
        if (!Exists(path)) throw std::out_of_range(fmt::format("QLFile: \"{}\" was not found", path));
        return m_FakeFileIO[path];
    }

private:
    static inline std::map<std::string, std::string> m_FakeFileIO;
};
