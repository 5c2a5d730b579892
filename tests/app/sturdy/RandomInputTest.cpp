#include "app/sturdy/Sturdy.h"
#include "driver/GameTest.h"
#include "platform/core/Clock.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/storage/Settings.h"
#include "profile/PlayerData.h"

namespace {

/// A screen that is the same after this many inputs has no way on.
constexpr int Patience = 400;

/// Taps, drags, swipes, back keys and focus changes by chance. The seed also chooses the player.
class RandomInputTest : public GameTest, public testing::WithParamInterface<int> {
protected:
    void LaunchSomePlayer() {
        switch (GetParam() % 4) {
            case 0: return Launch();
            case 1: return LaunchAsRegular();
            case 2:
                Settings::Set("showPlaceholderAdverts", true);
                Play(
                    "give Coins 90000\ngive Gems 300\ngive ScratchCards 2\ngive ChestGemNumber 2\ngive "
                    "WatchedCharVideos 18");
                return LaunchAsRegular();
            default:
                Settings::Set("offline", true);
                Play("give regular\ngive Coins 0\ngive Hoverboard 0\ngive CompletedChestTutorial 0");
                return Launch();
        }
    }

    static std::vector<WidgetInfo> Buttons() {
        auto widgets = Canvas::VisibleWidgets();
        std::erase_if(widgets, [](const WidgetInfo& widget) {
            return !widget.isButton || !widget.isInteractable ||
                   Canvas::HitTest(widget.screenRect.Centre()) != widget.object;
        });
        return widgets;
    }

    static void Stroke(Vec2 from, Vec2 to) {
        Input::FeedMouseMove(from);
        Input::FeedMouseButton(MouseButton::Left, true);
        for (const float t : {0.3f, 0.6f, 1.0f}) {
            RunFrames(from == to ? 0 : 1);
            Input::FeedMouseMove(Lerp(from, to, t));
        }
        Input::FeedMouseButton(MouseButton::Left, false);
        RunFrames(2);
    }

    Vec2 Anywhere() { return Vec2(m_Dice.Share(), m_Dice.Share()) * Screen::Size(); }

    /// Says what it did.
    std::string DoSomething() {
        static constexpr const char* Lines[] = {
            "key Escape", "key Escape", "key Escape", "key Left", "key Right",  "key Up",      "key Down",
            "wait 0.5",   "wait 1",     "wait 3.5",   "type Zoë", "key Return", "clock 20000", "focus off\nfocus on",
        };
        const auto buttons = Buttons();
        const size_t kind = m_Dice.Below(10);
        if (kind < 4 && !buttons.empty()) {
            const WidgetInfo& button = m_Dice.Pick(buttons);
            Stroke(button.screenRect.Centre(), button.screenRect.Centre());
            return fmt::format("tap {}", button.name);
        }
        if (kind < 7) {
            const Vec2 from = Anywhere();
            const Vec2 to = kind == 6 ? from : Anywhere();
            Stroke(from, to);
            return fmt::format("stroke {} {} to {} {}", from.x, from.y, to.x, to.y);
        }
        const char* line = m_Dice.Pick(Lines);
        Play(line);
        return line;
    }

    /// Changes whenever the player gets anywhere.
    static std::string Whereabouts() {
        const Json state = Driver::State();
        std::string place =
            fmt::format("{} {} {}", state["menu"].AsText(), state["gameState"].AsText(), state["distance"].AsInt());
        for (const WidgetInfo& button : Buttons()) place += fmt::format(" {}", button.name);
        return place;
    }

    Dice m_Dice{GetParam()};
};

}  // namespace

TEST_P(RandomInputTest, NeverThrowsOverdrawsOrTrapsThePlayer) {
    LaunchSomePlayer();
    std::string place;
    for (int input = 0, unchanged = 0; input < Length(1000, 10000) && !HasFailure(); ++input) {
        Log::Info("> {} [{}]", DoSomething(), Driver::State()["menu"].AsText());
        RunFrames(static_cast<int>(m_Dice.Below(12)));

        for (const char* balance : {"Coins", "Gems", "Hoverboard", "SuperBoost", "ScoreBoost", "ScratchCards",
                                    "ChestCoinNumber", "ChestAdNumber", "ChestGemNumber", "currentXP"}) {
            ASSERT_GE(Driver::Field(balance).AsInt(), 0) << balance;
        }
        const std::string now = Whereabouts();
        unchanged = std::exchange(place, now) == now ? unchanged + 1 : 0;
        ASSERT_LT(unchanged, Patience) << place << "\n" << Driver::DescribeScreen();
    }
}

INSTANTIATE_TEST_SUITE_P(Sturdy, RandomInputTest, testing::Range(0, 10));
