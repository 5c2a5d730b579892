/*
 * Turns a tile into its JSON entry and back, and keeps its lists within the number of items the
 * game takes. An item is added first and judged afterwards: the header's Add pushes it, asks
 * IsWithinTheGame, and pops it again on a fault, so the checks see the tile as it would be
 * written. They count what ConstructJSONString writes, so the two must change together.
 */
#include "editor/records/TSTileData.h"

#include "platform/core/Log.h"
#include "world/documents/TrackDocument.h"

std::shared_ptr<TSTileData> TSTileData::CreateFromJSONNode(const Json& tileNode) {
    auto tile = std::make_shared<TSTileData>();
    tile->Name = tileNode["Name"].AsText();
    // A type that cannot be read becomes StartTile. The member is set directly, as a new tile has
    // no views to tell.
    tile->m_Type = ReadMember<enCellType>(tileNode["Type"]).value_or(enCellType::StartTile);
    tile->Portals = ReadRecords<TSPortalData>(tileNode["Portals"]);
    tile->Powerups = ReadRecords<TSPowerupData>(tileNode["Powerups"]);
    tile->Obstacles = ReadRecords<TSObstacleData>(tileNode["Obstacles"]);
    // The sets come back from "CoinSetData", the editor's own form; "CoinLocations" is written but
    // not read here.
    tile->CoinSetData = ReadRecords<TSCoinSetData>(tileNode["CoinSetData"]);
    tile->CoinCurveData = ReadRecords<TSCoinCurveData>(tileNode["CoinCurveData"]);
    tile->CameraEffect = tileNode["CameraEffect"].AsText();
    // A new tile starts out dirty, so the flag is cleared once everything has been read.
    tile->IsDirty = false;
    return tile;
}

std::optional<std::string> TSTileData::ListBeyondTheGame() const {
    // As ConstructJSONString writes them: the coin sets' coins go into "CoinLocations".
    std::vector<std::pair<std::string, size_t>> lists = {
        {R"("Portals")", Portals.size()},
        {R"("Powerups")", Powerups.size()},
        {R"("Obstacles")", Obstacles.size()},
        {R"("CoinLocations")", CoinsOf(CoinSetData)},
        {R"("CoinCurveData")", CoinCurveData.size()},
    };
    // Each obstacle is held to the limit by itself; coins are not summed over obstacles.
    for (const auto& obstacle : Obstacles)
        lists.emplace_back(R"(an obstacle's "CoinLocations")", CoinsOf(obstacle->CoinSetData));
    for (const auto& [list, items] : lists) {
        if (auto fault = ListFault(list, items)) return fault;
    }
    return std::nullopt;
}

std::optional<std::string> TSTileData::ListFault(std::string_view list, size_t items) {
    // A list of exactly MostItems passes; one more is a fault.
    if (items <= TrackEntry::MostItems) return std::nullopt;
    return fmt::format("{} has {} items, and the game skips a tile with more than {} in a list", list, items,
                       TrackEntry::MostItems);
}

bool TSTileData::IsWithinTheGame() const {
    const auto fault = ListBeyondTheGame();
    if (fault) Log::Error("Not added to tile {}: with it, {}", Json::Quote(Name), *fault);
    return !fault;
}

// The lists are copied but their pointers are shared: editing an item shows in both tiles, while
// adding or removing one changes a single tile. The name stays, since segments refer to it.
void TSTileData::Copy(const TSTileData& source, TSTileData& dest) {
    dest.SetType(source.m_Type);
    dest.CameraEffect = source.CameraEffect;
    dest.Powerups = source.Powerups;
    dest.Obstacles = source.Obstacles;
    dest.CoinData = source.CoinData;
    dest.CoinSetData = source.CoinSetData;
    dest.CoinCurveData = source.CoinCurveData;
}

void TSTileData::SetType(enCellType type) {
    if (!Change(m_Type, type)) return;
    // The new type must already be stored, because the views are sent m_Type.
    SendTileTypeChanged();
    IsDirty = true;
}

std::string TSTileData::ConstructJSONString() const {
    return EntryWriter()
        .Value("Name", Name)
        .Name("Type", m_Type)
        .List("Portals", Portals, &TSPortalData::ConstructJSONString)
        .List("Powerups", Powerups, &TSPowerupData::ConstructJSONString)
        .List("Obstacles", Obstacles, &TSObstacleData::ConstructJSONString)
        .List("CoinLocations", CoinSetData, &TSCoinSetData::ConstructJSONString)
        .List("CoinSetData", CoinSetData, &TSCoinSetData::ConstructEditorJSONString)
        .List("CoinCurveData", CoinCurveData, &TSCoinCurveData::ConstructJSONString)
        .Value("CameraEffect", CameraEffect)
        .Line();
}
