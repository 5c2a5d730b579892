#pragma once

#include "platform/input/Input.h"
#include "platform/ui/Ui.h"
#include "support/EngineTest.h"

/// An engine with a finger to work the canvas. Points are in canvas space.
class UiTest : public EngineTest {
protected:
    static Layout Build(std::string_view json) { return Layout::Build(Json::Parse(json), nullptr, "Test.json"); }

    static void Finger(TouchPhase phase, Vec2 point) {
        Input::FeedFinger(1, phase, Canvas::ToScreen(point));
        RunFrames(1);
    }
    static void Drag(Vec2 from, Vec2 to) {
        constexpr int Steps = 6;
        Finger(TouchPhase::Began, from);
        for (int step = 1; step <= Steps; ++step)
            Finger(TouchPhase::Moved, Lerp(from, to, static_cast<float>(step) / Steps));
        Finger(TouchPhase::Ended, to);
    }
    static void Tap(Vec2 point) { Drag(point, point); }

    /// Notes the name of every button that is clicked.
    void RecordClicks() {
        Button::AnyClicked.Connect(this, [this](Button& button) { clicks.push_back(button.Object().name); });
    }

    using Names = std::vector<std::string>;
    Names clicks;
};
