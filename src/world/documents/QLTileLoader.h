#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/Component.h"
#include "world/documents/QLTile.h"

class TrackEntry;

/// Reads the tile document into the library of tiles. A bad entry is logged, with its file, tile and key, and skipped.
class QLTileLoader : public Component {
public:
    using Library = std::map<std::string, std::shared_ptr<QLTile>>;

    static inline Handle<QLTileLoader> m_Instance;

    /// Adds the tiles of "JSON/LevelData/<filename>.json", or in a play test those of the editor's document.
    static void Load(const std::string& filename);
    void LoadNonStatic(const std::string& filename);
    /// None without a loader.
    static const Library* tileList();
    /// The tile of an entry of the tile document, as the game reads it. Throws a TrackError for an entry that the game
    /// refuses; one with the name of a tile that is loaded already is refused only on being added.
    static QLTile ReadTile(const TrackEntry& entry);

    /// These go by exact name and throw a TrackError for any other text.
    static enCellType GetTileTypeFromName(std::string_view name);
    static CoinCurveGenerator::JumpType GetJumpTypeFromName(std::string_view name);
    static PowerUpType GetPowerupTypeFromName(std::string_view name);
    static PortalType GetPortalTypeFromName(std::string_view name);
    static VKObstacleType GetObstacleTypeFromName(std::string_view name);
    static VKObstacleDefinition::AnimationType GetObstacleAnimationTypeFromName(std::string_view name);
    static VKObstacleDefinition::HitSound GetObstacleHitSoundFromName(std::string_view name);
    static VKObstacleDefinition::IdleSound GetObstacleIdleSoundFromName(std::string_view name);
    /// The empty text and "Clamp" are Once.
    static WrapMode GetWrapModeFromName(std::string_view name);
    /// From "x,y,z"; throws a TrackError when there are fewer than three parts.
    static Vec3 GetVectorFromString(std::string_view text);

private:
    void CreationStep() override { m_Instance = this; }

    Library dict;
};
