#pragma once

#include <string>
#include <string_view>

#include "world/documents/SegmentSpawnLoc.h"
#include "world/obstacles/VKObstacleType.h"
#include "world/track/enCellTheme.h"
#include "world/track/enCellType.h"

/// The editor's paths for tile and obstacle meshes; EditorModels turns them into the game's models.
namespace ResourcePaths {

std::string_view OfTile(enCellType type, enCellTheme theme, SegmentSpawnLoc location);
/// For a tile that is in no segment.
std::string_view OfLooseTile(enCellType type);
/// It ends at a folder where the theme has no mesh of its own name.
std::string OfObstacle(VKObstacleType type, enCellTheme theme);

}  // namespace ResourcePaths
