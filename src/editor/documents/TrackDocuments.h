#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "editor/records/SegmentEntry.h"
#include "editor/records/TSTileData.h"

/// The texts of the two track documents.
struct TrackTexts {
    std::string tiles, segments;
};

/// The content of the two track documents, with nothing of the editor's screen.
struct TrackDocuments {
    std::vector<std::shared_ptr<TSTileData>> tiles;
    std::vector<SegmentEntry> segments;

    /// All or nothing: throws a JsonError that names the document and the entry at fault, among them one that the
    /// game would skip for a list longer than it takes. Whatever the game reads and the records cannot hold is logged
    /// as a warning.
    static TrackDocuments Read(const TrackTexts& texts);
    TrackTexts Write() const;
};
