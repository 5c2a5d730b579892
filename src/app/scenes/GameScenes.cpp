#include "app/scenes/GameScenes.h"

#include <unistd.h>

#include "app/CommandLine.h"
#include "platform/core/Log.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Files.h"
#include "platform/storage/Resources.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* TrackFolder = "JSON/LevelData";
constexpr std::array TrackDocuments{"ServerData_Tiles.json", "ServerData_Segments.json"};

/// Where the editor keeps the track when none is named: the shipped one where it can be changed, as in a source
/// tree, or else the player's own copy in the data folder, made from the shipped one when it is missing. Empty for
/// the shipped track.
fs::path EditorTracks(const fs::path& dataFolder) {
    const fs::path shipped = Resources::SourcePath(TrackFolder);
    if (access(shipped.c_str(), W_OK) == 0) return {};
    fs::path copy = dataFolder / "tracks";
    for (const char* document : TrackDocuments) {
        if (Files::Exists(copy / document)) continue;
        const auto text = Files::Read(shipped / document);
        if (!text || !Files::Write(copy / document, *text)) {
            Log::Error("The shipped track cannot be changed, nor copied to {}: the editor will not save",
                       copy.string());
            return {};
        }
    }
    Log::Info("The shipped track cannot be changed, so the editor keeps its own in {}", copy.string());
    return copy;
}

}  // namespace

void GameScenes::Launch(const CommandLine& line) {
    const fs::path tracks = line.tracks.empty() && line.editor ? EditorTracks(line.engine.dataFolder) : line.tracks;
    if (!tracks.empty()) Resources::Redirect(TrackFolder, tracks);
    RegisterLoader();
    RegisterMain();
    RegisterEditor();
    Scenes::Load(line.editor ? "editor" : "preloader");
}
