/*
 * Compares an entry of a track document with the record that was read from it, and logs what a
 * save would lose. The checks of a tile gather their findings in one set, and WarnOfTile logs them
 * at the end. A loss that several obstacles share is therefore reported once for the tile.
 */
#include "editor/documents/Losses.h"

#include <set>

#include "editor/records/TSTileData.h"
#include "platform/core/Log.h"

namespace {

using Found = std::set<std::string>;

/// A set's values are rounded when they are written, so its coins come back this far off at most.
constexpr float CoinTolerance = 0.05f;

// Joins the coins of all sets in order and compares them pair by pair with the written list. A
// different count or order is a loss too, as is a coin 0.06 away from its written place.
void CheckCoins(const Json& entry, const TSTileData::List<TSCoinSetData>& sets, Found& found) {
    std::vector<Vec3> coins;
    for (const auto& set : sets) std::ranges::copy(set->CoinPositions(), back_inserter(coins));
    const bool areKept = std::ranges::equal(entry["CoinLocations"].Items(), coins, [](const Json& written, Vec3 coin) {
        return glm::distance(JSONParsing::JSONToVec3(written.AsText()), coin) < CoinTolerance;
    });
    if (!areKept) found.insert("\"CoinLocations\" that its coin sets do not give");
}

/// The game has a default of its own for these, where the editor reads 0.
void CheckDefaults(const Json& items, std::initializer_list<std::string_view> keys, Found& found) {
    for (const Json& item : items.Items()) {
        for (const std::string_view key : keys) {
            if (!item.Has(key)) found.insert(fmt::format("the default for a missing \"{}\"", key));
        }
    }
}

// Adds to the findings of the whole tile, so the messages name no single obstacle.
void CheckObstacle(const Json& entry, const TSObstacleData& obstacle, Found& found) {
    CheckCoins(entry, obstacle.CoinSetData, found);
    const std::string wrapMode = entry["wrapMode"].AsText();
    // A missing or empty mode passes, as do "Once" and "Clamp"; any other text is reported.
    if (!wrapMode.empty() && wrapMode != "Once" && wrapMode != "Clamp") found.insert("a \"wrapMode\"");
    for (const std::string_view key : {"locationNodes", "rotationNodes"}) {
        if (entry[key].Size() > 2) found.insert(fmt::format("\"{}\" after the second", key));
    }
    // A sound that the entry leaves out is compared as "DEFAULT".
    if (entry["hitSound"].AsText("DEFAULT") != EnumName(obstacle.HitSound()) ||
        entry["idleSound"].AsText("DEFAULT") != EnumName(obstacle.IdleSound())) {
        found.insert("an obstacle's sound");
    }
}

}  // namespace

void Losses::Warn(std::string_view kind, std::string_view name, std::string_view loss) {
    Log::Warning("{} {}: saving will drop {}", kind, Json::Quote(name), loss);
}

void Losses::WarnOfTile(const Json& entry, const TSTileData& tile) {
    Found found;
    CheckCoins(entry, tile.CoinSetData, found);
    // Pairs each record with its entry by index, so the record must hold its obstacles in the
    // order of the document.
    for (size_t i = 0; i < tile.Obstacles.size(); ++i) CheckObstacle(entry["Obstacles"][i], *tile.Obstacles[i], found);
    CheckDefaults(entry["Obstacles"], {"rotationSpeed"}, found);
    CheckDefaults(entry["Powerups"], {"chance"}, found);
    CheckDefaults(entry["CoinCurveData"], {"MinCoins", "MaxCoins"}, found);
    for (const std::string& loss : found) Warn("Tile", tile.Name, loss);
}

void Losses::WarnOfSegment(const Json& entry) {
    // Zero is no loss, so it gives no warning.
    if (entry["TimeUntilNextAllowed"].AsFloat() != 0)
        Warn("Segment", entry["Name"].AsText(), "\"TimeUntilNextAllowed\"");
}
