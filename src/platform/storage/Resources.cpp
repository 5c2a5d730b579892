/*
 * Finds shipped resources on disk and reads them. Each lookup tries the hand-written file, which
 * Redirect can move elsewhere, and then the baked one. Reading goes through Locate, so a
 * redirection applies to it at once.
 */
#include "platform/storage/Resources.h"

#include <fstream>
#include <map>
#include <sstream>

#include <fmt/format.h>

namespace {

namespace fs = std::filesystem;

// Keys end in a slash, so "JSON/Level" does not catch "JSON/LevelData/1.json". The first match in
// key order wins: "a/" comes before "a/b/".
std::map<std::string, fs::path> redirections;

const fs::path& ShareFolder() {
    // Two levels up from the executable: "/opt/game/bin/run" gives "/opt/game/share/marigold-run".
    // Worked out once, at the first use.
    static const fs::path folder =
        fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/marigold-run";
    return folder;
}

}  // namespace

fs::path Resources::SourcePath(const std::string& path) {
    for (const auto& [prefix, place] : redirections) {
        if (path.starts_with(prefix)) return place / path.substr(prefix.size());
    }
    return ShareFolder() / "resources" / path;
}

fs::path Resources::BakedPath(const std::string& path) {
    return ShareFolder() / "baked" / path;
}

std::optional<fs::path> Resources::Locate(const std::string& path) {
    for (const fs::path& file : {SourcePath(path), BakedPath(path)}) {
        if (std::error_code ignored; fs::is_regular_file(file, ignored)) return file;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::Read(const std::string& path) {
    const auto file = Locate(path);
    if (!file) return std::nullopt;
    const std::ifstream stream(*file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream content;
    // An empty file gives an empty text, not none.
    content << stream.rdbuf();
    return std::move(content).str();
}

Json Resources::ReadJson(const std::string& path) {
    const auto text = Read(path);
    // Thrown outside the try block, so the path is not put in front twice.
    if (!text) throw JsonError(fmt::format("{}: the file is missing", path));
    try {
        return Json::Parse(*text);
    } catch (const JsonError& error) {
        throw JsonError(fmt::format("{}: {}", path, error.what()));
    }
}

void Resources::Redirect(const std::string& folder, const fs::path& place) {
    redirections[folder + "/"] = place;
}
