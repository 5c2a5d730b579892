/*
 * Checks how obstacles are placed, move, sound, collide and carry coins, and where jumping is
 * refused. Most tests define a tile with one obstacle, launch, place it on a loose cell and then
 * call that cell's update by hand, so the runner stands still unless a test moves him. Models come
 * from a pool and return to it with their cell, which means that a model must lose all traces of
 * its last use when it is placed again.
 */
#include "RunTest.h"
#include "platform/audio/AudioSource.h"
#include "world/coins/GameCoinManager.h"
#include "world/obstacles/NoJumpZone.h"
#include "world/obstacles/ObstacleOverride.h"
#include "world/obstacles/SmashObstacle.h"
#include "world/obstacles/VKObstacle.h"

namespace {

// Holds one loose cell at a time and steps it by hand.
class Obstacles : public RunTest {
protected:
    void AddObstacleTile(std::string_view name, std::string_view fields) {
        AddTile(name, fmt::format(R"("Obstacles": [{{{}}}])", fields));
    }

    /// Places the tile's obstacle in the last one's stead, and returns its model.
    SceneObject& Place(const std::string& tile, enCellDir direction = enCellDir::North) {
        // Releasing the old cell first returns its model to the pool, so placing the same type
        // again can give the same object.
        if (m_Cell) m_Cell->Release();
        m_Cell = LooseCell(tile, direction);
        Run().CreateObstacles(*m_Cell);
        return *m_Cell->m_ObstacleList.at(0)->m_CachedTransform;
    }

    // Updates this cell alone, with no frame of the game around it. Sixty steps amount to one
    // second of movement.
    void Step(int frames) const {
        for (int frame = 0; frame < frames; ++frame) m_Cell->OnUpdate();
    }

    std::shared_ptr<stCell> m_Cell;
};

TEST_F(Obstacles, PathsAreWalkedOnceInLoopsOrThereAndBack) {
    // The expected x after each of five steps. At a speed of 1000 one step reaches the next node
    // and stops there, so the values name the nodes visited: a loop goes from 2 straight to 0, a
    // ping-pong back through 1.
    const std::pair<const char*, std::vector<float>> cases[] = {{"Once", {1, 2, 2, 2, 2}},
                                                                {"Loop", {1, 2, 0, 1, 2}},
                                                                {"PingPong", {1, 2, 1, 0, 1}},
                                                                {"Default", {0, 0, 0, 0, 0}}};
    for (const auto& [mode, nodes] : cases) {
        AddObstacleTile(mode,
                        fmt::format(R"("type": "AVOID1", "locationNodes": ["0,0,0", "1,0,0", "2,0,0"], "speed": 1000,
                                             "activationDistance": 50, "wrapMode": "{}")",
                                    mode));
    }
    LaunchRepeating();
    for (const auto& [mode, nodes] : cases) {
        const SceneObject& model = Place(mode);
        for (const float x : nodes) {
            Step(1);
            EXPECT_EQ(model.Position().x, x) << mode;
        }
    }
    // Default is the one mode refused, and it is reported once and not at each of its five steps.
    EXPECT_EQ(CountLogged("Wrap mode not set correctly for obstacle (avoid1)"), 1);
}

TEST_F(Obstacles, OnlyAPathThatIsWalkedOnceKeepsPaceWithTheRun) {
    const char* path =
        R"("type": "AVOID1", "locationNodes": ["0,0,0", "0,0,-40"], "speed": 10, "activationDistance": 50)";
    AddObstacleTile(
        "Once",
        fmt::format(
            R"({}, "rotationNodes": ["0,0,0", "0,90,0"], "rotationSpeed": 60, "rotationActivationDistance": 50)",
            path));
    AddObstacleTile("Loop", fmt::format(R"({}, "wrapMode": "Loop")", path));
    LaunchRepeating();
    // At half speed the path walked once covers 10 × 0.5 = 5 units in a second and turns 60 × 0.5
    // = 30 degrees. The loop ignores the run's speed and covers the full 10.
    GameData::PlayerRunSpeed = 0.5f;

    const SceneObject& once = Place("Once");
    Step(60);
    EXPECT_NEAR(once.Position().z, -5, 0.01f);
    EXPECT_NEAR(once.EulerAngles().y, 30, 0.01f);
    const SceneObject& loop = Place("Loop");
    Step(60);
    // Another second after the stop must add nothing, so the loop is still at -10.
    m_Cell->StopMovement();
    Step(60);
    EXPECT_NEAR(loop.Position().z, -10, 0.01f);
}

TEST_F(Obstacles, AnObstacleShowsAndSoundsFromTwoHundredUnitsAndMovesFromItsOwnDistance) {
    AddObstacleTile("Bus",
                    R"("type": "BUSLONG2", "locationNodes": ["0,0,0", "0,0,-9"], "speed": 9, "activationDistance": 30,
                              "idleSound": "BUS_MOVING")");
    LaunchRepeating();
    const SceneObject& bus = Place("Bus");
    // Puts the runner at a distance from the obstacle, which stands at zero, and updates once.
    const auto stepAt = [&](float z) {
        GameData::PlayerPosition.z = z;
        Step(1);
    };
    // Both distances are strict: at exactly 200 the bus is hidden, and at exactly 30 it stands
    // still.
    stepAt(-200);
    EXPECT_FALSE(bus.IsActiveSelf());
    stepAt(-199.9f);
    EXPECT_TRUE(bus.IsActiveSelf());
    EXPECT_TRUE(bus.Get<AudioSource>()->IsPlaying());
    stepAt(-30);
    EXPECT_EQ(bus.Position().z, 0);
    stepAt(-29);
    EXPECT_LT(bus.Position().z, 0);
}

TEST_F(Obstacles, NodesTurnWithTheirCell) {
    AddObstacleTile("Turned", R"("type": "SLIDE3", "locationNodes": ["1,0,2"], "rotationNodes": ["0,10,0"])");
    LaunchRepeating();
    const SceneObject& model = Place("Turned", enCellDir::East);
    EXPECT_EQ(model.name, "slide1");
    // Facing east turns the offset (1, 0, 2) into (2, 0, -1), and adds 90 degrees to the node's
    // own 10.
    EXPECT_TRUE(IsAt(model.Position(), {2, 0, -1}));
    EXPECT_NEAR(model.EulerAngles().y, 100, 0.01f);
}

TEST_F(Obstacles, APooledModelForgetsBeingSmashedAndItsLastTilesOverrides) {
    AddObstacleTile("Plain", R"("type": "JUMP1", "locationNodes": ["0,0,0"])");
    AddObstacleTile("Slippery", R"("type": "JUMP1", "locationNodes": ["0,0,0"], "animation": "HIT_BANANA")");
    LaunchRepeating();
    const Vec3 inside{0, 0.1f, 0};
    const SceneObject& model = Place("Slippery");
    // Taken once and read again after the second placing, which works because the pool returns the
    // same object.
    const auto& settings = *model.Get<ObstacleOverride>();
    Step(1);
    EXPECT_EQ(settings.animationToPlay, VKObstacleDefinition::AnimationType::HIT_BANANA);
    EXPECT_TRUE(m_Cell->CheckIfCollideWithAnObstacle(inside));
    // One unit higher is above the obstacle and counts as a miss.
    EXPECT_FALSE(m_Cell->CheckIfCollideWithAnObstacle(inside + Axis::Up));
    // Once smashed it no longer collides. Were this kept in the pool, the runner would pass
    // through a later, unbroken obstacle.
    model.Get<SmashObstacle>()->OnHit(true);
    EXPECT_FALSE(m_Cell->CheckIfCollideWithAnObstacle(inside));

    // If the pool gave another model, the checks below would prove nothing.
    ASSERT_EQ(&Place("Plain"), &model);
    Step(1);
    EXPECT_TRUE(m_Cell->CheckIfCollideWithAnObstacle(inside));
    EXPECT_FALSE(model.Get<SmashObstacle>()->beenHit);
    EXPECT_EQ(settings.animationToPlay, settings.DefaultAnimationToPlay);
}

TEST_F(Obstacles, CarriedCoinsFollowTheirObstacleAndGoWithIt) {
    AddObstacleTile("Carrier",
                    R"("type": "BUSLONG2", "locationNodes": ["0,0,5"], "CoinLocations": ["0,2,1", "0,2,2"])");
    LaunchRepeating();
    SceneObject& bus = Place("Carrier");
    Coin& carried = *m_Cell->m_Coins.at(0);
    Coin& pulled = *m_Cell->m_Coins.at(1);
    // A coin drawn by the magnet goes its own way and must not be tied to the bus any more.
    pulled.Magnetised = true;
    bus.Move({0, 0, -3});
    carried.UpdateCoin({});
    pulled.UpdateCoin({});
    // The bus stands at 5, so the coins start at 6 and 7. After a move of -3 the first is at 3,
    // and the magnetised one still at 7.
    EXPECT_TRUE(IsAt(carried.Object().Position(), {0, 2, 3}));
    EXPECT_TRUE(IsAt(pulled.Object().Position(), {0, 2, 7}));

    m_Cell->RemoveObstaclesIfNear();
    // Both coins go with the obstacle, including the one that had stopped following it.
    EXPECT_TRUE(m_Cell->m_Coins.empty());
    EXPECT_TRUE(GameCoinManager::GetInstance()->Coins.empty());
}

using NoJumpZones = EngineTest;

TEST_F(NoJumpZones, OnlyAnActiveZoneRefusesAndOnlyStrictlyWithinItsRadius) {
    SceneObject& zone = SceneObject::Create("Zone");
    zone.Add<NoJumpZone>();
    // The new zone gets a frame before it is asked.
    RunFrames(1);
    // The radius here is 1, and a point exactly on it is outside.
    EXPECT_TRUE(NoJumpZone::IsInNoJumpZone({0.99f, 0, 0}));
    EXPECT_FALSE(NoJumpZone::IsInNoJumpZone({1, 0, 0}));
    zone.SetActive(false);
    EXPECT_FALSE(NoJumpZone::IsInNoJumpZone({}));
    // Switched on again so that the refusal ends because the zone is destroyed and not because it
    // is inactive.
    zone.SetActive(true);
    zone.Destroy();
    RunFrames(1);
    EXPECT_FALSE(NoJumpZone::IsInNoJumpZone({}));
}

}  // namespace
