/*
 * Flies an object along a curve by running frames and checks its place and size halfway, its
 * landing, and that onExit fires once per flight.
 */
#include "platform/ui/Ui.h"
#include "rewards/flight/RewardCollection.h"
#include "support/EngineTest.h"

using RewardCollectionTest = EngineTest;

TEST_F(RewardCollectionTest, AFlightBendsSidewaysShrinksAndLandsOnce) {
    auto& flight = SceneObject::Create("Flight").Add<RewardCollection>();
    int landings = 0;
    flight.onExit.Connect(&flight, [&landings] { ++landings; });
    flight.startSize = Vec2(1);
    flight.endPosition = {0, 400};
    flight.curveStrength = -200;

    flight.PerformAnimation();
    RunFrames(29);
    // Halfway to y 400 the sideways bend is half of curveStrength, -200 / 2 = -100, and the size
    // has halved.
    EXPECT_NEAR(flight.Object().Position().x, -100, 1);
    EXPECT_NEAR(flight.Object().Position().y, 200, 10);
    EXPECT_NEAR(flight.Object().LocalScale().x, 0.5f, 0.03f);
    EXPECT_EQ(landings, 0);
    RunFrames(60);
    EXPECT_NEAR(flight.Object().Position().y, 400, 0.01f);
    EXPECT_EQ(landings, 1);

    // At speed 0 the landing is reported inside the call, before a frame has run, and the object
    // stands at y 0.
    flight.speed = 0;
    flight.PerformAnimation();
    EXPECT_EQ(flight.Object().Position().y, 0);
    EXPECT_EQ(landings, 2);
}
