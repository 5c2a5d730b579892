/*
 * Reads and writes the two track documents as a pair, at the paths that Resources gives. Each call
 * asks for the paths again.
 */
#include "editor/documents/TrackFiles.h"

#include "platform/storage/Files.h"
#include "platform/storage/Resources.h"

namespace {

std::filesystem::path TilesFile() {
    return Resources::SourcePath("JSON/LevelData/ServerData_Tiles.json");
}

std::filesystem::path SegmentsFile() {
    return Resources::SourcePath("JSON/LevelData/ServerData_Segments.json");
}

}  // namespace

bool TrackFiles::AnyExists() {
    return Files::Exists(TilesFile()) || Files::Exists(SegmentsFile());
}

std::optional<TrackTexts> TrackFiles::Read() {
    const auto tiles = Files::Read(TilesFile()), segments = Files::Read(SegmentsFile());
    if (!tiles || !segments) return std::nullopt;
    return TrackTexts{*tiles, *segments};
}

bool TrackFiles::Write(const TrackTexts& texts) {
    // Kept in memory, to be put back if the tiles cannot be written after the segments.
    const auto oldSegments = Files::Read(SegmentsFile());
    if (!Files::Write(SegmentsFile(), texts.segments)) return false;
    if (Files::Write(TilesFile(), texts.tiles)) return true;
    // Where no earlier segments could be read, the new file is deleted instead.
    oldSegments ? Files::Write(SegmentsFile(), *oldSegments) : Files::Delete(SegmentsFile());
    return false;
}
