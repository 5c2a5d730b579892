#pragma once

#include <string>
#include <string_view>

#include "platform/core/Handle.h"
#include "world/obstacles/VKObstacleType.h"
#include "world/track/enCellTheme.h"

class SceneObject;

/// Makes still copies of the game's models for the editor's scene: meshes only, without colliders, clips or behaviour.
/// The editor's paths (see ResourcePaths) are aliases of these models, and name the copies. Where several worlds or
/// obstacles share a path, a copy is the one that the game will show.
namespace EditorModels {

/// Of the tile meshes, which a click takes only when it misses every item.
constexpr int SceneryLayer = 1;

SceneObject& MakeTile(std::string_view path, enCellTheme theme);
/// A trigger, which the player never sees, is a see-through box.
SceneObject& MakeObstacle(std::string_view path, VKObstacleType type, enCellTheme theme);
/// A coin or a power-up.
SceneObject& MakePickup(std::string_view path);
SceneObject& MakePortal(enCellTheme destination);
/// Hides the object at once, destroys it and forgets it. Harmless for none.
void Discard(Handle<SceneObject>& object);

}  // namespace EditorModels
