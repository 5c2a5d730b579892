/*
 * Feeds the positions of one finger to the engine frame by frame and compares the swipes and taps
 * that the input manager raises, under both of its methods; a last test checks the pause counter
 * by itself. Listen has to come before Stroke, because it connects the events to the string that
 * Stroke returns and empties.
 */
#include "platform/core/EnumNames.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "player/input/InputManager.h"
#include "player/input/PauseController.h"
#include "support/EngineTest.h"

class Touches : public EngineTest {
protected:
    void Listen(bool method1) {
        SceneObject& object = SceneObject::Create("Camera");
        object.Add<Camera>().fieldOfView = 45;
        auto& input = object.Add<InputManager>(method1);
        input.TouchSwipe.Connect(
            this, [this](InputManager*, Swipe::SwipeDirection s) { m_Events += fmt::format("{} ", EnumName(s)); });
        input.TouchTap.Connect(this, [this](InputManager*, const Touch&) { m_Events += "tap "; });
        input.TouchDoubleTap.Connect(this, [this](InputManager*, const Touch&) { m_Events += "double "; });
    }

    /// Touches down, goes through the offsets, lifts at the last, and gives the events raised.
    std::string Stroke(const std::vector<Vec2>& offsets, TouchPhase end = TouchPhase::Ended) {
        const Vec2 start(300, 400);
        Input::FeedFinger(0, TouchPhase::Began, start);
        // The last offset carries the end phase, so a stroke with one offset goes straight from
        // Began to its end. Cases that repeat their last offset have the finger move there first
        // and lift a frame later.
        for (size_t i = 0; i < offsets.size(); ++i) {
            RunFrames(1);
            Input::FeedFinger(0, i + 1 < offsets.size() ? TouchPhase::Moved : end, start + offsets[i]);
        }
        RunFrames(1);
        return std::exchange(m_Events, "");
    }

private:
    std::string m_Events;
};

TEST_F(Touches, AStrokeGivesOneSwipeOrOneTap) {
    Listen(false);
    // 55 pixels are still a tap and 60 are a swipe. The 200 upwards in the first case come after
    // the swipe to the right and add no second one. On an exact diagonal the vertical direction
    // wins.
    const std::vector<std::pair<std::vector<Vec2>, std::string>> cases = {
        {{{30, 0}, {60, 5}, {60, 200}, {60, 200}}, "Right "},
        {{{-60, 0}}, "Left "},
        {{{70, 70}}, "Up "},
        {{{70, -70}}, "Down "},
        {{{55, 0}, {55, 0}}, "tap "},
    };
    for (const auto& [offsets, events] : cases) {
        // The rest keeps a tap from pairing up with an earlier one.
        RunSeconds(1);
        EXPECT_EQ(Stroke(offsets), events);
    }
    EXPECT_EQ(Stroke({{0, 0}}), "tap double ");
    // A third tap in a row doubles again, so a pair is not used up by its double tap.
    EXPECT_EQ(Stroke({{0, 0}}), "tap double ");
    EXPECT_EQ(Stroke({{0, 0}}, TouchPhase::Canceled), "");
}

TEST_F(Touches, Method1CountsWholePixels) {
    Listen(true);
    // 20.9 counts as 20 and gives nothing, while the 22 of the next stroke are enough.
    EXPECT_EQ(Stroke({{20.9f, 0}, {20.9f, 0}}), "");
    RunSeconds(1);
    EXPECT_EQ(Stroke({{-11, 0}, {-22, 0}, {-22, 90}, {-22, 90}}), "Left ");
    RunSeconds(1);
    EXPECT_EQ(Stroke({{25, -25}, {25, -25}}), "Down ");
}

TEST(PauseController, CountsPausesAndNeverOwesOne) {
    PauseController::SetTimeScale(0.5f);
    // An unpause with nothing paused must not be owed: two pauses and one unpause then still leave
    // one, and time stands at 0. Passing true below drops both outstanding pauses at once.
    PauseController::Unpause(false);
    PauseController::Pause();
    PauseController::Pause();
    PauseController::Unpause(false);
    EXPECT_EQ(Time::Scale, 0);
    PauseController::Pause();
    PauseController::Unpause(true);
    EXPECT_EQ(Time::Scale, 0.5f);
}
