/*
 * Turns the two track texts into records and back. Reading parses a text, checks its list against
 * the game's bounds, and hands each entry to a callback that builds, checks and stores the record.
 * Errors on the way leave as a JsonError with the place put in front, and the half-filled result
 * is lost with them. Writing puts the records out in the order in which they are held.
 */
#include "editor/documents/TrackDocuments.h"

#include "editor/documents/Losses.h"
#include "world/documents/TrackDocument.h"

namespace {

// Calls `read` for each entry of the list, and keeps in `place` where it is. An error in a tile
// called "Bridge" comes out as "Bridge" in the tiles document, followed by the cause.
template <class Read>
void ForEachEntry(std::string_view text, std::string_view list, Read read) {
    std::string place = fmt::format("the {} document", Strings::ToLower(list));
    try {
        const Json document = Json::Parse(text);
        if (!document[list].IsArray()) throw JsonError(fmt::format("it has no list \"{}\"", list));
        // The game's own bounds, so that the editor holds nothing that the game would skip.
        if (const size_t entries = document[list].Size(); entries > TrackDocument::MostEntries) {
            throw JsonError(fmt::format("it has {} entries, and the game reads no more than {}", entries,
                                        TrackDocument::MostEntries));
        }
        for (const Json& entry : document[list].Items()) {
            if (!entry.IsObject()) throw JsonError(fmt::format("{} is no entry", entry.Dump()));
            // The catch below reads `place`, so it is put back only after `read` returns: a throw
            // leaves the entry's name in it.
            const std::string outer = std::exchange(place, fmt::format("{} in {}", entry["Name"].Dump(), place));
            read(entry);
            place = outer;
        }
    } catch (const JsonError& error) {
        throw JsonError(fmt::format("{}: {}", place, error.what()));
    }
}

}  // namespace

TrackDocuments TrackDocuments::Read(const TrackTexts& texts) {
    TrackDocuments documents;
    ForEachEntry(texts.tiles, "Tiles", [&](const Json& entry) {
        const auto tile = TSTileData::CreateFromJSONNode(entry);
        // Comes before the check for duplicates, so a second tile of a name still fails the whole
        // read if its lists are too long.
        if (const auto fault = tile->ListBeyondTheGame()) throw JsonError(*fault);
        if (std::ranges::count(documents.tiles, tile->Name, &TSTileData::Name) > 0) {
            // Leaves the callback only: the first tile of the name stays, and reading goes on with
            // the next entry.
            return Losses::Warn("Tile", tile->Name, "a second tile of this name");
        }
        Losses::WarnOfTile(entry, *tile);
        documents.tiles.push_back(tile);
    });
    ForEachEntry(texts.segments, "Segments", [&](const Json& entry) {
        Losses::WarnOfSegment(entry);
        SegmentEntry segment = SegmentEntry::Read(entry);
        // A segment with exactly the limit passes.
        if (segment.tiles.size() > TrackEntry::MostItems) {
            throw JsonError(fmt::format(R"("Tiles" has {} items, and the game skips a segment with more than {})",
                                        segment.tiles.size(), TrackEntry::MostItems));
        }
        documents.segments.push_back(std::move(segment));
    });
    return documents;
}

TrackTexts TrackDocuments::Write() const {
    return {
        EntryWriter().Value("Version", 1).List("Tiles", tiles, &TSTileData::ConstructJSONString).Text(),
        EntryWriter()
            .Value("Version", 1)
            .Value("Level", "default")
            .List("Segments", segments, &SegmentEntry::Write)
            .Text(),
    };
}
