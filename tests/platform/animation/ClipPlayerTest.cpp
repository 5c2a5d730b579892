#include "platform/animation/ClipPlayer.h"
#include "platform/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace {

/// Every clip but "Still" takes a node from x 0 to x 10 in one second; it rests at x -10.
class ClipPlayerTest : public EngineTest {
protected:
    static std::shared_ptr<ClipSet> MakeClips() {
        const Clip::Track slide{0, {0, 1}, {Vec4(0), Vec4(10, 0, 0, 0)}};
        return std::make_shared<ClipSet>(ClipSet{{{0, ClipChannel::Property::Position, Vec4(-10, 0, 0, 0)}},
                                                 {{"Once", 1, WrapMode::Once, false, {slide}},
                                                  {"Loop", 1, WrapMode::Loop, true, {slide}},
                                                  {"Hold", 1, WrapMode::ClampForever, false, {slide}},
                                                  {"PingPong", 1, WrapMode::PingPong, false, {slide}},
                                                  {"Still", 1, WrapMode::Loop}}});
    }

    float X() const { return node.LocalPosition().x; }

    SceneObject& node = SceneObject::Create("Node");
    ClipPlayer& player = node.Add<ClipPlayer>(MakeClips(), std::vector<Handle<SceneObject>>{&node});
};

TEST_F(ClipPlayerTest, EachWrapModeHasItsOwnEnd) {
    const std::tuple<const char*, bool, float> cases[] = {
        {"Once", false, 10}, {"Loop", true, 2.5f}, {"Hold", true, 10}, {"PingPong", true, 7.5f}, {"Still", true, -10}};
    for (const auto& [clip, goesOn, x] : cases) {
        player.Play(clip);
        RunFrames(75);
        EXPECT_EQ(player.IsPlaying(clip), goesOn) << clip;
        EXPECT_NEAR(X(), x, 0.01f) << clip;
    }
}

TEST_F(ClipPlayerTest, PlayingAgainDoesNotRestartButRewindingDoes) {
    player.State("Once")->speed = 2;
    player.Play("Once");
    RunFrames(12);
    player.CrossFade("Once");
    RunFrames(3);
    EXPECT_NEAR(X(), 5, 0.01f);

    EXPECT_FALSE(player.Play("Missing"));
    EXPECT_TRUE(WasLogged("Missing"));
    player.Rewind("Once");
    RunFrames(3);
    EXPECT_NEAR(X(), 1, 0.01f);
}

TEST_F(ClipPlayerTest, ACrossFadeBlendsFromThePresentPose) {
    player.Play("Hold");
    RunSeconds(2);
    player.CrossFade("Still", 0.5f);
    RunFrames(3);
    EXPECT_GT(X(), 0);
    EXPECT_LT(X(), 9);
    RunSeconds(0.5f);
    EXPECT_EQ(X(), -10);
}

TEST_F(ClipPlayerTest, HidingStopsAndShowingStartsTheAutomaticClip) {
    player.Play("Hold");
    node.SetActive(false);
    EXPECT_FALSE(player.IsPlaying());
    node.SetActive(true);
    EXPECT_TRUE(player.IsPlaying("Loop"));
}

}  // namespace
