/*
 * Steps a camera rig by hand with made-up runner states and checks where its target comes to rest,
 * how wide the view grows, and how the intro shot gives way to the run. The fixture puts a camera
 * and a follower on one object and lets the rig make its target from it. The rig is kept between
 * calls, so each check within a test starts from where the last one left the target.
 */
#include "platform/net/RemoteConfig.h"
#include "platform/render/Camera.h"
#include "player/camera/GameCamera.h"
#include "player/camera/csSmoothFollow.h"
#include "player/state/GameData.h"
#include "support/EngineTest.h"

class RunCamera : public EngineTest {
protected:
    RunCamera() { rig.CreateNewCameraTarget(object); }

    /// The target's height after this long in that situation.
    float Settle(const GameCamera::Subject& runner, int steps = 600) {
        for (int step = 0; step < steps; ++step) rig.UpdatePosition(runner, 1 / 60.0f, follower);
        return rig.cameraTarget->Position().y;
    }

    // Must stay above the two members below, whose initialisers add their components to it.
    SceneObject& object = SceneObject::Create("Camera");
    Camera& camera = object.Add<Camera>();
    csSmoothFollow& follower = object.Add<csSmoothFollow>();
    GameCamera rig;
};

TEST_F(RunCamera, IgnoresSmallJumpsAndDucksForWhatIsOverhead) {
    // Half a unit up in the air leaves the target at its usual 1.66, while a whole unit lifts it
    // by only 0.3, to 1.96.
    EXPECT_NEAR(Settle({.position = {0, 0.5f, 0}, .onGround = false}), 1.66f, 0.01f);
    EXPECT_NEAR(Settle({.position = {0, 1, 0}, .onGround = false}), 1.96f, 0.01f);
    // A single step has to bring the target from 1.96 back down to 1.66.
    EXPECT_NEAR(Settle({}, 1), 1.66f, 0.01f);
    EXPECT_NEAR(Settle({.slideTimer = 0.3f}), 0.66f, 0.01f);
    EXPECT_NEAR(Settle({.slideTimer = 0.3f, .onSlide = true}), 1.66f, 0.01f);
    EXPECT_NEAR(Settle({.inPipe = true}), 0.345f, 0.01f);
    EXPECT_LT(Settle({.onScaffold = true}), 0.6f);
    // Brings the target back up from the scaffold height, so that the last check can't be met by a
    // leftover.
    Settle({});
    RemoteConfig::Activate(Json::Object({{"CameraPerspective", 2}}));
    EXPECT_NEAR(Settle({.onScaffold = true}), 1.66f, 0.01f);
}

TEST_F(RunCamera, WidensWithSpeed) {
    using enum PlayerState;
    for (const auto& [state, tunnelBoost, fov] :
         {std::tuple(SuperBoost, false, 70), {Flying, true, 65}, {Running, true, 75}, {Running, false, 45}}) {
        Settle({.state = state, .tunnelBoost = tunnelBoost});
        EXPECT_NEAR(camera.fieldOfView, fov, 0.1f);
    }
}

TEST_F(RunCamera, TheIntroShotHoldsTheRunForASecondAndHandsOverWithoutAJump) {
    Settle({.position = {0, 0, 8.8f}});
    follower.TargetDistance = 4;
    follower.SetNewTarget(rig.cameraTarget);
    follower.SetLerp({0, 2.65f, 5.1f}, {14, 0, 0});
    // 58 frames are just short of a second, so the cutscene must still be on; it then has 0.1 s in
    // which to end.
    RunFrames(58);
    EXPECT_TRUE(GameData::InCutscene);
    ASSERT_TRUE(RunUntil([] { return !GameData::InCutscene; }, 0.1f));
    EXPECT_NEAR(object.Position().z, 5.1f, 0.1f);
    RunSeconds(3);
    EXPECT_LT(glm::distance(object.Position(), Vec3(0, 2.66f, 4.4f)), 0.01f);
}
