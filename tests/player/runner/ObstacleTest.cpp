/*
 * Lays short courses of obstacles and checks which moves get the runner through, and at what
 * height and in what lane. Each test runs twice, once at starting speed and once at top speed.
 * Positions along the track are relative to the laid course, negative before its centre, and RunTo
 * tells whether the runner is still alive on arrival.
 */
#include "platform/core/EnumNames.h"
#include "platform/device/Engine.h"
#include "player/RunnerTest.h"

/// Every obstacle against the real colliders, at the slowest and at the fastest speed.
class Obstacles : public RunnerTest, public testing::WithParamInterface<bool> {
protected:
    void Course(const std::vector<Piece>& pieces) {
        // Comes first, so that neither the speed nor the course is set on a run that is about to
        // be thrown away. The last course may well have ended in a crash.
        Restart();
        if (GetParam()) RunAtTopSpeed();
        Lay(pieces);
    }

    /// Makes the move a third of a second before the obstacle's centre.
    bool Survives(VKObstacleType type, Direction move, float x = 0) {
        Course({{type, x}});
        // At top speed the runner covers about 24 units a second, so 8 units are a third of a
        // second; at the slowest about 15, so 5 units take as long.
        RunTo(GetParam() ? -8 : -5);
        Go(move);
        return RunTo(8);
    }
};

INSTANTIATE_TEST_SUITE_P(AtSpeed, Obstacles, testing::Bool(),
                         [](const auto& speed) { return speed.param ? "Fastest" : "Slowest"; });

TEST_P(Obstacles, EachYieldsOnlyToItsOwnMove) {
    // The two flags say whether a jump or a slide gets past; doing nothing must fail for all the
    // types listed.
    struct Group {
        std::vector<VKObstacleType> types;
        bool byJump, bySlide;
    };
    const std::vector<Group> groups = {
        {{AVOID1, AVOID2, AVOID3, AVOID4, AVOID5, AVOID6, AVOID7, AVOID8, AVOID9, AVOID10, AVOID11, SCAFFOLD_AVOID2},
         false,
         false},
        {{JUMP1, JUMP2, JUMP3, JUMP4, JUMP5, JUMP6, JUMP7, JUMP8, JUMP9, ONELANE1, ONELANE2, ENEMY}, true, false},
        {{SLIDE1, SLIDE2, SLIDE3}, false, true},
        {{JUMPSLIDE1, JUMPSLIDE2, JUMPSLIDE3}, true, true},
    };
    for (const Group& group : groups) {
        for (const VKObstacleType type : group.types) {
            SCOPED_TRACE(EnumName(type));
            EXPECT_FALSE(Survives(type, Direction::None));
            EXPECT_EQ(Survives(type, Direction::Up), group.byJump);
            EXPECT_EQ(Survives(type, Direction::Down), group.bySlide);
        }
    }
}

TEST_P(Obstacles, OneLaneBlockersLeaveTheOtherLanesFree) {
    for (const VKObstacleType type : {AVOID1, AVOID7, JUMP3, SLIDE1, ONELANE1, ONELANE2, BUSLONG2}) {
        EXPECT_TRUE(Survives(type, Direction::Left)) << EnumName(type);
    }
    // Shifted left by half a lane, the blocker still leaves the right lane free.
    EXPECT_TRUE(Survives(AVOID9, Direction::Right, -0.75f));
    // This one is the other way round: the centre is free and a move to the right is deadly.
    EXPECT_TRUE(Survives(ONELANE3, Direction::None));
    EXPECT_FALSE(Survives(ONELANE3, Direction::Right));
    EXPECT_FALSE(Survives(BUSLONG2, Direction::None));
}

TEST_P(Obstacles, RampsLeadOntoRoofsAndTheRunnerDropsOffTheEnd) {
    const std::vector<std::vector<Piece>> courses = {
        {{RAMP1, 0, -12}, {BUSLONG8}},
        {{RAMP2, 0, -13}, {BUSLONG4, 0, -4}, {BUSLONG4, 0, 4}},
        {{RAMP3}},
        {{RAMP4, 0, -4}},
        {{SCAFFOLD_RAMP, 0, -12}, {SCAFFOLD_BLOCK_FRONT, 0, -2}, {SCAFFOLD_FLAT, 0, 8}},
        {{SCAFFOLD_TRIGGER_START, 0, -18}, {SCAFFOLD_RAMP, 0, -12}, {SCAFFOLD_H, 0, -2}, {SCAFFOLD_BLOCK_SIDE, 0, 8}},
    };
    for (const auto& course : courses) {
        // The last piece names the course in a failure message.
        SCOPED_TRACE(EnumName(course.back().type));
        Course(course);
        EXPECT_TRUE(RunTo(5));
        // Roofs and scaffold tops lie at 1.8. By 30 the course is over and the runner must be back
        // on the ground.
        EXPECT_NEAR(Place().y, 1.8f, 0.01f);
        EXPECT_TRUE(RunTo(30));
        EXPECT_NEAR(Place().y, 0, 0.01f);
    }
}

TEST_P(Obstacles, RoofsCanBeCrossedSidewaysAndOverGaps) {
    // The ramp leads onto a bus in the centre, with two more in the lane to the right, 18 apart.
    // The runner changes over on the roofs and has to jump the gap between the last two.
    Course({{RAMP1, 0, -16}, {BUSLONG6, 0, -6}, {BUSLONG6, Lane, -4}, {BUSLONG6, Lane, 14}});
    RunTo(-8);
    Go(Direction::Right);
    RunTo(1);
    Go(Direction::Up);
    EXPECT_TRUE(RunTo(19));
    EXPECT_NEAR(Place().x, Lane, 0.01f);
    EXPECT_NEAR(Place().y, 1.8f, 0.01f);
}

TEST_P(Obstacles, ASideOnBumpThrowsTheRunnerBackIntoItsLane) {
    for (const VKObstacleType type : {BUSLONG12, RAMP2, SCAFFOLD_BLOCK_SIDE}) {
        SCOPED_TRACE(EnumName(type));
        Course({{type, Lane}});
        // The swipe comes when the runner is already alongside, so it hits the obstacle's side and
        // not its front.
        RunTo(-1);
        Go(Direction::Right);
        EXPECT_TRUE(RunTo(20));
        // Exactly 0, as the runner must be put fully back into the centre lane.
        EXPECT_EQ(Place().x, 0);
    }
}

TEST_P(Obstacles, AScaffoldCanBeRunUnderAndLowersTheCamera) {
    Course({{SCAFFOLD_H, 0, -5}, {SCAFFOLD_AVOID1, 0, 5}});
    EXPECT_TRUE(RunTo(0));
    EXPECT_TRUE(Runner().onScaffold);
    EXPECT_TRUE(RunTo(18));
    EXPECT_FALSE(Runner().onScaffold);
}

TEST_P(Obstacles, ARailCarriesTheRunnerRoundBendsAndUpAndDown) {
    // The rail runs from the centre to the left lane, climbs, bends back to the centre up high,
    // comes down and ends in the right lane.
    Course({{GRINDSTART, 0, -17.5f},
            {GRINDSHORTLEFTTURN, 0, -10},
            {GRINDUP, -Lane, 0},
            {GRINDUPPERRIGHTTURN, -Lane, 10},
            {GRINDUPPERDOWN, 0, 20},
            {GRINDSHORTRIGHTTURN, 0, 30}});
    RunTo(-15);
    // Handed to RunTo to be checked along the way, so even a brief loss of the rail fails, with
    // the place where it happened.
    const auto staysOn = [&] { EXPECT_EQ(State(), PlayerState::Grinding) << Place().z; };
    RunTo(5, staysOn);
    EXPECT_NEAR(Place().x, -Lane, 0.1f);
    EXPECT_NEAR(Place().y, 1.8f, 0.1f);
    EXPECT_TRUE(Shows("New Grind"));
    RunTo(34, staysOn);
    EXPECT_TRUE(RunTo(50));
    EXPECT_EQ(State(), PlayerState::Running);
    EXPECT_NEAR(Place().x, Lane, 0.01f);
    EXPECT_TRUE(Shows("Running_Run"));
    EXPECT_GT(PlayerData::GrindingTime, 2);
}

TEST_P(Obstacles, ARailCanBeLeftAndJoinedSidewaysAndJumpedOn) {
    Course({{GRINDSTART, 0, -17.5f},
            {GRINDSTRAIGHT, 0, -10},
            {GRINDSTRAIGHT},
            {GRINDSTRAIGHT, 0, 10},
            {GRINDSTRAIGHT, 0, 20},
            {GRINDSTRAIGHT, 0, 30}});
    RunTo(-6);
    Go(Direction::Left);
    // Stepping off to the left ends the grind while the rail goes on beside the runner, who can
    // therefore rejoin it below.
    RunTo(4);
    EXPECT_EQ(State(), PlayerState::Running);
    EXPECT_NEAR(Place().x, -Lane, 0.01f);

    Go(Direction::Right);
    RunTo(11);
    EXPECT_EQ(State(), PlayerState::Grinding);
    Go(Direction::Up);
    // The jump must clearly leave the rail and still come down on it by 32.
    EXPECT_GT(PeakUntil(32), 1.4f);
    EXPECT_EQ(State(), PlayerState::Grinding);
}

TEST_P(Obstacles, ASpringThrowsTheRunnerOverATallBlocker) {
    Course({{SPRING_PLATFORM, 0, -15}, {AVOID1, 0, -3}});
    // The spring throws the runner to about four times the height of a normal jump.
    EXPECT_NEAR(PeakUntil(20), 4.1f, 0.1f);
    EXPECT_FALSE(IsDead());
    EXPECT_FALSE(Runner().Springing);
}

TEST_P(Obstacles, AChuteSendsTheRunnerIntoASlide) {
    // SLIDE1 can only be passed in a slide. It stands 3 behind the chute and no move is made, so
    // getting through shows that the chute started one.
    Course({{SLIDEY}, {SLIDE1, 0, 3}});
    EXPECT_TRUE(RunTo(4));
    EXPECT_TRUE(Runner().onSlide);
    EXPECT_TRUE(RunTo(20));
    EXPECT_FALSE(Runner().onSlide);
}

TEST_P(Obstacles, TheTunnelBlockerIsSmashedAtSpeedWithoutAMove) {
    Course({{TUNNEL_BLOCKER}});
    RunTo(10);
    EXPECT_TRUE(Runner().TunnelBoost);
    // Twice the usual top speed of 0.6; by 40 the boost must have worn off completely.
    EXPECT_GT(GameData::PlayerRunSpeed, 1.2f);
    EXPECT_TRUE(RunTo(40));
    EXPECT_FALSE(Runner().TunnelBoost);
    EXPECT_LE(GameData::PlayerRunSpeed, 0.6f);
}

TEST_P(Obstacles, LongFramesDoNotCarryTheRunnerThroughAThinOne) {
    // A frame of 0.1 s covers some 1.5 to 2.4 units, which could step right over a thin obstacle
    // if only the end points were tested.
    for (const VKObstacleType type : {JUMP2, SLIDE1, AVOID9, ONELANE1}) {
        Course({{type}});
        while (!IsDead() && Place().z < 10) Engine::RunFrame(0.1f);
        // The loop also ends at 10, so this tells a hit from a runner who slipped through.
        EXPECT_TRUE(IsDead()) << EnumName(type);
    }
}
