/*
 * Checks that scenery moves, animates and goes back to its pool as the runner passes. The
 * SceneryParts tests build single components from JSON under one shared model, without a track.
 * The Scenery tests launch the real game on a repeating tile but start no run. They set the
 * runner's cell and speed in GameData themselves and mostly call the managers' update methods by
 * hand, so these values must be in place before the frames that use them.
 */
#include "RunTest.h"
#include "foundation/helpers/QLUtility.h"
#include "foundation/scene/PoolingManager.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scenes.h"
#include "world/environments/FernwayRunEnvironment.h"
#include "world/environments/ShaderChange.h"
#include "world/obstacles/VKBreakableObject.h"
#include "world/run/RunWorld.h"
#include "world/scenery/CarSceneryObjectManager.h"
#include "world/scenery/ChavManager.h"
#include "world/scenery/Clouds.h"
#include "world/scenery/SceneryMotion.h"
#include "world/scenery/VKTrashDumperManager.h"

namespace {

/// Components made as a model's extras make them.
class SceneryParts : public EngineTest {
protected:
    // Without a component the part is a bare named object, such as those that
    // "ButtonsToFlashBetween" looks up by name.
    SceneObject& AddPart(const std::string& name, std::string_view component = "") {
        RegisterWorldComponents();
        SceneObject& part = SceneObject::Create(name, &m_Model);
        if (!component.empty()) Template::MakeComponent(part, Json::Parse(component), m_Model);
        return part;
    }

    // Each call wraps the same m_Model for a new cell, so a second call stands for the model being
    // used again.
    std::shared_ptr<stCell> GiveModelToCell(Vec3 position) {
        auto cell = std::make_shared<stCell>(position, enCellDir::North, enCellType::RunA, nullptr);
        cell->SetCellModel(std::make_shared<QLManagedSceneObject>(&m_Model));
        return cell;
    }

    SceneObject& m_Model = SceneObject::Create("Model");
};

TEST_F(SceneryParts, MovingSceneryMeetsTheRunnerOnItsOwnCellOnly) {
    const SceneObject& along = AddPart("Along", R"({"type": "GameSceneryObject", "IsMoving": true})");
    const SceneObject& across =
        AddPart("Across", R"({"type": "GameSceneryObject", "IsMoving": true, "IsOnCrossroad": true,
                                                      "OffsetMultiplier": 2, "PositionOffset": [0, 1, 0]})");
    const auto cell = GiveModelToCell({0, 0, 100});
    GameData::PlayerTimer = 1;
    RunFrames(1);
    // The part waits 19.975 beyond its cell's centre at 100 while the runner is elsewhere. Once
    // the cell is the runner's, the same timer puts it 19.975 before the centre, at 80.025.
    EXPECT_TRUE(IsAt(along.Position(), {0, 0, 119.975f}));
    GameData::PlayerCurrentCell = cell;
    RunFrames(1);
    EXPECT_TRUE(IsAt(along.Position(), {0, 0, 80.025f}));
    // On a crossroad the motion is along x: OffsetMultiplier 2 makes 39.95 of the 19.975, and
    // PositionOffset adds the 1 in y.
    EXPECT_TRUE(IsAt(across.Position(), {-39.95f, 1, 100}));
}

TEST_F(SceneryParts, ABrokenPartFliesUntilItsModelIsUsedAgain) {
    SceneObject& part = AddPart("Fence", R"({"type": "VKBreakableObject"})");
    part.SetLocalPosition({3, 0, 0});
    // The test keeps no hold on this cell, only on the part, whose flight goes on in the frames
    // that follow.
    GiveModelToCell({})->Breakables.at(0)->BreakWithVelocity({0, 0, 10});
    RunSeconds(1);
    EXPECT_TRUE(IsAt(part.Position(), {3, -3.69f, 10}, 0.5f));
    GiveModelToCell({});
    // Another second shows that the flight has stopped too, and not just that the part was put
    // back once.
    RunSeconds(1);
    EXPECT_EQ(part.Position(), Vec3(3, 0, 0));
}

TEST_F(SceneryParts, FlashingShowsOneObjectAtATimeInTurn) {
    const std::array frames{&AddPart("A"), &AddPart("B"), &AddPart("C")};
    AddPart("Sign", R"({"type": "FlashSprite", "ButtonsToFlashBetween": ["A", "B", "C"]})");
    // The first quarter second moves the samples to 0.25, 0.75, 1.25 and 1.75 s, well away from
    // the changes at each half second, so a frame more or less does not matter.
    RunSeconds(0.25f);
    for (const size_t shown : {0, 1, 2, 0}) {
        for (size_t i = 0; i < frames.size(); ++i) EXPECT_EQ(frames[i]->IsActiveSelf(), i == shown);
        RunSeconds(0.5f);
    }
}

TEST_F(SceneryParts, ASpinnerTurnsAndAFloatBobsOnceItHasRested) {
    const SceneObject& spinner = AddPart("Sails", R"({"type": "Rotate", "rotationSpeed": 90})");
    SceneObject& buoy = AddPart("Buoy");
    // The buoy gets its place before its component is made, so AddPart cannot make both in one
    // call here.
    buoy.SetPosition({1, 5, 1});
    Template::MakeComponent(buoy, Json::Parse(R"({"type": "MeshFloat"})"), m_Model);
    RunSeconds(1);
    // 90 degrees a second for one second is a quarter turn, which brings the object's right to
    // point up.
    EXPECT_TRUE(IsAt(spinner.Rotation() * Axis::Right, Axis::Up, 0.03f));
    EXPECT_EQ(buoy.Position(), Vec3(1, 5, 1));
    RunSeconds(1.2f);
    // After 2.2 s the float has left its rest: x and z have gone from 1 to 0, and y is 0.02 below
    // its 5.
    EXPECT_TRUE(IsAt(buoy.Position(), {0, 4.98f, 0}));
}

TEST_F(SceneryParts, SurfacesSlideAndAWaterGroupMovesOnlyItsPlanes) {
    const auto& belt = AddPart("Belt", R"({"type": "ScrollTexture", "scrollSpeed": 0.75})").Add<MeshRenderer>();
    SceneObject& sea =
        AddPart("Sea", R"({"type": "WaterGroup", "nameToFind": "Wave", "waveSpeed": 2, "waveDirection": [1, -0.5]})");
    const auto& wave = SceneObject::Create("Wave", &sea).Add<MeshRenderer>();
    const auto& rock = SceneObject::Create("Rock", &sea).Add<MeshRenderer>();
    RunSeconds(2);
    // 0.75 for 2 s is 1.5, and the offset wraps at 1, which leaves 0.5.
    EXPECT_NEAR(belt.textureOffset.y, 0.5f, 0.02f);
    // Speed 2 times direction (1, -0.5) gives (2, -1) a second. This offset follows the clock
    // itself and does not wrap. The rock keeps 0 because its name is not the one in "nameToFind".
    EXPECT_EQ(wave.textureOffset, Vec2(2, -1) * Time::Now());
    EXPECT_EQ(rock.textureOffset, Vec2(0));
}

TEST_F(SceneryParts, ABillboardKeepsFacingTheCamera) {
    RegisterWorldComponents();
    SceneObject& camera = SceneObject::Create("Camera").Add<Camera>().Object();
    const SceneObject& plane = QLUtility::CreateBillboardWithMaterial({}, 1);
    for (const Vec3& side : {Axis::Right, -Axis::Forward}) {
        camera.SetPosition(side * 5.0f);
        RunFrames(2);
        // Both sides are unit vectors, so the distance check of IsAt compares directions here.
        EXPECT_TRUE(IsAt(plane.Rotation() * Axis::Forward, side));
    }
}

TEST_F(SceneryParts, TheHorizonSwingsOverAndBackInFortySeconds) {
    auto& horizon = m_Model.Add<ShaderChange>();
    horizon.Dynamic = horizon.usingY = true;
    // After 20 s both values are at 1; after 40 s x is at -1 and y at 0. So x swings across zero
    // while y stays on one side of it.
    for (const Vec2& bend : {Vec2(1, 1), Vec2(-1, 0)}) {
        RunSeconds(20);
        EXPECT_NEAR(Renderer::Global("_xVal"), bend.x, 0.01f);
        EXPECT_NEAR(Renderer::Global("_yVal"), bend.y, 0.01f);
    }
}

class Scenery : public RunTest {
protected:
    void SetUp() override { LaunchRepeating(); }
};

TEST_F(Scenery, EveryWorldHasWaterThatKeepsMovingWhenItsTileIsUsedAgain) {
    for (const FernwayRunEnvironment* world : Run().environments) {
        SCOPED_TRACE(EnumName(world->theme));
        const auto tiles = world->Templates();
        // The search puts each candidate through the pool once: made, run for a frame and
        // recycled. The Create that follows is therefore the second use of the tile found, which
        // is the case under test.
        const auto wet = std::ranges::find_if(tiles, [](const Template& tile) {
            const ManagedObject model = PoolingManager::Create(tile);
            RunFrames(1);
            PoolingManager::Recycle(model);
            const auto* ripples = model->transform().GetInChildren<MeshFloat>();
            return ripples && ripples->Object().Get<MeshRenderer>();
        });
        ASSERT_NE(wet, tiles.end());
        const SceneObject& ripples = PoolingManager::Create(*wet)->transform().Require("Ripples");
        const Vec3 before = ripples.Position();
        // A float rests for more than a second before it moves, so a shorter wait could see no
        // motion.
        RunSeconds(1.6f);
        EXPECT_GT(glm::distance(ripples.Position(), before), 0.2f);
    }
}

TEST_F(Scenery, TheDumperWaitsForTheRunnerShedsTrashAndLeaves) {
    VKTrashDumperManager& dumper = *VKTrashDumperManager::m_Instance;
    VKTrashDumperManager::CreateDumper(Cell(0));
    // Node 4 is still straight ahead at x 0, while node 6 lies 43.945 to the side and only about
    // 5.7 further on: the route ends in a turn off the track.
    EXPECT_TRUE(IsAt(dumper.PositionNodes[4], {0, 0, 154.09286f}));
    EXPECT_TRUE(IsAt(dumper.PositionNodes[6], {43.945f, 0, 159.8f}));
    const auto drive = [](float seconds) {
        // The comma calls the update and then yields false, so RunUntil never stops early and runs
        // for all the seconds. Its result means nothing here.
        return RunUntil([] { return VKTrashDumperManager::OnUpdate(), false; }, seconds);
    };
    // Taken now because the dumper gives up its Vehicle at the end, while the object itself stays
    // and is only switched off.
    const SceneObject& lorry = dumper.Vehicle()->transform();
    drive(1);
    // The runner is not yet on the dumper's cell, so a second of updates must not move the lorry.
    EXPECT_EQ(lorry.Position(), Vec3(0));

    GameData::PlayerCurrentCell = Run().m_cells[0];
    GameData::PlayerRunSpeed = 0.5f;
    drive(2);
    EXPECT_NEAR(lorry.Position().z, 6.6f, 0.1f);
    ASSERT_GE(dumper.m_ObstacleObjects.size(), 2u);
    const Handle<SceneObject> trash = dumper.m_ObstacleObjects[0].ObstacleMesh->m_CachedTransform;
    // The lorry has gone forward to about 6.6, but the trash lies behind the place where it
    // started.
    EXPECT_LT(trash->Position().z, 0);
    EXPECT_TRUE(dumper.DustParticles->IsLive());

    drive(65);
    EXPECT_FALSE(dumper.Vehicle());
    EXPECT_FALSE(lorry.IsActiveSelf());
    EXPECT_FALSE(trash->IsActiveSelf());
}

TEST_F(Scenery, ASmashedWalkerFliesAheadShrinksAwayAndIsUsedAgain) {
    ChavManager& manager = *Scenes::Find<ChavManager>();
    manager.AddChav(Cell(0), 0);
    Chav& walker = *manager.Chavs.at(0);
    walker.UpdateWalkingPosition(2);
    EXPECT_TRUE(IsAt(walker.Position(), {0, 0, -21.975f}, 0.28f));

    walker.KillChav();
    EXPECT_EQ(GameData::ChavsHit, 1);
    GameData::PlayerRunSpeed = 0.5f;
    for (int quarter = 0; quarter < 4; ++quarter) {
        // The walker must still be active as each quarter begins, so it may vanish only after the
        // full second.
        EXPECT_TRUE(walker.ChavActive);
        walker.UpdateSmashedPosition(0.25f);
        walker.UpdateSmashedSize(0.25f);
        walker.SetInactiveAfterSmash();
    }
    // That is 7.5 ahead of -21.975, gained in four quarter seconds at run speed 0.5.
    EXPECT_NEAR(walker.Position().z, -14.475f, 0.001f);
    manager.OnUpdate();
    EXPECT_TRUE(manager.Chavs.empty());

    manager.AddChav(Cell(1));
    // The same address shows that the walker came back from the pool. Its scale must be 1 again,
    // since the smash had shrunk it.
    EXPECT_EQ(manager.Chavs.at(0), &walker);
    EXPECT_EQ(walker.Object().LocalScale(), Vec3(1));
}

TEST_F(Scenery, CarsAndCloudsGoWithTheirCell) {
    // This cell is not on the run's chain, so the test can release it by itself.
    const auto cell = LooseCell("Tile");
    SceneObject& holder = SceneObject::Create("Scenery");
    cell->CarManager = &holder.Add<CarSceneryObjectManager>();
    cell->CarManager->carTemplate = Template::Load("Scenery/Car1");
    cell->CarManager->OnConstruct(2, *cell);
    // The list is copied so that the cars can still be examined after the cell has been released.
    const auto cars = cell->CarManager->m_CarMeshes;
    EXPECT_TRUE(IsAt(cars[1].Mesh->transform().Position() - cars[0].Mesh->transform().Position(), {19.975f, 0, 0}));

    holder.Add<Clouds>().cloudTemplates = {Template("Cloud", [](SceneObject&) {})};
    // Being in the cell's m_Clouds is what ties the cloud to the cell's release.
    const ManagedObject cloud = cell->m_Clouds.emplace_back(Clouds::SpawnCloud({}, {}, 4));
    EXPECT_TRUE(Bounds::Around({0, 26.5f, 0}, Vec3(5)).Contains(cloud->transform().Position()));

    cell->Release();
    EXPECT_FALSE(cars[0].Mesh->activeInScene());
    EXPECT_FALSE(cloud->activeInScene());
}

}  // namespace
