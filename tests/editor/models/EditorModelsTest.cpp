/*
 * Checks that the editor has something to draw for its tiles and obstacles. Resource paths are
 * worked out from type, theme and location, and the models made from those paths must contain
 * triangles. Further tests cover the sharing of materials and the component that shows a list of
 * meshes one after another.
 */
#include "editor/gui/TSUtility.h"
#include "editor/models/EditorModels.h"
#include "editor/models/MeshFilterTest.h"
#include "editor/models/ResourcePaths.h"
#include "editor/models/TSMaterialManager.h"
#include "platform/core/EnumNames.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"
#include "support/EngineTest.h"

namespace {

using EditorModelsTest = EngineTest;
using enum enCellTheme;

// Goes through the full product of the enums, so a newly added theme, type or location is covered
// here without a change to the test.
TEST_F(EditorModelsTest, EveryTileAndObstacleHasSomethingToShow) {
    const auto hasTriangles = [](const SceneObject& mesh) { return TSUtility::CalculateObjectTriangleCount(mesh) > 0; };
    for (const enCellTheme theme : EnumValues<enCellTheme>()) {
        for (const VKObstacleType type : EnumValues<VKObstacleType>()) {
            EXPECT_TRUE(hasTriangles(EditorModels::MakeObstacle(ResourcePaths::OfObstacle(type, theme), type, theme)))
                << EnumName(theme) << ' ' << EnumName(type);
        }
        for (const enCellType type : EnumValues<enCellType>()) {
            for (const SegmentSpawnLoc location : EnumValues<SegmentSpawnLoc>()) {
                const std::string_view path = ResourcePaths::OfTile(type, theme, location);
                EXPECT_TRUE(hasTriangles(EditorModels::MakeTile(path, theme))) << path;
            }
        }
    }
}

TEST(ResourcePaths, FollowThemeAndLocation) {
    using enum SegmentSpawnLoc;
    using ResourcePaths::OfObstacle, ResourcePaths::OfTile;
    EXPECT_EQ(OfTile(enCellType::RunB, City, Park), "Env/City/Inner City/City_InnerCity_B");
    // The location takes part in the choice: RunB in the City ends in B for Park, but in A for
    // Anywhere.
    EXPECT_EQ(OfTile(enCellType::RunB, City, Anywhere), "Env/City/Inner City/City_InnerCity_A");
    EXPECT_EQ(OfTile(enCellType::RunD, Islands, Park), "Env/Island/Inner/Island_A_3");
    EXPECT_EQ(OfTile(enCellType::AreaTransition, Islands, FromTunnel), "Env/Island/Inner/Island_Start");
    EXPECT_EQ(OfObstacle(VKObstacleType::BUSLONG4, Islands), "Obstacles/Park/Long/Bus_4");
    // The folder does not always bear the theme's name: Aztec obstacles come from "Wild West", and
    // Islands ones from "Park".
    EXPECT_EQ(OfObstacle(VKObstacleType::BUSLONG4, Aztec), "Obstacles/Wild West/Long/Bus_4");
    // This path ends at a folder and names no model. MakeObstacle must still give triangles for
    // it, as the first test asks that of every type and theme.
    EXPECT_EQ(OfObstacle(VKObstacleType::AVOID2, City), "Obstacles/City/Avoid/");
}

TEST(TSMaterialManager, SharesOneMaterialForATextureAndKind) {
    TSMaterialManager& manager = TSMaterialManager::Instance();
    const Texture texture(1, 1);
    // Pointers are compared, so the second call must return the very same material and not an
    // equal one. The kind is part of the key, and a null texture gives a null material.
    EXPECT_EQ(manager.GetBasicMaterial(&texture), manager.GetBasicMaterial(&texture));
    EXPECT_NE(manager.GetBasicMaterial(&texture), manager.GetSemiAlphaMaterial(&texture));
    EXPECT_EQ(manager.GetBasicAlphaMaterial(nullptr), nullptr);
}

TEST_F(EditorModelsTest, MeshesAreShownInTurn) {
    SceneObject& object = SceneObject::Create("Stand");
    const MeshRenderer& renderer = object.Add<MeshRenderer>();
    auto& cycle = object.Add<MeshFilterTest>();
    cycle.m_baseSceneObject = &object;
    cycle.m_MeshArray = {Mesh::Box(), Mesh::Sphere()};
    // After about 1.1, 2.2 and 3.3 seconds the renderer must hold mesh 0, mesh 1 and mesh 0 again,
    // so the turn wraps at the end of the array.
    for (const size_t shown : {0, 1, 0}) {
        RunSeconds(1.1f);
        EXPECT_EQ(renderer.mesh, cycle.m_MeshArray[shown]);
    }
}

}  // namespace
