/*
 * Tests the immediate-mode controls by feeding finger events to a small tree and reading what was
 * drawn. Each drawing pass updates the tree and then draws it, so a change to a control is visible
 * only after a frame has run. The cases cover an anchored, scaled button, a scroll view that
 * follows the finger, and the scroll view's subscription to the input manager.
 */
#include "foundation/gui/GUIButtonControl.h"
#include "foundation/gui/GUIStaticControls.h"
#include "menus/gui/GUIScrollViewControl.h"
#include "platform/ui/Canvas.h"
#include "player/input/InputManager.h"
#include "player/state/GameData.h"
#include "support/EngineTest.h"

namespace {

/// A tree on a screen of 960 by 1920 pixels, which is 1.5 times as wide and twice as high as the reference.
class GUIControlTest : public EngineTest {
protected:
    // The window size must be set before DetectDimensions, which takes the scale from it; 960 by
    // 1920 gives factors of 1.5 and 2. The input manager has to exist before a scroll view is
    // built, as that subscribes to it.
    GUIControlTest() {
        Screen::SetWindowSize(960, 1920);
        DrawingSettings::DetectDimensions();
        SceneObject::Create("Input").Add<InputManager>(true);
        ImmediateGui::Create(CanvasOrder::Screens).onPass.Connect(this, [this](Rect view) {
            root.OnUpdate(view);
            root.OnDraw(view);
        });
    }

    /// `point` is y down.
    static void Finger(TouchPhase phase, Vec2 point) {
        // The input counts y from the bottom, so a point at 1850 is fed as 1920 - 1850 = 70. One
        // frame per event keeps a press and its release from falling into the same frame.
        Input::FeedFinger(1, phase, {point.x, Screen::Size().y - point.y});
        RunFrames(1);
    }
    static void Tap(Vec2 point) {
        Finger(TouchPhase::Began, point);
        Finger(TouchPhase::Ended, point);
        RunFrames(1);
    }
    static bool IsShown(std::string_view text) {
        return std::ranges::count(Canvas::VisibleWidgets(), text, &WidgetInfo::label) > 0;
    }
    static auto Label(std::string text, Rect rect) {
        return std::make_unique<GUILabelControl>(text, rect, GUIStyle(), QLScaleType::NoScale);
    }

    GUIControl root;
};

TEST_F(GUIControlTest, AnAnchoredButtonIsClickedAndBouncesBack) {
    int clicks = 0;
    auto& button = root.AddChild(std::make_unique<GUIButtonControl>(
        GUIStyle(), "GO", Rect{-20, -10, 200, 50}, [&] { ++clicks; }, QLScaleType::Both, Vec2(1, 1)));
    button.AddChild(Label("Hint", {0, -60, 300, 50}));
    RunFrames(1);
    // The size 200 by 50 becomes 300 by 100. The anchor (1, 1) is the lower right corner and the
    // offset -20, -10 becomes -30, -20, so the right edge lies at 930 and the bottom at 1900,
    // giving 630 and 1800.
    EXPECT_EQ(button.DrawRectangle(), (Rect{630, 1800, 300, 100}));
    // This tap falls 10 pixels left of the button and must not count; the next lies 10 pixels
    // inside.
    Tap({620, 1850});
    Tap({640, 1850});
    EXPECT_EQ(clicks, 1);

    // Switching the button off hides it and stops its clicks, but its child is still drawn.
    button.SetActive(false);
    RunFrames(1);
    Tap({640, 1850});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(IsShown("GO"));
    EXPECT_TRUE(IsShown("Hint"));

    button.SetActive(true);
    RunFrames(1);
    EXPECT_LT(button.CurrentScale(), 0.1f);
    RunSeconds(2);
    EXPECT_NEAR(button.CurrentScale(), 1, 0.01f);
    EXPECT_TRUE(IsShown("GO"));
}

TEST_F(GUIControlTest, AScrollViewFollowsAFingerOnlyInTheStatisticsAndCoasts) {
    root.AddChild(std::make_unique<GUITextureControl>(DrawingSettings::FadeTexture(), Rect{0, 0, 600, 400},
                                                      QLScaleType::NoScale));
    auto& view = root.AddChild(
        std::make_unique<GUIScrollViewControl>(Rect{0, 0, 600, 400}, Rect{0, 0, 600, 1000}, QLScaleType::NoScale));
    view.AddChild(Label("First", {0, 0, 600, 60}));
    view.AddChild(Label("Last", {0, 940, 600, 60}));
    const auto stroke = [] {
        Finger(TouchPhase::Began, {300, 300});
        Finger(TouchPhase::Moved, {300, 280});
    };
    RunFrames(1);
    // The game state is not yet the statistics screen, so the same stroke that scrolls later has
    // no effect here.
    stroke();
    Finger(TouchPhase::Ended, {300, 280});
    EXPECT_TRUE(view.IsScrollAtTop() && IsShown("First") && !IsShown("Last"));

    GameData::GameState = GameState::MenuStatistics;
    stroke();
    // Moving the finger up by 20 pixels scrolls by 30, one and a half times as far.
    EXPECT_FLOAT_EQ(view.ScrollPosition.y, 30);
    Finger(TouchPhase::Ended, {300, 280});
    RunSeconds(2);
    // After the release the view coasts on and stops at its end: 1000 of content less the 400 in
    // view leaves 600.
    EXPECT_FLOAT_EQ(view.ScrollPosition.y, 600);
    EXPECT_TRUE(view.IsScrollAtBottom() && !IsShown("First") && IsShown("Last"));
}

TEST_F(GUIControlTest, AScrollViewUnsubscribesWhenItGoes) {
    {
        // The inner scope destroys the view before the second check. A handler left behind would
        // be called on a view that no longer exists.
        const GUIScrollViewControl view({}, {}, QLScaleType::NoScale);
        EXPECT_TRUE(InputManager::Instance->TouchMoved.HasHandlers());
    }
    EXPECT_FALSE(InputManager::Instance->TouchMoved.HasHandlers());
}

}  // namespace
