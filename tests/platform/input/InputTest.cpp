#include "platform/core/EnumNames.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "support/EngineTest.h"

namespace {

class InputTest : public EngineTest {
protected:
    /// The first touch of each of the next frames.
    static std::string Phases(int frames) {
        std::string phases;
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames(1);
            if (Input::Touches().empty()) continue;
            const Touch& touch = Input::Touches().front();
            phases += fmt::format("{}({},{}) ", EnumName(touch.phase), touch.position.x, touch.position.y);
        }
        return phases;
    }
};

}  // namespace

TEST_F(InputTest, AFlickWithinOneFrameStillShowsEveryPhase) {
    Input::FeedMouseMove({10, 10});
    Input::FeedMouseButton(MouseButton::Left, true);
    Input::FeedMouseMove({20, 10});
    Input::FeedMouseMove({90, 10});
    Input::FeedMouseButton(MouseButton::Left, false);
    EXPECT_EQ(Phases(5), "Began(10,10) Moved(90,10) Ended(90,10) ");
}

TEST_F(InputTest, ArrowKeysBecomeStrokesOneAfterAnotherUnlessAFieldHasTheKeyboard) {
    for (const Key key : {Key::Left, Key::Up}) Input::FeedKey(key, true);
    EXPECT_EQ(Phases(8), "Began(320,480) Moved(128,480) Ended(128,480) Began(320,480) Moved(320,672) Ended(320,672) ");

    Input::CaptureKeyboard(true);
    Input::FeedKey(Key::Right, true);
    EXPECT_EQ(Phases(1), "");
    EXPECT_FALSE(Input::WentDown(Key::Right));
    EXPECT_EQ(Input::TypedKeys(), std::vector{Key::Right});
}

TEST_F(InputTest, EitherShiftKeyHoldsShiftUntilBothAreUp) {
    const auto step = [](Key key, bool down) {
        Input::FeedKey(key, down);
        RunFrames(1);
        return std::tuple(Input::IsDown(Key::Shift), Input::IsDown(Key::LeftShift), Input::IsDown(Key::RightShift));
    };
    EXPECT_EQ(step(Key::LeftShift, true), std::tuple(true, true, false));
    EXPECT_EQ(step(Key::RightShift, true), std::tuple(true, true, true));
    EXPECT_EQ(step(Key::LeftShift, false), std::tuple(true, false, true));
    EXPECT_EQ(step(Key::RightShift, false), std::tuple(false, false, false));
    EXPECT_TRUE(Input::WentUp(Key::Shift));
}

TEST_F(InputTest, LosingFocusCancelsTheTouch) {
    Input::FeedMouseButton(MouseButton::Left, true);
    RunFrames(1);
    Engine::SetFocus(false);
    EXPECT_EQ(Phases(3), "Canceled(0,0) ");
}

TEST_F(InputTest, AWideWindowKeepsAPortraitViewInItsMiddle) {
    Screen::SetWindowSize(1280, 720);
    EXPECT_EQ(Screen::Viewport(), (Rect{370, 0, 540, 720}));
    Screen::SetPortraitOnly(false);
    EXPECT_EQ(Screen::Width(), 1280);
}
