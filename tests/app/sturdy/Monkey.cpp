/*
 * Feeds the game one random input at a time and describes it for the log. Act lets DoSomething
 * roll a tap, a stroke or a driver line, then runs 0 to 11 frames. All rolls come from one seeded
 * Dice, so adding or moving a roll changes what every seed plays.
 */
#include "app/sturdy/Monkey.h"

#include "platform/device/Engine.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"

namespace {

void RunFrames(size_t count) {
    for (size_t frame = 0; frame < count; ++frame) Engine::RunFrame();
}

// Equal ends make a tap, with no frame between press and release. Otherwise a frame runs before
// each move, so the press is seen at the start point before the pointer leaves it.
void Stroke(Vec2 from, Vec2 to) {
    Input::FeedMouseMove(from);
    Input::FeedMouseButton(MouseButton::Left, true);
    for (const float t : {0.3f, 0.6f, 1.0f}) {
        RunFrames(from == to ? 0 : 1);
        Input::FeedMouseMove(Lerp(from, to, t));
    }
    Input::FeedMouseButton(MouseButton::Left, false);
    RunFrames(2);
}

}  // namespace

std::vector<WidgetInfo> Monkey::Buttons() {
    auto widgets = Canvas::VisibleWidgets();
    std::erase_if(widgets, [](const WidgetInfo& widget) {
        return !widget.isButton || !widget.isInteractable ||
               Canvas::HitTest(widget.screenRect.Centre()) != widget.object;
    });
    return widgets;
}

Vec2 Monkey::Anywhere() {
    return Vec2(m_Dice.Share(), m_Dice.Share()) * Screen::Size();
}

std::string Monkey::DoSomething() {
    static constexpr const char* Lines[] = {
        "key Escape", "key Escape", "key Escape", "key Left", "key Right",  "key Up",      "key Down",
        "wait 0.5",   "wait 1",     "wait 3.5",   "type Zoë", "key Return", "clock 20000", "focus off\nfocus on",
    };
    const auto buttons = Buttons();
    // Kinds 0 to 3 tap a button, 4 and 5 swipe, 6 taps a random point and 7 to 9 play a line. With
    // no button in reach, 0 to 3 swipe instead.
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
    m_Driver.Play(line);
    return line;
}

void Monkey::Act() {
    Log::Info("> {}", DoSomething());
    RunFrames(m_Dice.Below(12));
}
