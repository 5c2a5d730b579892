/*
 * Measures how the runner moves: speed and score, jumps, slides, lane changes, speed lanes and the
 * pause, along with the clips shown meanwhile. Times are counted in frames of a sixtieth of a
 * second and compared with distances and durations worked out by hand. The grind tests set the
 * animation state directly, without a rail, and compare the model's whole pose with the clip's.
 */
#include "platform/animation/ClipPlayer.h"
#include "player/RunnerTest.h"
#include "player/animation/PlayerAnimation.h"
#include "world/obstacles/NoJumpZone.h"

namespace {

// Lists the pose depth first, parent before children. Two calls on an unchanged hierarchy give the
// same order, so entries can be compared by index.
void CollectPose(const SceneObject& node, std::vector<Vec3>& positions, std::vector<Quat>& rotations) {
    positions.push_back(node.LocalPosition());
    rotations.push_back(node.LocalRotation());
    for (const SceneObject* child : node.Children()) CollectPose(*child, positions, rotations);
}

}  // namespace

class Moving : public RunnerTest {
protected:
    /// Whether the model stands as the clip has it now, with nothing left of the pose before it.
    static bool ShowsWhole(std::string_view clip) {
        ClipPlayer& clips = *Runner().m_PlayerObject->Get<ClipPlayer>();
        std::vector<Vec3> positions, sampledPositions;
        std::vector<Quat> rotations, sampledRotations;
        // The pose has to be read before sampling, which overwrites it on the same model.
        CollectPose(*Runner().m_PlayerObject, positions, rotations);
        clips.Sample(clip, clips.State(clip)->time);
        CollectPose(*Runner().m_PlayerObject, sampledPositions, sampledRotations);
        for (size_t i = 0; i < positions.size(); ++i) {
            // A quaternion and its negative are the same rotation, so the absolute dot product is
            // used; it is 1 when both agree.
            if (glm::distance(positions[i], sampledPositions[i]) > 1e-4f ||
                std::abs(glm::dot(rotations[i], sampledRotations[i])) < 1 - 1e-5f)
                return false;
        }
        return true;
    }
};

TEST_F(Moving, SpeedRisesWithTimeAndScoreAndDistanceFollowIt) {
    Runner().timeRunning = 60;
    RunFrames(1);
    EXPECT_NEAR(GameData::PlayerRunSpeed, 0.4875f, 1e-4f);

    RunAtTopSpeed();
    // Starts measuring just as a cell ends, so that the frames below can be counted from there.
    ASSERT_TRUE(RunUntil([] { return GameData::DistanceThisRun == 25; }));
    const float score = GameData::ScoreThisRun, z = Place().z;
    RunFrames(60);
    EXPECT_FLOAT_EQ(GameData::PlayerRunSpeed, 0.6f);
    // 0.6 times 39.95 is about 24 units in a second; the tolerance is about one frame's step of
    // 0.4.
    EXPECT_NEAR(Place().z - z, 0.6f * 39.95f, 0.41f);
    // Comes to 121.1 points for the second.
    EXPECT_NEAR(GameData::ScoreThisRun - score, 2 * (100 * 0.6f + 34 / 60.0f), 0.01f);
    // 101 frames in all are about 40 units. That passes one more cell end but not two, and the
    // distance grows by 25 at each.
    RunFrames(41);
    EXPECT_EQ(GameData::DistanceThisRun, 50);
    EXPECT_EQ(Complaints(), std::vector<std::string>());
}

TEST_F(Moving, AJumpIsAUnitHighAndLastsTwoThirdsOfASecond) {
    RunFrames(10);
    Go(Direction::Up);
    float peak = 0;
    int frames = 0;
    // A frame has to run before the height is tested, because the runner starts on the ground.
    do {
        RunFrames(1);
        peak = std::max(peak, Place().y);
    } while (++frames < 100 && Place().y > 0);
    EXPECT_NEAR(peak, 1.05f, 0.02f);
    EXPECT_NEAR(frames, 40, 1);
    RunSeconds(0.5f);
    EXPECT_TRUE(Shows("Running_Run"));
}

TEST_F(Moving, ASlideLastsAlmostASecondAndCannotBeRenewedUntilItIsNearlyOver) {
    Go(Direction::Down);
    RunFrames(30);
    EXPECT_TRUE(Shows("Running_Duck"));
    Go(Direction::Down);
    // Starts at 30 to include the frames already slid. The slide should end near frame 55 counted
    // from the first swipe; had the second one renewed it, it would last until about 85.
    int frames = 30;
    for (; frames < 200 && Movement().m_PlayerSlide > 0; ++frames) RunFrames(1);
    EXPECT_NEAR(frames, 1.5f / 1.63f * 60, 2);
    RunFrames(1);
    EXPECT_TRUE(Shows("Running_Run"));
}

TEST_F(Moving, SwipesAndArrowKeysChangeLaneAndTheEdgeTripsTheRunner) {
    Play("swipe left\nwait 0.3\nassert x = -1.5\nswipe left");
    EXPECT_TRUE(Shows("Running_StumbleLeft"));
    const float z = Place().z;
    RunFrames(12);
    // 12 frames are 0.2 s, during which the stumble divides the running speed by 1.3.
    EXPECT_NEAR(Place().z - z, GameData::PlayerRunSpeed * 39.95f * 0.2f / 1.3f, 0.02f);
    // Two presses lead from the left lane through the centre to the right one.
    Play("wait 0.5\nassert x = -1.5\nkey Right\nkey Right\nwait 0.6\nassert x = 1.5");
}

TEST_F(Moving, OnTheBoardTheRiderStumblesAndTheBoardRidesOn) {
    RaiseShield();
    Play("swipe left\nwait 0.3\nswipe left");
    EXPECT_TRUE(Shows("Hb_Stumble"));
    // The board has a clip player of its own, which must not take up the rider's stumble.
    EXPECT_FALSE(Runner().m_PlayerHoverBoard->Get<ClipPlayer>()->IsPlaying("Hb_Stumble"));
}

TEST_F(Moving, TheGrindStartsAtOnceOnARailMetAfresh) {
    PlayerAnimation& animation = *Runner().getPlayerAnim();
    // Lets the running clip settle first, so there is an earlier pose that could wrongly blend
    // into the grind.
    RunSeconds(1);
    ASSERT_TRUE(Shows("Running_Run"));
    animation.m_playerAnimationState = PlayerAnimation::AnimationState::GRINDING;
    animation.CheckRightAnimationPlaying(true, PlayerState::Grinding);
    RunFrames(1);
    EXPECT_TRUE(Shows("New Grind"));
    // The clip's name alone would pass during a blend, so the pose is compared as well.
    EXPECT_TRUE(ShowsWhole("New Grind"));
}

TEST_F(Moving, AJumpFromTheRailLeavesTheGrindSoThatItStartsAtOnceAgain) {
    using enum PlayerAnimation::AnimationState;
    PlayerAnimation& animation = *Runner().getPlayerAnim();
    RunSeconds(1);
    ASSERT_TRUE(Shows("Running_Run"));
    animation.m_playerAnimationState = GRINDING;
    animation.CheckRightAnimationPlaying(true, PlayerState::Grinding);
    ASSERT_TRUE(Shows("New Grind"));
    // Up in the air while the grind clip still shows, and back on the rail once it has ended.
    animation.m_playerAnimationState = JUMPING;
    animation.CheckRightAnimationPlaying(false, PlayerState::Grinding);
    // Stands in for the grind clip running out while the runner is in the air.
    Runner().m_PlayerObject->Get<ClipPlayer>()->Stop();
    animation.m_playerAnimationState = GRINDING;
    animation.CheckRightAnimationPlaying(true, PlayerState::Grinding);
    RunFrames(1);
    EXPECT_TRUE(ShowsWhole("New Grind"));
}

TEST_F(Moving, AnEarlyJumpIsKeptOnlyBriefly) {
    // A jump lasts about 0.67 s. A swipe at 0.5 s comes 0.17 s before landing and is kept, while
    // one at 0.2 s comes 0.47 s too early and is dropped. At 0.9 s the second jump, if there is
    // one, is near its peak.
    for (const auto& [swipeAfter, jumpsAgain] : {std::pair(0.5f, true), std::pair(0.2f, false)}) {
        Go(Direction::Up);
        RunSeconds(swipeAfter);
        Go(Direction::Up);
        RunSeconds(0.9f - swipeAfter);
        EXPECT_EQ(Place().y > 0.5f, jumpsAgain);
        RunSeconds(1);
    }
}

TEST_F(Moving, ADownSwipeDivesOutOfAJumpAndANoJumpZoneForbidsOne) {
    Go(Direction::Up);
    RunSeconds(0.25f);
    Go(Direction::Down);
    RunFrames(5);
    EXPECT_NEAR(Place().y, 0, 0.01f);

    // The zone is a child of the runner and moves along, so the runner can't leave it.
    SceneObject::Create("Zone", Runner().PlayerTransform).Add<NoJumpZone>();
    RunSeconds(1);
    Go(Direction::Up);
    RunFrames(10);
    EXPECT_NEAR(Place().y, 0, 0.01f);
    EXPECT_TRUE(WasLogged("Was in no jump zone!"));
}

TEST_F(Moving, FastAndSlowLanesActOnceForAMoment) {
    for (const auto& [type, factor] : {std::pair(FASTLANE, 1.5f), std::pair(SLOWLANE, 0.5f)}) {
        Lay({{type}});
        RunTo(-4);
        // The usual speed is read before the lane begins, as the lane multiplies it from then on.
        const float usual = GameData::PlayerRunSpeed;
        RunTo(-2);
        EXPECT_NEAR(GameData::PlayerRunSpeed, usual * factor, 0.002f);
        int frames = 0;
        RunTo(15, [&] { frames += GameData::SpeedOverride; });
        // The effect may last for 21 frames at most, about a third of a second.
        EXPECT_LE(frames, 21);
        EXPECT_NEAR(GameData::PlayerRunSpeed, usual, 0.005f);
    }
}

TEST_F(Moving, APauseFreezesTheRunnerAndItsClips) {
    Go(Direction::Down);
    Play("key Escape");
    const Vec3 place = Place();
    RunSeconds(2);
    // A swipe made during the pause must be lost, not saved up: x is still 0 after resuming.
    Go(Direction::Left);
    EXPECT_EQ(Place(), place);
    EXPECT_TRUE(Shows("Running_Duck"));
    // The wait of 1.1 s is longer than the slide interrupted by the pause, so the runner is up
    // again.
    Play("tap ResumeButton\nuntil gameState = Playing\nwait 1.1\nassert x = 0");
    EXPECT_TRUE(Shows("Running_Run"));
}
