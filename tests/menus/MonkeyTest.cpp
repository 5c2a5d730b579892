/*
 * Plays the game with random input for up to a thousand steps per seed. Each step either runs a
 * scripted line or uses a control that a finger could reach, and afterwards the game must offer a
 * way on, if need be after one press of the back key. What was done is noted in a trail, whose end
 * is printed on failure. The dice are seeded from the test parameter, so the same seed gives the
 * same sequence of throws.
 */
#include <random>

#include "MenusTest.h"
#include "menus/topbar/Topbar.h"
#include "platform/device/Application.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "player/runner/GamePlayer.h"
#include "player/state/GameData.h"
#include "player/state/GameState.h"
#include "player/state/PlayerState.h"
#include "profile/Saved.h"
#include "rewards/scratchcards/ScratchSurface.h"
#include "rewards/scratchcards/ScratchcardMenu.h"

namespace {

/// Plays the game at random. An exception anywhere fails the test, and so does a screen from which neither a
/// button nor the back key leads on.
class MonkeyTest : public MenusTest, public testing::WithParamInterface<unsigned> {
protected:
    /// The buttons that a finger can reach, but for the one that confirms quitting.
    static std::vector<WidgetInfo> ReachableButtons() {
        std::vector<WidgetInfo> widgets = Canvas::VisibleWidgets();
        // The hit test at the centre drops buttons that lie beneath something else, such as a
        // pop-up.
        std::erase_if(widgets, [](const WidgetInfo& widget) {
            return !widget.isButton || !widget.isInteractable || widget.name == "yesBtn" ||
                   Canvas::HitTest(widget.screenRect.Centre()) != widget.object;
        });
        return widgets;
    }

    static bool CanScratch() {
        const ScratchSurface& foil = *Menus().scratchcardPopup->image;
        return foil.interactable && Canvas::HitTest(foil.GetRect().ScreenRect().Centre()) == &foil.Object();
    }

    /// One stroke across the foil, at any height.
    void Scratch() {
        const Rect foil = Menus().scratchcardPopup->image->GetRect().ScreenRect();
        // The dice give 0 to 8, so the stroke runs at one to nine tenths of the height and never
        // along the edge.
        const float y = foil.y + foil.height * static_cast<float>(1 + m_Dice() % 9) / 10;
        m_Trail += " [scratch]";
        Input::FeedMouseMove({foil.x + 1, y});
        Input::FeedMouseButton(MouseButton::Left, true);
        // Press, move and release fall into separate frames, so that the foil sees a stroke and
        // not a click.
        RunFrames(1);
        Input::FeedMouseMove({foil.Max().x, y});
        RunFrames(1);
        Input::FeedMouseButton(MouseButton::Left, false);
        RunFrames(1);
    }

    static bool HasWayOn() {
        if (CanScratch()) return true;
        // A run in progress needs no button, since the game moves on by itself until the runner
        // dies.
        const bool running =
            GameData::GameState == GameState::Playing && GamePlayer::GamePlayerPlayerState() != PlayerState::Dead;
        // Buttons of the top bar do not count, or a screen with nothing else to press would pass
        // as having a way on.
        return running || std::ranges::any_of(ReachableButtons(), [](const WidgetInfo& button) {
                   return !button.object->IsWithin(Menus().topbar->Object());
               });
    }

    void TapAnything() {
        if (CanScratch()) return Scratch();
        const std::vector<WidgetInfo> buttons = ReachableButtons();
        // Having nothing to tap is no failure here; the step loop judges whether the game is
        // stuck.
        if (buttons.empty()) return;
        const WidgetInfo& button = buttons[m_Dice() % buttons.size()];
        m_Trail += fmt::format(" {}", button.name);
        Input::FeedMouseMove(button.screenRect.Centre());
        Input::FeedMouseButton(MouseButton::Left, true);
        Input::FeedMouseButton(MouseButton::Left, false);
        RunFrames(3);
    }

    void Act() {
        static constexpr std::array Lines{"swipe left", "swipe right",         "swipe up", "swipe down",
                                          "key Escape", "focus off\nfocus on", "wait 0.4", "wait 2"};
        // There are 8 lines and 16 outcomes: 0 to 7 pick a line, 8 to 15 a tap, so half the steps
        // are taps.
        const size_t choice = m_Dice() % (2 * Lines.size());
        if (choice >= Lines.size()) return TapAnything();
        m_Trail += fmt::format(" [{}]", Lines[choice]);
        Play(Lines[choice]);
    }

    std::mt19937 m_Dice{GetParam()};
    std::string m_Trail;
};

TEST_P(MonkeyTest, NeverCrashesTheGameOrGetsStuck) {
    constexpr size_t TrailShown = 400;
    // Of the seeds in use only 2 is even and begins with the age slider; 1 and 3 begin as a
    // regular player with money to spend.
    if (GetParam() % 2 == 0) {
        Launch();
        Play("drag AgeSlider 10 0");
    } else {
        LaunchAsRegular();
        Play("give Coins 20000\ngive Gems 100");
    }
    // Stops at the first failure, so the trail ends with the step that caused it.
    for (int step = 0; step < 1000 && !HasFailure(); ++step) {
        Act();
        EXPECT_FALSE(Application::IsQuitting());
        // The game gets time to finish what it is showing before the back key is tried, and the
        // same time again after it.
        if (RunUntil(HasWayOn)) continue;
        Play("key Escape");
        EXPECT_TRUE(RunUntil(HasWayOn));
    }
    // Taking the smaller length keeps the unsigned subtraction from wrapping: a trail of 150
    // characters is printed from 0, one of 1000 from 600.
    if (HasFailure()) ADD_FAILURE() << "After" << m_Trail.substr(m_Trail.size() - std::min(m_Trail.size(), TrailShown));
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, testing::Values(1u, 2u, 3u));

}  // namespace
