/*
 * Converts tile entries into QLTile objects and keeps them in a library keyed by name, from which
 * segments later take them. ReadTile checks the name and hands each nested list to a reader for
 * its kind, which builds a TrackEntry of its own. Errors travel up as TrackErrors to ForEachEntry,
 * which logs them and drops the whole tile. Obstacles without a position are the exception: they
 * are removed one by one after the tile is stored.
 */
#include "world/documents/QLTileLoader.h"

#include "foundation/text/FloatExtensions.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "world/PlayTest.h"
#include "world/documents/TrackDocument.h"

namespace {

using Loader = QLTileLoader;
using Obstacle = VKObstacleDefinition;

// The struct's own defaults serve as the values for missing keys, so a curve without counts gets 6
// to 10 coins. JumpType is read without a fallback, so leaving it out refuses the tile.
QLCoinCurveDefinition ReadCoinCurve(const Json& json) {
    const TrackEntry entry(json);
    QLCoinCurveDefinition curve;
    curve.Position = entry.Point("Position");
    curve.MinCoins = entry.Integer("MinCoins", curve.MinCoins);
    curve.MaxCoins = entry.Integer("MaxCoins", curve.MaxCoins);
    curve.FromCenter = entry.Boolean("FromCenter", curve.FromCenter);
    curve.JumpType = entry.Read("JumpType", Loader::GetJumpTypeFromName);
    return curve;
}

PortalDefinition ReadPortal(const Json& json) {
    // Only the position is read; the type keeps its default, Island.
    return {.position = TrackEntry(json).Point("location")};
}

// Setting a chance is not enough to use it: an entry with a chance of 25 and no UseGlobalChance
// still goes by the global chance. A missing chance is 100, but one that is no number is 0.
QLPowerupDefinition ReadPowerup(const Json& json) {
    const TrackEntry entry(json);
    QLPowerupDefinition slot;
    slot.Type = entry.Read("type", Loader::GetPowerupTypeFromName);
    slot.Chance = entry.Number("chance", slot.Chance);
    slot.UseGlobalChance = entry.Boolean("UseGlobalChance", slot.UseGlobalChance);
    slot.Position = entry.Point("location");
    return slot;
}

// The type is required. A missing wrapMode is passed on as empty text, which GetWrapModeFromName
// accepts, while the animation and sounds fall back to DEFAULT. Has is used for rotationSpeed
// because only a missing key means 1; a key with empty text gives 0.
Obstacle ReadObstacle(const Json& json) {
    const TrackEntry entry(json);
    return {
        .Type = entry.Read("type", Loader::GetObstacleTypeFromName),
        .PositionNodes = entry.Points("locationNodes"),
        .RotationNodes = entry.Points("rotationNodes"),
        .NodeWrapMode = entry.Read("wrapMode", Loader::GetWrapModeFromName),
        .MovementSpeed = entry.Number("speed"),
        .RotationSpeed = entry.Has("rotationSpeed") ? entry.Number("rotationSpeed") : 1,
        .MovementActivationDistance = entry.Number("activationDistance"),
        .RotationActivationDistance = entry.Number("rotationActivationDistance"),
        .CoinLocations = entry.Points("CoinLocations"),
        .animationToPlay =
            entry.Read("animation", Loader::GetObstacleAnimationTypeFromName, Obstacle::AnimationType::DEFAULT),
        .hitSoundToPlay = entry.Read("hitSound", Loader::GetObstacleHitSoundFromName, Obstacle::HitSound::DEFAULT),
        .idleSoundToPlay = entry.Read("idleSound", Loader::GetObstacleIdleSoundFromName, Obstacle::IdleSound::DEFAULT),
    };
}

// Drops only the obstacle and keeps the tile, so obstacles in the library have at least one
// position node.
void DropUnplacedObstacles(QLTile& tile, const std::string& path) {
    std::erase_if(tile.Obstacles, [&](const Obstacle& obstacle) {
        if (!obstacle.PositionNodes.empty()) return false;
        Log::Error("{}: skipped a {} of tile {}: \"locationNodes\": a position is needed", path,
                   EnumName(obstacle.Type), Json::Quote(tile.Name));
        return true;
    });
}

}  // namespace

void QLTileLoader::Load(const std::string& filename) {
    if (m_Instance) m_Instance->LoadNonStatic(filename);
}

void QLTileLoader::LoadNonStatic(const std::string& filename) {
    const TrackDocument document(filename, PlayTest::TilesPath);
    document.ForEachEntry("Tiles", "tile", [&](const TrackEntry& entry) {
        const auto tile = std::make_shared<QLTile>(ReadTile(entry));
        // emplace leaves the earlier tile in place, so the first of two equal names wins, also
        // across documents loaded one after the other. The throw makes ForEachEntry log the later
        // one.
        if (!dict.emplace(tile->Name, tile).second) throw TrackError("\"Name\": an earlier tile has this name");
        // The library shares this tile, so the removal reaches the stored copy. Coming after the
        // name check, it logs nothing about the obstacles of a refused duplicate.
        DropUnplacedObstacles(*tile, document.Path());
    });
}

// Points into the loader itself, so it must not be kept beyond the loader's life.
const QLTileLoader::Library* QLTileLoader::tileList() {
    return m_Instance ? &m_Instance->dict : nullptr;
}

QLTile QLTileLoader::ReadTile(const TrackEntry& entry) {
    // The name is the library key, so an empty one is refused before anything else is read.
    if (entry.Text("Name").empty()) throw TrackError("\"Name\": a name is needed");
    // One bad element in a list refuses the entire tile, not just that element.
    return {
        .Name = entry.Text("Name"),
        .Type = entry.Read("Type", Loader::GetTileTypeFromName),
        .CoinLocations = entry.Points("CoinLocations"),
        .CoinCurves = entry.List("CoinCurveData", ReadCoinCurve),
        .Powerups = entry.List("Powerups", ReadPowerup),
        .Obstacles = entry.List("Obstacles", ReadObstacle),
        .Portals = entry.List("Portals", ReadPortal),
    };
}

enCellType QLTileLoader::GetTileTypeFromName(std::string_view name) {
    return TrackEnum<enCellType>(name);
}

CoinCurveGenerator::JumpType QLTileLoader::GetJumpTypeFromName(std::string_view name) {
    return TrackEnum<CoinCurveGenerator::JumpType>(name);
}

PowerUpType QLTileLoader::GetPowerupTypeFromName(std::string_view name) {
    return TrackEnum<PowerUpType>(name);
}

PortalType QLTileLoader::GetPortalTypeFromName(std::string_view name) {
    return TrackEnum<PortalType>(name);
}

VKObstacleType QLTileLoader::GetObstacleTypeFromName(std::string_view name) {
    return TrackEnum<VKObstacleType>(name);
}

Obstacle::AnimationType QLTileLoader::GetObstacleAnimationTypeFromName(std::string_view name) {
    return TrackEnum<Obstacle::AnimationType>(name);
}

Obstacle::HitSound QLTileLoader::GetObstacleHitSoundFromName(std::string_view name) {
    return TrackEnum<Obstacle::HitSound>(name);
}

Obstacle::IdleSound QLTileLoader::GetObstacleIdleSoundFromName(std::string_view name) {
    return TrackEnum<Obstacle::IdleSound>(name);
}

WrapMode QLTileLoader::GetWrapModeFromName(std::string_view name) {
    // Both special texts must be caught before TrackEnum, which throws for empty text and goes by
    // exact member names.
    return name.empty() || name == "Clamp" ? WrapMode::Once : TrackEnum<WrapMode>(name);
}

Vec3 QLTileLoader::GetVectorFromString(std::string_view text) {
    const auto parts = Strings::Split(text, ',');
    // Parts after the third are ignored: "1,2,3,4" gives (1, 2, 3), while "1,2" throws.
    if (parts.size() < 3) throw TrackError(fmt::format("\"{}\" is not a point of the form \"x,y,z\"", text));
    Vec3 point;
    // A part that is no number becomes 0 instead of an error, so "1,x,3" gives (1, 0, 3).
    for (int axis = 0; axis < 3; ++axis) point[axis] = FloatExtensions::FloatForeignCharacterParse(parts[axis]);
    return point;
}
