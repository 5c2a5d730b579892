/*
 * Checks how surroundings and moves act on the runner's state, the camera, the shadow, the effects
 * and the achievements. Pipe and roof are single boxes laid in the runner's path, with stops
 * before, inside and beyond them; the other tests use the track that the fixture provides.
 */
#include "missions/achievements/Achievements.h"
#include "platform/net/RemoteConfig.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scenes.h"
#include "player/RunnerTest.h"
#include "player/runner/RunnerLayers.h"

class Probes : public RunnerTest {
protected:
    /// Lays a course of one box, for the kinds of obstacle that no world has.
    SceneObject& LayBox(const std::string& name, Vec3 centre, Vec3 size) {
        Lay({});
        // The collider sits on a child of the obstacle, so a test can set the layer on the box and
        // the tag on its parent separately, as the pipe test does.
        SceneObject& obstacle = SceneObject::Create("Obstacle");
        obstacle.SetPosition(GameData::PlayerCurrentCell->GetNextCell()->CellPosition);
        SceneObject& box = SceneObject::Create(name, &obstacle);
        box.Add<BoxCollider>(centre, size);
        return box;
    }

    static float CameraHeight() { return Camera::Main()->Object().Position().y; }
};

TEST_F(Probes, APipeKeepsTheRunnerSlidingUntilItsEnd) {
    // The box is 30 long and centred on z 0, so the pipe spans -15 to 15. The slide starts at -18,
    // just before it, and 10 is still inside.
    SceneObject& pipe = LayBox("Tube", {0, 0.5f, 0}, {1.4f, 1.4f, 30});
    pipe.layer = SLIDABLE_LAYER;
    pipe.Parent()->tag = "Pipe";
    RunTo(-18);
    Go(Direction::Down);
    ASSERT_TRUE(RunTo(10));
    EXPECT_TRUE(Runner().inPipe);
    // Swiping up inside the pipe must not end the slide.
    Go(Direction::Up);
    EXPECT_GT(Movement().m_PlayerSlide, 1);
    ASSERT_TRUE(RunTo(40));
    EXPECT_FALSE(Runner().inPipe);
    EXPECT_LE(Movement().m_PlayerSlide, 0);
}

TEST_F(Probes, ARoofLowersTheCameraWhileItIsOverhead) {
    // The roof covers z -10 to 10, so the camera is measured before it at -12, under it at 9 and
    // well beyond it at 40.
    LayBox("Roof", {0, 2.4f, 0}, {6, 0.2f, 20});
    RunTo(-12);
    const float inTheOpen = CameraHeight();
    RunTo(9);
    EXPECT_LT(CameraHeight(), inTheOpen - 0.7f);
    RunTo(40);
    EXPECT_NEAR(CameraHeight(), inTheOpen, 0.05f);
}

TEST_F(Probes, TheHighPerspectiveRaisesTheCamera) {
    RunSeconds(3);
    const float usual = CameraHeight();
    RemoteConfig::Activate(Json::Object({{"CameraPerspective", 1}}));
    // The new value is active before the restart, and both heights are taken three seconds into a
    // run so that they compare.
    Restart();
    RunSeconds(3);
    EXPECT_GT(CameraHeight(), usual + 1);
}

TEST_F(Probes, TheShadowLiesOnTheGround) {
    RunSeconds(1);
    EXPECT_EQ(Scenes::FindObject("Shadow")->Position().y, 0);
}

TEST_F(Probes, AStumbleShowsItsDustUntilItIsOver) {
    const auto dust = [] { return Runner().effects.StumbleParticles->Object().IsActiveInHierarchy(); };
    const auto hideDust = [] { RunnerEffects::Show(Runner().effects.StumbleParticles, false); };
    Runner().Stumble(true, true);
    // Hiding the dust by hand proves that a running stumble shows it again in the next frame.
    // After the stumble the same step leaves it hidden.
    hideDust();
    RunFrames(1);
    EXPECT_TRUE(dust());
    RunSeconds(0.6f);
    hideDust();
    RunFrames(1);
    EXPECT_FALSE(dust());
}

TEST_F(Probes, TimeInTheAirFeedsItsOwnAchievement) {
    const auto progress = [](std::string_view name) {
        // The name must exist in the array, since the found entry is used without a check.
        return std::ranges::find(Achievements::AchievementsArray(), name, &Achievements::Name)->Progress();
    };
    Go(Direction::Up);
    RunSeconds(1);
    EXPECT_NEAR(progress("Board That Gravity Forgot"), 0.65f, 0.08f);
    EXPECT_EQ(progress("Make It Rain"), 0);
}
