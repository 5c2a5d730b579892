#pragma once

#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

#include "driver/Autopilot.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/ui/Canvas.h"

/// Plays script lines against the running engine with real input events; docs/testing.md lists them.
class Driver : public Tracked {
public:
    Driver();

    /// Throws at the first line that fails, naming it and what was on screen. A logged exception fails its line.
    void Play(std::istream& script);
    void Play(std::string_view script);

    /// The fields of the `state` line, apart from those that need a drawn frame.
    static Json State();
    /// A field of the state, or a saved value such as "Coins"; absent for an unknown name.
    static Json Field(const std::string& name);
    static std::string DescribeScreen();
    /// Those of the canvas and of the editor's GUI.
    static std::vector<WidgetInfo> VisibleWidgets();

private:
    using Argument = const std::string&;

    void PlayLine(std::string_view line);
    void RunFrames(int count);
    bool RunUntil(const std::function<bool()>& condition, float seconds);
    /// The centre of the widget or of the editor's control, once it can be touched.
    Vec2 Locate(const std::string& name);
    WidgetInfo Reach(const std::string& name);
    /// Turns the wheel to bring it into view.
    Vec2 ReachControl(const std::string& name);
    void Stroke(Vec2 from, Vec2 offset, int frames);

    void Wait(Argument seconds);
    void Tap(Argument name);
    void Drag(Argument nameAndOffset);
    void Swipe(Argument direction);
    void Press(Argument key);
    void Hold(Argument keysAndSeconds);
    void Click(Argument place);
    void Type(Argument text);
    void Autoplay(Argument secondsAndGoal);
    void Expect(Argument text);
    void Absent(Argument text);
    void Until(Argument comparison);
    void Assert(Argument comparison);
    void Check(Argument);
    void Focus(Argument onOrOff);
    void MoveClock(Argument seconds);
    void Resize(Argument size);
    void Give(Argument nameAndAmount);
    void Texts(Argument);
    void PrintState(Argument);
    void Shot(Argument file);

    Autopilot m_Autopilot;
    std::optional<std::string> m_Exception;
};
