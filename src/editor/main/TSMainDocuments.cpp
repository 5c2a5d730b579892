/*
 * Turns the editor's tiles and segments into the two track documents and back. Save gathers a
 * TrackDocuments, writes it as text and sends that to the tracks folder or to files in memory.
 * Load reads such a pair and passes it to AddDocuments, which the single entries of ParseTile and
 * ParseSegment also go through, so known names and a full track are treated alike. A load from the
 * tracks folder that is not whole leaves m_FilesFailedToLoad set, and SaveToFiles then refuses to
 * replace files that exist.
 */
#include "editor/documents/Losses.h"
#include "editor/documents/TrackFiles.h"
#include "editor/main/TSMain.h"
#include "editor/store/TSDataStore.h"
#include "foundation/text/QLFile.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "world/PlayTest.h"

namespace {

std::optional<TrackTexts> ReadFromMemory(const std::string& base) {
    const std::string tiles = base + "_Tiles.json", segments = base + "_Segments.json";
    if (!QLFile::Exists(tiles) || !QLFile::Exists(segments)) return std::nullopt;
    return TrackTexts{QLFile::ReadAllText(tiles), QLFile::ReadAllText(segments)};
}

// Documents and UploadChanges share this rule, so in a play test a segment that is not ticked goes
// neither into the text nor to the level store.
bool IsWritten(const TSSegmentInstance& segment) {
    return !PlayTest::IsInTestingMode || segment.ShouldTest();
}

TSLog Complain(std::string message) {
    Log::Error("{}", message);
    return {LogType::Error, std::move(message)};
}

}  // namespace

// The list of tiles is copied but not the tiles: the documents point to the same TSTileData as the
// editor, so a later edit shows in both.
TrackDocuments TSMain::Documents() const {
    TrackDocuments documents{.tiles = m_MasterTiles};
    for (const auto& segment : m_MasterSegments) {
        if (IsWritten(*segment)) documents.segments.push_back(segment->Entry());
    }
    return documents;
}

void TSMain::Save(const std::string& base, bool saveOnline) {
    Log::Info("Save");
    const TrackDocuments documents = Documents();
    if (PlayTest::IsInTestingMode) {
        for (const SegmentEntry& segment : documents.segments) Log::Info("Segment String = {}", segment.Write());
    }
    if (saveOnline) UploadChanges();

    const TrackTexts texts = documents.Write();
    if (base == LevelDataFileName) return SaveToFiles(texts);
    QLFile::WriteAllText(base + "_segments.json", texts.segments);
    QLFile::WriteAllText(base + "_tiles.json", texts.tiles);
}

void TSMain::SaveForStandaloneBuild() {
    if (Instance) Instance->Save(LevelDataFileName);
}

void TSMain::SaveToFiles(const TrackTexts& texts) {
    // Without any file there is nothing to lose, so a failed load blocks saving only while a
    // document still exists. Moving the files away is enough to save again, and that success
    // clears the flag.
    if (m_FilesFailedToLoad && TrackFiles::AnyExists()) {
        m_Notice =
            Complain("Not saved: the track documents failed to load. Mend them and press Load, or move them away.");
    } else if (!TrackFiles::Write(texts)) {
        m_Notice = Complain("Not saved: the track documents could not be written.");
    } else {
        m_FilesFailedToLoad = false;
        const DateTime now = Clock::Now();
        m_Notice = {LogType::Log, fmt::format("Saved at {:02}:{:02}:{:02}", now.Hour(), now.Minute(), now.Second())};
    }
}

void TSMain::UploadChanges() {
    for (const auto& segment : m_MasterSegments) {
        // IsWritten is asked first, so a segment left out of a play test keeps its dirty flag for
        // a later upload. The exchange reads and clears the flag in one step, so an unchanged
        // segment is not sent again.
        if (!IsWritten(*segment) || !std::exchange(segment->IsDirty, false)) continue;
        Log::Info("SAVE ONLINE ");
        TSDataStore::Instance().Add(segment->Name(), segment->ConstructJSONString(), false);
    }
    for (const auto& tile : m_MasterTiles) {
        if (std::exchange(tile->IsDirty, false))
            TSDataStore::Instance().Add(tile->Name, tile->ConstructJSONString(), true);
    }
}

void TSMain::Load() {
    Log::Info("Load");
    TSDataStore::Instance().Load();
    Load(LevelDataFileName);
}

void TSMain::Load(const std::string& base) {
    const bool isFromFiles = base == LevelDataFileName;
    // Assumed failed until proven whole: missing files, a thrown error and refused names all leave
    // the flag set on their way out.
    if (isFromFiles) m_FilesFailedToLoad = true;
    const auto texts = isFromFiles ? TrackFiles::Read() : ReadFromMemory(base);
    if (!texts) {
        m_Notice = {LogType::Warning, "Tile/Segment file doesn't exist"};
        return Log::Warning("{}", m_Notice.Message);
    }

    int warnings = 0;
    // The handler refers to the local count, so it must be disconnected before this method ends;
    // the catch below lets a failed read get there too.
    Log::Written.Connect(this, [&](LogLevel level, const std::string&) { warnings += level == LogLevel::Warning; });
    try {
        // Save would drop from the files what did not fit, so it is refused as for files that failed.
        const bool isWhole = AddDocuments(TrackDocuments::Read(*texts));
        if (isFromFiles && isWhole) m_FilesFailedToLoad = false;
        m_Notice = {LogType::Log,
                    fmt::format("{} tiles and {} segments loaded", m_MasterTiles.size(), m_MasterSegments.size())};
        if (warnings > 0) m_Notice = {LogType::Warning, fmt::format("{}, with warnings: see Logs", m_Notice.Message)};
    } catch (const std::exception& error) {
        m_Notice = Complain(fmt::format("Error Loading [{}]: {}", base, error.what()));
    }
    Log::Written.Disconnect(this);
}

bool TSMain::AddDocuments(const TrackDocuments& documents) {
    bool isWhole = true;
    // Tiles go first because AddSegment finds them by name. When they run out of room the segments
    // are still added, and their uses of a refused tile are dropped with a warning.
    for (const auto& tile : documents.tiles) {
        if (GetTileByName(tile->Name)) continue;
        if (!(isWhole = HasRoom(m_MasterTiles.size(), "tiles"))) break;
        m_MasterTiles.push_back(tile);
    }
    // The game takes two segments of one name from a document, so only names known beforehand are skipped.
    std::vector<SegmentEntry> segments = documents.segments;
    std::erase_if(segments, [this](const SegmentEntry& entry) { return GetSegmentByName(entry.values.name); });
    for (const SegmentEntry& entry : segments) {
        if (!HasRoom(m_MasterSegments.size(), "segments")) return false;
        AddSegment(entry);
    }
    return isWhole;
}

void TSMain::AddSegment(const SegmentEntry& entry) {
    if (entry.values.shouldTest) Log::Info("Should test: {}", entry.values.name);
    TSSegmentInstance& segment = *m_MasterSegments.emplace_back(std::make_shared<TSSegmentInstance>(entry.values));
    for (const std::string& name : entry.tiles) {
        if (const auto tile = GetTileByName(name)) {
            AddNewTileWithDataToSegment(tile, segment);
        } else {
            Losses::Warn("Segment", segment.Name(), fmt::format("the unknown tile {}", Json::Quote(name)));
        }
    }
    // Cleared last, after the tiles are in, so that a segment fresh from a document does not count
    // as a change to upload.
    segment.IsDirty = false;
}

void TSMain::ParseTile(const Json& node) {
    AddDocuments({.tiles = {TSTileData::CreateFromJSONNode(node)}});
}

void TSMain::ParseSegment(const std::string& name, const Json& node) {
    SegmentEntry entry = SegmentEntry::Read(node);
    // The name given by the caller wins over the one in the node; the overload without a name
    // passes an empty one, which keeps the node's.
    if (!name.empty()) entry.values.name = name;
    AddDocuments({.segments = {entry}});
}
