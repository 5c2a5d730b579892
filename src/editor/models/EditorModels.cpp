/*
 * Builds the editor's copies of tiles, obstacles, pickups and portals. The makers work out a model
 * path, tiles and pickups through the alias tables and obstacles from their type, and StillCopy
 * then rebuilds the model's node tree as scene objects with renderers. A model without any mesh is
 * shown by boxes made from its collider data instead.
 */
#include "editor/models/EditorModels.h"

#include "platform/core/EnumNames.h"
#include "platform/core/Log.h"
#include "platform/render/Mesh.h"
#include "platform/render/Model.h"
#include "platform/scene/SceneObject.h"
#include "world/obstacles/VeskRunObstacles.h"

namespace {

using Aliases = std::map<std::string_view, std::string_view>;

// Stands in for each tile path without an alias, such as one that ends in "Arctic_City".
constexpr std::string_view PlainTile = "Inner/StraightTile1";
constexpr Material TriggerFinish{.colour = {0.3f, 0.8f, 1, 0.25f}, .blend = Material::Blend::Alpha, .lit = false};

// Both go by the last piece of a path.
const Aliases TileAliases{
    {"Island_Start", "Inner/StartTile"},
    {"Island_A_1", "Inner/StraightTile2"},
    {"Island_A_2", "Inner/StraightTile3"},
    {"City_InnerCity_B", "Inner/StraightTile2"},
    {"Island_Tunnel", "Tunnel/StraightTile1"},
    {"Arctic_Tunnel", "Tunnel/StraightTile1"},
    {"City_Tunnel_A", "Tunnel/StraightTile1"},
    {"Island_Tunnel_Entrance", "Inner/TransitionTileTunnel"},
    {"Arctic_Tunnel_Entrance", "Inner/TransitionTileTunnel"},
    {"City_InnerCity_Tunnel_Entrance", "Inner/TransitionTileTunnel"},
    {"City_InnerCity_to_Park", "Inner/TransitionTilePark"},
    {"City_InnerCity_to_Subway", "Tunnel/TransitionTileInner"},
    {"City_InnerCity_to_Suburb", "Inner/TransitionTileOuter"},
};
const Aliases PickupAliases{
    {"mesh_pickup_multiplier", "CoinMultiplier"},
    {"mesh_pickup_magnet", "Magnet"},
    {"mesh_pickup_slowtime", "ScoreMultiplier"},
    {"mesh_pickup_invincible", "Letter"},
};

// Looks up what follows the last slash: "Env/Island/Inner/Island_A_1" is searched as "Island_A_1"
// and gives "Inner/StraightTile2". Without a slash, rfind returns npos, and adding 1 wraps to 0,
// so the whole path is searched.
std::string_view Resolve(const Aliases& aliases, std::string_view path, std::string_view otherwise) {
    const auto found = aliases.find(path.substr(path.rfind('/') + 1));
    return found != aliases.end() ? found->second : otherwise;
}

// The boxes are children of the node's object, so they follow its position, rotation and scale. A
// collider without a size becomes a unit cube.
void AddColliderBoxes(SceneObject& object, const Model::Node& node) {
    for (const Json& collider : node.extras["colliders"].Items()) {
        SceneObject& box = SceneObject::Create("Trigger", &object);
        box.SetLocalPosition(collider["center"].AsVec3());
        box.Add<MeshRenderer>(Mesh::Box(collider["size"].AsVec3(Vec3(1))), TriggerFinish);
    }
}

/// An empty object, with an error logged, when the model is missing.
SceneObject& StillCopy(const std::string& modelPath, std::string_view name, int layer = 0) {
    SceneObject& root = SceneObject::Create(std::string(name));
    if (!Model::Exists(modelPath)) {
        Log::Error("EditorModels: \"{}\" is missing", modelPath);
        return root;
    }
    const auto& nodes = Model::Load(modelPath).nodes;
    // Judged for the whole model: a single mesh part on one node is enough to keep the boxes off
    // every node.
    const bool isInvisible = std::ranges::all_of(nodes, [](const Model::Node& node) { return node.parts.empty(); });
    std::vector<SceneObject*> objects;
    for (const Model::Node& node : nodes) {
        // A parent is given as an index into the nodes, so it must come before its children in the
        // list.
        SceneObject& object = SceneObject::Create(node.name, node.parent ? objects[*node.parent] : &root);
        // Every node adds an entry, even one without meshes or an inactive one; skipping any would
        // shift the indices that later nodes use for their parents.
        objects.push_back(&object);
        object.layer = layer;
        object.SetLocalPosition(node.position);
        object.SetLocalRotation(node.rotation);
        object.SetLocalScale(node.scale);
        object.SetActive(node.extras["active"].AsBool(true));
        for (const Model::Part& part : node.parts) object.Add<MeshRenderer>(part.mesh, part.material);
        if (isInvisible) AddColliderBoxes(object, node);
    }
    return root;
}

}  // namespace

SceneObject& EditorModels::MakeTile(std::string_view path, enCellTheme theme) {
    // The world folder comes from the theme alone; the path decides only which tile is taken from
    // it and what the copy is called.
    return StillCopy(fmt::format("Worlds/{}/{}", EnumName(theme), Resolve(TileAliases, path, PlainTile)), path,
                     SceneryLayer);
}

SceneObject& EditorModels::MakeObstacle(std::string_view path, VKObstacleType type, enCellTheme theme) {
    // Here the path merely names the copy. Type and theme choose the model, since several types
    // can share one path.
    return StillCopy(fmt::format("Obstacles/{}/{}", EnumName(theme), VeskRunObstacles::ModelName(type)), path);
}

SceneObject& EditorModels::MakePickup(std::string_view path) {
    return StillCopy(fmt::format("Pickups/{}", Resolve(PickupAliases, path, "Coin")), path);
}

SceneObject& EditorModels::MakePortal(enCellTheme destination) {
    SceneObject& portal = StillCopy("Pickups/Portal", "Portal");
    // The portal model holds a view for a world under that world's name. Only the destination's
    // stays active, and a world without a view is passed over.
    for (const enCellTheme theme : EnumValues<enCellTheme>()) {
        if (SceneObject* view = portal.Find(EnumName(theme))) view->SetActive(theme == destination);
    }
    return portal;
}

void EditorModels::Discard(Handle<SceneObject>& object) {
    if (!object) return;
    object->SetActive(false);
    object->Destroy();
    object = nullptr;
}
