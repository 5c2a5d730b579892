/*
 * Keeps the lists of tiles and segments, the workspace that shows some of them, and the entries
 * that arrive from the level store. The master lists own the data, while the workspace holds plain
 * pointers to segments and owns the views of its loose tiles, so a removal clears selection and
 * workspace before the master list lets go. Changes to the workspace set RequiresRefresh, and
 * RefreshWorkspace numbers the places afresh. A store entry passes through Receive, the room check
 * and the game's own reader before it is parsed into the lists.
 */
#include "editor/main/TSMain.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "profile/GameConstants.h"
#include "world/documents/QLSegmentLoader.h"
#include "world/documents/QLTileLoader.h"
#include "world/documents/TrackDocument.h"

namespace {

/// The views that one use of the tile in a segment makes.
size_t ViewsOfUse(const TSTileData& tile) {
    // The 1 is the view of the tile itself. A tile with three coins, one coin set and two
    // obstacles counts 1 + 3 + 1 + 2 = 7; a coin set or curve counts once, however many coins it
    // lays.
    return 1 + tile.CoinData.size() + tile.CoinSetData.size() + tile.CoinCurveData.size() + tile.Powerups.size() +
           tile.Obstacles.size() + tile.Portals.size();
}

/// Segments stand side by side in the workspace, and loose tiles after them.
Vec3 WorkspacePlace(size_t index) {
    // Places are two cells apart: index 0 is the origin and index 3 lies six cell spacings to the
    // right.
    return Axis::Right * (static_cast<float>(index) * 2 * GameConstants::CellSpacing);
}

}  // namespace

std::shared_ptr<TSTileData> TSMain::GetTileByName(std::string_view name) const {
    const auto found = std::ranges::find(m_MasterTiles, name, &TSTileData::Name);
    return found != m_MasterTiles.end() ? *found : nullptr;
}

TSSegmentInstance* TSMain::GetSegmentByName(std::string_view name) const {
    const auto found = std::ranges::find(m_MasterSegments, name, &TSSegmentInstance::Name);
    return found != m_MasterSegments.end() ? found->get() : nullptr;
}

std::string TSMain::NewSegmentName() const {
    return fmt::format("New Segment {}", m_MasterSegments.size());
}

std::string TSMain::NewTileName() const {
    return fmt::format("New Tile {}", m_MasterTiles.size());
}

// Does not check for room itself, so callers ask HasRoom first. The name is set before the save,
// so the documents in memory already hold it.
TSSegmentInstance& TSMain::CreateNewSegment(const std::string& name) {
    TSSegmentInstance& segment = *m_MasterSegments.emplace_back(std::make_shared<TSSegmentInstance>());
    segment.SetName(name);
    Save(TempFileName);
    return segment;
}

std::unique_ptr<TSTileInstance> TSMain::CreateNewTile(const std::string& name) {
    const auto tile = m_MasterTiles.emplace_back(std::make_shared<TSTileData>());
    tile->Name = name;
    Save(TempFileName);
    return std::make_unique<TSTileInstance>(tile);
}

void TSMain::CreateNewSegmentInWorkspace(const std::string& name) {
    if (HasRoom(m_MasterSegments.size(), "segments")) AddToWorkspace(CreateNewSegment(name));
}

void TSMain::CreateNewTileInWorkspace(const std::string& name) {
    if (HasRoom(m_MasterTiles.size(), "tiles")) AddToWorkspace(CreateNewTile(name));
}

void TSMain::CreateNewTileInSegment(TSSegmentInstance& segment, const std::string& name) {
    // Before the tile is made, which would be left over.
    if (!HasRoom(m_MasterTiles.size(), "tiles") || !segment.HasRoomForTile()) return;
    segment.AddTileToSegment(CreateNewTile(name));
    segment._Expanded = true;
}

void TSMain::AddToSegment(const std::shared_ptr<TSTileData>& tile) {
    const auto selection = Selection();
    // The cast gives null when the one selected view is a tile, so that case ends like an empty or
    // a multiple selection.
    auto* segment = selection.size() == 1 ? dynamic_cast<TSSegmentInstance*>(selection.front()) : nullptr;
    if (segment) AddNewTileWithDataToSegment(tile, *segment);
}

void TSMain::AddNewTileWithDataToSegment(const std::shared_ptr<TSTileData>& tile, TSSegmentInstance& segment) {
    segment.AddTileToSegment(std::make_unique<TSTileInstance>(tile));
}

void TSMain::DeleteSegment(TSSegmentInstance* segment) {
    if (!segment) return;
    // Must come before the erase: the workspace holds a plain pointer, which would dangle once the
    // master list drops what may be the last owner.
    RemoveFromWorkspace(*segment);
    std::erase_if(m_MasterSegments, [segment](const auto& held) { return held.get() == segment; });
}

// Taken by value so the tile outlives the removals, even when the caller passes the very pointer
// held in the master list.
void TSMain::DeleteTile(std::shared_ptr<TSTileData> tile) {
    if (!tile) return;
    // Runs backwards because RemoveFromWorkspace erases entry i, which shifts only the entries
    // already visited.
    for (size_t i = m_WorkspaceTiles.size(); i-- > 0;) {
        if (m_WorkspaceTiles[i]->data == tile) RemoveFromWorkspace(*m_WorkspaceTiles[i]);
    }
    for (const auto& segment : m_MasterSegments) segment->RemoveUsesOf(*tile);
    std::erase(m_MasterTiles, tile);
}

bool TSMain::AreTilesWithinTheGame() const {
    return std::ranges::all_of(m_MasterTiles, [](const auto& tile) { return tile->IsWithinTheGame(); });
}

// Workspace

void TSMain::AddToWorkspace(TSSegmentInstance& segment) {
    RequiresRefresh = true;
    if (std::ranges::count(m_WorkspaceSegments, &segment) > 0) {
        return Log::Info("Workspace already contains this segment: {}", segment.Name());
    }
    // The index counts segments only, so with one segment and one loose tile shown, a new segment
    // gets index 1, where the tile stands. RefreshWorkspace then moves the tile on to index 2.
    segment._AddToScene(nullptr, WorkspacePlace(m_WorkspaceSegments.size()));
    m_WorkspaceSegments.push_back(&segment);
    SetSelectedHeirarchyObject(segment);
}

void TSMain::AddToWorkspace(std::unique_ptr<TSTileInstance> tile) {
    RequiresRefresh = true;
    tile->CurrentParent = nullptr;
    tile->_AddToScene(nullptr, WorkspacePlace(m_WorkspaceSegments.size() + m_WorkspaceTiles.size()));
    SetSelectedHeirarchyObject(*m_WorkspaceTiles.emplace_back(std::move(tile)));
}

void TSMain::RemoveFromWorkspace(TSSegmentInstance& segment) {
    RequiresRefresh = true;
    UnselectWithin(segment);
    // A segment that is not in the workspace was never put in the scene by it, so only a
    // successful erase takes it out. The segment itself lives on in the master list.
    if (std::erase(m_WorkspaceSegments, &segment) > 0) segment._RemoveFromScene();
}

void TSMain::RemoveFromWorkspace(TSTileInstance& tile) {
    RequiresRefresh = true;
    UnselectWithin(tile);
    const auto found = std::ranges::find(m_WorkspaceTiles, &tile, &std::unique_ptr<TSTileInstance>::get);
    if (found == m_WorkspaceTiles.end()) return;
    tile._RemoveFromScene();
    // Destroys the view, so the reference passed in must not be used after this.
    m_WorkspaceTiles.erase(found);
}

void TSMain::RefreshWorkspace() {
    // One index runs through both loops, which closes the gap after a removal: two segments and a
    // tile get 0, 1 and 2.
    size_t index = 0;
    const auto place = [&](TSBaseInstance& view) {
        view._Refresh();
        view._SetPosition(WorkspacePlace(index++));
    };
    for (TSSegmentInstance* segment : m_WorkspaceSegments) place(*segment);
    for (const auto& tile : m_WorkspaceTiles) place(*tile);
}

// The level store's events. An entry that the game would skip is refused, so that it is never saved into the track
// documents.

void TSMain::OnTileLoad(const std::string& name, const std::string& text) {
    Receive(name, text, [this](const Json& node) {
        CheckRoom(m_MasterTiles.size(), "tiles");
        // The result is not used; the game's reader runs for what it throws, which Receive catches
        // before ParseTile can add the tile.
        QLTileLoader::ReadTile(TrackEntry(node));
        ParseTile(node);
    });
}

void TSMain::OnSegmentLoad(const std::string& name, const std::string& text) {
    Receive(name, text, [&](const Json& node) {
        CheckRoom(m_MasterSegments.size(), "segments");
        const TrackEntry entry(node);
        // Each use makes a view at least, and this is told before any tile is looked for. A longer list is refused
        // below.
        ChargeForViews(std::min(node["Tiles"].Size(), TrackEntry::MostItems));
        // The game's reader looks for each use's tile once, and the views are counted as it does.
        const auto known = std::make_shared<QLTile>();
        size_t views = 0;
        // This inner name is a tile's and hides the segment's, which ParseSegment gets below. Null
        // tells the reader that the tile is unknown; for a known one the same blank tile does each
        // time, as only the count matters here.
        QLSegmentLoader::ReadSegment(entry, [&](const std::string& name) -> std::shared_ptr<QLTile> {
            const auto tile = GetTileByName(name);
            if (!tile) return nullptr;
            views += ViewsOfUse(*tile);
            return known;
        });
        // ChargeForViews only tests. With 39,990 views made, a segment of five tiles of three
        // views each passes the first test at 39,995 and fails this one at 40,005.
        ChargeForViews(views);
        ParseSegment(name, node);
        // Added only after parsing, so a segment refused on the way uses up nothing of the reply's
        // allowance.
        m_ViewsFromReply += views;
    });
}

void TSMain::CheckRoom(size_t held, std::string_view kind) {
    if (held >= TrackDocument::MostEntries) {
        throw TrackError(fmt::format("the track holds {} {} already, as many as its document may", held, kind));
    }
}

// For callers that carry on without the entry. The store's handlers call CheckRoom itself, as
// Receive turns the throw into a refusal.
bool TSMain::HasRoom(size_t held, std::string_view kind) {
    try {
        CheckRoom(held, kind);
        return true;
    } catch (const TrackError& error) {
        Log::Error("Not added: {}", error.what());
        return false;
    }
}

void TSMain::ChargeForViews(size_t views) {
    // A reply's entries all arrive in the same frame.
    if (std::exchange(m_ReplyFrame, Time::FrameCount()) != Time::FrameCount()) m_ViewsFromReply = 0;
    // Exactly MostViewsFromOneReply still passes.
    if (m_ViewsFromReply + views > MostViewsFromOneReply) {
        throw TrackError(
            fmt::format("with it, the reply's segments would make more than {} views of tiles", MostViewsFromOneReply));
    }
}

void TSMain::Receive(const std::string& name, const std::string& text, const std::function<void(const Json&)>& parse) {
    // One refused entry is logged and goes no further, so the others in the reply can still be
    // taken.
    const auto refuse = [&](const std::runtime_error& error) {
        Log::Error("The level store's {} cannot be read: {}", Json::Quote(name), error.what());
    };
    try {
        const Json node = Json::Parse(text);
        if (!node.IsObject()) throw JsonError("it is no entry");
        parse(node);
        // Reached only when the entry parsed, so a refused one does not count as an update.
        m_LastUpdateTime = Clock::Now();
    } catch (const JsonError& error) {
        refuse(error);
    } catch (const TrackError& error) {
        refuse(error);
    }
}

void TSMain::OnRenameSuccess(const std::string& oldName, const std::string& newName, bool isTile) {
    if (!isTile) {
        if (TSSegmentInstance* segment = GetSegmentByName(oldName)) segment->SetName(newName);
        return;
    }
    const auto tile = GetTileByName(oldName);
    if (!tile) return;
    tile->Name = newName;
    // Segments name their tiles in the documents, so a tile's new name changes the text of those
    // that use it. The |= keeps a flag that was already set.
    for (const auto& segment : m_MasterSegments) segment->IsDirty |= segment->Uses(*tile);
    Save(TempFileName);
}

void TSMain::OnDeleteResponse(const std::string& name, bool isTile) {
    // An unknown name gives null, which both delete methods ignore.
    isTile ? DeleteTile(GetTileByName(name)) : DeleteSegment(GetSegmentByName(name));
}
