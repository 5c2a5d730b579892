/*
 * Checks the baked worlds and obstacles for completeness, size, looks and the way they play. Some
 * tests read the models directly and measure their vertices, colliders and node data. Others place
 * templates in a scene and cast rays at them, as the runner's own movement does. The helpers at
 * the top turn a model into something that can be compared: a count, a list of points, a box or a
 * text.
 */
#include <fmt/format.h>

#include "platform/physics/Physics.h"
#include "platform/render/Atmosphere.h"
#include "platform/render/Mesh.h"
#include "platform/render/Model.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/storage/Resources.h"
#include "support/EngineTest.h"

namespace {

constexpr std::array Themes{"Islands", "Arctic", "Aztec", "City"};
// TriggerLayer is a plain layer number, compared with the one in a node's extras. The other two
// are masks with one bit per layer, for raycasts.
constexpr int TriggerLayer = 21, FloorMask = 1 << 14, RailGuideMask = 1 << 19;

/// The models in a folder and below it, as paths from that folder.
std::set<std::string> ModelsIn(const std::string& folder) {
    const std::filesystem::path root = Resources::BakedPath("models/" + folder);
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        // Drops the root and the extension, so the caller only has to put the folder in front
        // again to load the model.
        if (entry.is_regular_file()) names.insert(entry.path().lexically_relative(root).replace_extension().string());
    }
    return names;
}

size_t Triangles(const Model& model) {
    size_t count = 0;
    for (const Model::Node& node : model.nodes) {
        for (const Model::Part& part : node.parts) count += part.mesh->Indices().size() / 3;
    }
    return count;
}

/// Where a model's opaque vertices lie, but for those of parts that have their own position.
std::vector<Vec3> SolidPoints(const Model& model) {
    std::vector<Vec3> points;
    for (const Model::Node& node : model.nodes) {
        // Vertices are relative to their node, so without this their positions could not be
        // compared with those of nodes at the origin.
        if (node.position != Vec3(0)) continue;
        for (const Model::Part& part : node.parts) {
            for (const Vertex& vertex : part.mesh->Vertices()) {
                if (vertex.colour.a == 255) points.push_back(vertex.position);
            }
        }
    }
    return points;
}

Bounds Around(const std::vector<Vec3>& points) {
    // at() throws on an empty list, so a model with nothing to measure fails its test instead of
    // passing with an empty box.
    Bounds bounds{points.at(0), points.at(0)};
    for (const Vec3& point : points) bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    return bounds;
}

Bounds ColliderBounds(const Model& model) {
    std::vector<Vec3> corners;
    for (const Model::Node& node : model.nodes) {
        // Triggers are not solid, so they must not widen the box.
        if (node.extras["layer"].AsInt() == TriggerLayer) continue;
        for (const Json& collider : node.extras["colliders"].Items()) {
            for (int i = 0; i < 8; ++i) {
                // The three bits of i choose the corner. For i = 5 they give (1, 0, 1), less a
                // half (0.5, -0.5, 0.5), so a box of size (2, 4, 6) has a corner at (1, -2, 3)
                // from its centre.
                const Vec3 corner = (Vec3(i & 1, i >> 1 & 1, i >> 2) - 0.5f) * collider["size"].AsVec3();
                // All eight corners are turned with the node, since any of them can become the
                // outermost after a rotation.
                corners.push_back(node.position + node.rotation * (collider["center"].AsVec3() + corner));
            }
        }
    }
    return Around(corners);
}

/// Everything about a model that gameplay can feel.
std::string Gameplay(const Model& model) {
    // Meshes are left out, so worlds may look different. The nodes are written in their order in
    // the file, so the same nodes in another order count as a difference.
    std::string text;
    for (const Model::Node& node : model.nodes) {
        text += fmt::format("{} {} {} {} {} {}\n", node.name, node.position.x, node.position.y, node.position.z,
                            node.rotation.y, node.extras.Dump());
    }
    return text;
}

const Model& Obstacle(std::string_view theme, std::string_view type) {
    return Model::Load(fmt::format("Obstacles/{}/{}", theme, type));
}

class SceneryTest : public EngineTest {
protected:
    // Puts a model into the running scene, where raycasts can hit it.
    static void Place(const std::string& path, Vec3 position) { Template::Load(path).Instantiate(position); }
};

TEST_F(SceneryTest, EveryWorldHasItsSkyAndEveryTileThatARunAsksFor) {
    // Eight tiles by name and six more for each of four sets make 32 that every theme must have.
    std::vector<std::string> wanted{"Inner/HomeTile",           "Inner/TransitionTileOuter",
                                    "Inner/TransitionTilePark", "Inner/TransitionTileTunnel",
                                    "Outer/TransitionTilePark", "Outer/TransitionTileTunnel",
                                    "Park/TransitionTileOuter", "Park/TransitionTileTunnel"};
    for (const char* set : {"Inner", "Outer", "Park", "Tunnel"}) {
        for (const char* tile :
             {"StartTile", "ResurectTile", "StraightTile1", "StraightTile2", "StraightTile3", "TransitionTileInner"}) {
            wanted.push_back(fmt::format("{}/{}", set, tile));
        }
    }
    for (const char* theme : Themes) {
        for (const std::string& tile : wanted)
            EXPECT_TRUE(Model::Exists(fmt::format("Worlds/{}/{}", theme, tile))) << theme << " " << tile;
        // The path of the backdrop comes from the theme's own data file, so this also catches a
        // file that names a model that does not exist.
        EXPECT_TRUE(Model::Exists(Atmosphere::Load(fmt::format("data/worlds/{}.json", theme)).backdrop)) << theme;
    }
    EXPECT_TRUE(Model::Exists("Worlds/City/Tunnel/TransitionTileThemeCity"));
}

TEST_F(SceneryTest, TilesKeepToTheBudgetAndLeaveTheLanesClear) {
    for (const std::string& path : ModelsIn("Worlds")) {
        // Backdrops are exempt from both the budget and the clear lanes.
        if (path.ends_with("Backdrop")) continue;
        SCOPED_TRACE(path);
        const Model& tile = Model::Load("Worlds/" + path);
        // Counts three corners per triangle, so a tile may have up to 8333 triangles.
        EXPECT_LE(Triangles(tile) * 3, 25000u);
        // The space that must stay free of opaque vertices: 1.95 to either side, from just above
        // the road up to 3.3, along the whole tile. The road's surface at height 0 lies below it.
        const auto inTheWay = [](Vec3 point) { return std::abs(point.x) < 1.95f && point.y > 0.05f && point.y < 3.3f; };
        EXPECT_EQ(std::ranges::count_if(SolidPoints(tile), inTheWay), 0);
    }
}

TEST_F(SceneryTest, TheGroundBesideTheRoadHasNoHolesWhenSeenFromAbove) {
    constexpr float Cell = 4;
    for (const char* theme : Themes) {
        for (const char* set : {"Inner", "Outer", "Park"}) {
            for (const char* name : {"StraightTile1", "StraightTile2", "StraightTile3", "StartTile", "ResurectTile"}) {
                const std::string path = fmt::format("Worlds/{}/{}/{}", theme, set, name);
                SCOPED_TRACE(path);
                // The faces that look up, sorted by the cells of a grid on the ground that they lie over.
                std::map<std::pair<int, int>, std::vector<std::array<Vec2, 3>>> cells;
                for (const Model::Node& node : Model::Load(path).nodes) {
                    // Only parts in the tile's own space can be laid on the grid without moving
                    // them first.
                    if (node.position != Vec3(0)) continue;
                    for (const Model::Part& part : node.parts) {
                        const auto& vertices = part.mesh->Vertices();
                        const auto& indices = part.mesh->Indices();
                        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
                            const Vec3 a = vertices[indices[i]].position, b = vertices[indices[i + 1]].position,
                                       c = vertices[indices[i + 2]].position;
                            // The order of the corners decides which way a face looks. Walls and
                            // undersides give 0 or less and cannot cover ground seen from above.
                            if (glm::cross(b - a, c - a).y <= 0) continue;
                            // The height is dropped here, so the y of each Vec2 below is the z of
                            // the world.
                            const std::array<Vec2, 3> flat{Vec2(a.x, a.z), Vec2(b.x, b.z), Vec2(c.x, c.z)};
                            // floor, unlike a cast, also rounds down below zero: a triangle from x
                            // = -6 to 3 touches the cells -2 to 0. A cast would start at -1 and
                            // miss one.
                            const Vec2 low = glm::floor(glm::min(flat[0], glm::min(flat[1], flat[2])) / Cell);
                            const Vec2 high = glm::floor(glm::max(flat[0], glm::max(flat[1], flat[2])) / Cell);
                            for (int x = static_cast<int>(low.x); x <= static_cast<int>(high.x); ++x) {
                                // A triangle is filed under every cell that its bounding box
                                // touches, so a lookup needs the one cell that the point is in.
                                for (int z = static_cast<int>(low.y); z <= static_cast<int>(high.y); ++z)
                                    cells[{x, z}].push_back(flat);
                            }
                        }
                    }
                }
                const auto isCovered = [&](Vec2 point) {
                    const Vec2 cell = glm::floor(point / Cell);
                    // Asking for a cell with no triangles adds an empty list, so the point counts
                    // as uncovered.
                    for (const auto& [a, b, c] : cells[{static_cast<int>(cell.x), static_cast<int>(cell.y)}]) {
                        // The sign tells on which side of the edge the point lies, and 0 means on
                        // its line.
                        const auto side = [&](Vec2 from, Vec2 to) {
                            return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
                        };
                        // A point is inside when it is on the same side of all three edges,
                        // whichever way round they run. Zero counts as inside, so a seam between
                        // two triangles is no hole.
                        if (side(a, b) <= 0 && side(b, c) <= 0 && side(c, a) <= 0) return true;
                        if (side(a, b) >= 0 && side(b, c) >= 0 && side(c, a) >= 0) return true;
                    }
                    return false;
                };
                // Probes begin 3.5 from the middle, since the test is about the ground beside the
                // road.
                for (const float x :
                     {-33.0f, -24.0f, -16.0f, -10.0f, -6.0f, -3.5f, 3.5f, 6.0f, 10.0f, 16.0f, 24.0f, 33.0f}) {
                    for (float z = -19; z <= 19; z += 1.9f) EXPECT_TRUE(isCovered({x, z})) << x << ", " << z;
                }
            }
        }
    }
}

TEST_F(SceneryTest, ATileIsFloorFromEndToEnd) {
    Place("Worlds/Aztec/Outer/TransitionTileTunnel", Vec3(0));
    // Two opposite corners near the ends of the tile. Each ray starts 1 above the ground and
    // reaches 1 below it, so a floor at the wrong height is still found and then reported.
    for (const Vec3& start : {Vec3(-2.9f, 1, -20.4f), Vec3(2.9f, 1, 20.4f)}) {
        const auto hit = Physics::Raycast(start, Axis::Down, 2, FloorMask);
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->point.y, 0, 1e-4f);
    }
}

TEST_F(SceneryTest, ObstaclesPlayAlikeInEveryWorld) {
    const std::set<std::string> types = ModelsIn("Obstacles/Islands");
    // A fixed number guards against missing models, as the loop below would pass with an empty
    // set. It has to change when an obstacle type is added or removed.
    EXPECT_EQ(types.size(), 63u);
    for (const char* theme : Themes) {
        // Islands is the standard that the other themes are held to.
        for (const std::string& type : types)
            EXPECT_EQ(Gameplay(Obstacle(theme, type)), Gameplay(Obstacle("Islands", type))) << theme;
    }
}

TEST_F(SceneryTest, ObstaclesLookAsLargeAsTheirColliders) {
    // Room for ornaments, and for a rail, which is thinner than the deck that catches the runner.
    const Vec3 slack(0.45f);
    for (const std::string& path : ModelsIn("Obstacles")) {
        if (path.find("Trigger") != std::string::npos || path.ends_with("Tunnel_Block")) continue;
        const Model& model = Model::Load("Obstacles/" + path);
        std::vector<Vec3> points = SolidPoints(model);
        // Opaque points more than 2.3 to the side do not count towards the look.
        std::erase_if(points, [](Vec3 point) { return std::abs(point.x) > 2.3f; });
        const Bounds felt = ColliderBounds(model);
        Bounds look = Around(points);
        // If legs reach down to 0 under a collider that starts at 3, the look is taken to start at
        // 3 too.
        look.min.y = std::max(look.min.y, felt.min.y);  // The legs under a deck have no colliders.
        // Each of the six sides is compared by itself, so one that is more than 0.45 off fails
        // even if the rest match.
        EXPECT_TRUE(glm::all(glm::lessThanEqual(glm::abs(look.min - felt.min), slack)) &&
                    glm::all(glm::lessThanEqual(glm::abs(look.max - felt.max), slack)))
            << path;
    }
}

TEST_F(SceneryTest, ChainedPiecesMeetWithoutStepsOrGaps) {
    struct Piece {
        const char* type;
        float x, z;
    };
    // Each piece stands at its own x and z. The route moves over to x = -1.5, goes up, and comes
    // back to the middle and down again.
    constexpr std::array<Piece, 8> Route{{{"Grind_Start", 0, 2.5f},
                                          {"Grind_Short_Left_Turn", 0, 10},
                                          {"Grind_Up", -1.5f, 20},
                                          {"Grind_Upper_Right_Turn", -1.5f, 30},
                                          {"Long_Bus_4", 0, 39},
                                          {"Scaffold_Flat", 0, 48},
                                          {"Grind_Upper_Down", 0, 58},
                                          {"Grind_Straight", 0, 68}}};
    for (const Piece& piece : Route) Place(fmt::format("Obstacles/Islands/{}", piece.type), {piece.x, 0, piece.z});

    // Follows the rail as the runner does: a ray down for the height, and one from the left for the guide.
    Vec3 feet(0, 0.4f, 0);
    for (feet.z = 0.1f; feet.z < 73; feet.z += 0.4f) {
        // The ray starts 0.55 above the feet, so it can find a rail that has risen since the last
        // step.
        const auto ground = Physics::Raycast(feet + Vec3(0, 0.55f, 0), Axis::Down);
        ASSERT_TRUE(ground) << feet.z;
        // Allows a slope of 0.1 for each 0.4 travelled. Anything steeper is a step or a gap.
        ASSERT_NEAR(ground->point.y, feet.y, 0.1f) << feet.z;
        // The height is put right before the guide is sought, because that ray starts 0.2 below
        // the feet.
        feet.y = ground->point.y;
        const auto guide = Physics::Raycast(feet + Vec3(-0.3f, -0.2f, 0), Axis::Right, 1, RailGuideMask);
        // The stretch from 35 to 53, over the bus and the scaffold, must have no guide, and the
        // rest of the route must have one. There x keeps its last value.
        ASSERT_EQ(guide.has_value(), feet.z < 35 || feet.z > 53) << feet.z;
        // Stays 0.01 to the right of the guide, so the next ray starts 0.29 to the left of where
        // the guide was and can follow it either way.
        if (guide) feet.x = guide->point.x + 0.01f;
    }
    // The errors of all steps add up in feet, so ending at the middle and at the starting height
    // shows that the whole chain lines up.
    EXPECT_NEAR(feet.x, 0, 0.02f);
    EXPECT_NEAR(feet.y, 0.4f, 0.01f);
}

}  // namespace
