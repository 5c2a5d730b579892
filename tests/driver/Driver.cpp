/*
 * Plays a text script against the running game, one command a line. PlayLine looks up the line's
 * first word in a table of methods and passes the rest as the argument; the methods feed input and
 * run engine frames, or wait for a condition with a limit counted in frames rather than real time.
 * Failures are thrown with Fail, and Play adds the line, the state and the screen's contents. An
 * exception that the game logs is kept in m_Exception, which RunFrames turns into a failure.
 */
#include "driver/Driver.h"

#include <map>
#include <sstream>

#include "platform/core/Clock.h"
#include "platform/core/Strings.h"
#include "platform/device/Engine.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scenes.h"

namespace {

constexpr float Patience = 10;
// A share of the screen's height, for sideways swipes too.
constexpr float SwipeLength = 0.2f;

// Declared noreturn so that functions such as Reach may end in it without returning a value.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

float Number(const std::string& text) {
    const auto number = Strings::ParseFloat(text);
    if (!number) Fail("\"{}\" is not a number", text);
    return *number;
}

int Frames(float seconds) {
    return RoundToInt(seconds / Engine::FrameTime);
}

/// Takes the last word off a text.
std::string PopWord(std::string& text) {
    // Words come off the end so that a name may hold blanks: "Play Again 30 -40" yields -40, then
    // 30, and leaves "Play Again".
    const size_t blank = text.rfind(' ');
    if (blank == std::string::npos) Fail("an argument is missing");
    std::string word = text.substr(blank + 1);
    text.erase(blank);
    return word;
}

// A script has one line per command, so a label broken over several lines is matched with blanks
// instead.
std::string OneLine(const std::string& label) {
    return Strings::Replace(label, "\n", " ");
}

bool IsShown(const std::string& text) {
    return std::ranges::any_of(Driver::VisibleWidgets(), [&](const WidgetInfo& widget) {
        return Strings::Contains(OneLine(widget.label), text);
    });
}

/// The topmost first, and buttons before anything else.
std::vector<WidgetInfo> WidgetsCalled(const std::string& name) {
    auto widgets = Canvas::VisibleWidgets();
    std::erase_if(widgets,
                  [&](const WidgetInfo& widget) { return widget.name != name && OneLine(widget.label) != name; });
    std::ranges::reverse(widgets);
    // Must be stable to keep the topmost first within both groups.
    std::ranges::stable_partition(widgets, &WidgetInfo::isButton);
    return widgets;
}

/// What a touch at the widget's centre would go to instead of it.
const SceneObject* CoverOf(const WidgetInfo& widget) {
    const SceneObject* hit = Canvas::HitTest(widget.screenRect.Centre());
    // A hit on the widget's own child or on one of its parents is not a cover; neither is a miss.
    return !hit || !widget.object || hit->IsWithin(*widget.object) || widget.object->IsWithin(*hit) ? nullptr : hit;
}

/// "FIELD OPERATOR VALUE" against the state.
bool Holds(std::string comparison) {
    // The value and the operator are single words; whatever stands before them is the field.
    const std::string wanted = PopWord(comparison);
    const std::string relation = PopWord(comparison);
    const Json actual = Driver::Field(comparison);
    if (actual.GetKind() == Json::Kind::Absent) Fail("the state has no field \"{}\"", comparison);
    // Texts compare character by character, so as text 10 comes before 9.
    const std::partial_ordering order =
        actual.IsNumber() ? actual.AsFloat() <=> Number(wanted) : actual.AsText() <=> wanted;
    const std::map<std::string, bool> results{{"=", order == 0},  {"!=", order != 0}, {"<", order < 0},
                                              {"<=", order <= 0}, {">", order > 0},   {">=", order >= 0}};
    if (!results.contains(relation)) Fail("\"{}\" is not a comparison", relation);
    return results.at(relation);
}

}  // namespace

Driver::Driver() {
    Log::Written.Connect(this, [this](LogLevel level, const std::string& message) {
        // The first exception is kept, as later ones may follow from it.
        if (level == LogLevel::Exception && !m_Exception) m_Exception = message;
    });
}

void Driver::Play(std::string_view script) {
    std::istringstream stream{std::string(script)};
    Play(stream);
}

void Driver::Play(std::istream& script) {
    // An exception left from an earlier script must not fail this one.
    m_Exception.reset();
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        // Blank lines and remarks count too, so the number matches the script.
        ++number;
        try {
            PlayLine(Strings::Trim(line));
        } catch (const std::exception& error) {
            Fail("line {}: {}\n  {}\n{}\n{}", number, Strings::Trim(line), error.what(), State().Dump(),
                 DescribeScreen());
        }
    }
}

void Driver::PlayLine(std::string_view line) {
    static const std::map<std::string_view, void (Driver::*)(Argument)> commands{
        {"wait", &Driver::Wait},         {"tap", &Driver::Tap},         {"drag", &Driver::Drag},
        {"swipe", &Driver::Swipe},       {"key", &Driver::Press},       {"type", &Driver::Type},
        {"autoplay", &Driver::Autoplay}, {"expect", &Driver::Expect},   {"absent", &Driver::Absent},
        {"until", &Driver::Until},       {"assert", &Driver::Assert},   {"check", &Driver::Check},
        {"focus", &Driver::Focus},       {"clock", &Driver::MoveClock}, {"resize", &Driver::Resize},
        {"give", &Driver::Give},         {"texts", &Driver::Texts},     {"state", &Driver::PrintState},
        {"shot", &Driver::Shot},         {"hold", &Driver::Hold},       {"click", &Driver::Click},
    };
    if (line.empty() || line.starts_with('#')) return;
    const std::string_view word = line.substr(0, line.find(' '));
    const auto command = commands.find(word);
    if (command == commands.end()) Fail("there is no command \"{}\"", word);
    (this->*command->second)(std::string(Strings::Trim(line.substr(word.size()))));
    // Runs no frame, but fails if the command made the game log an exception outside RunFrames, as
    // Autoplay can.
    RunFrames(0);
}

void Driver::RunFrames(int count) {
    for (int frame = 0; frame < count && !m_Exception; ++frame) Engine::RunFrame();
    if (m_Exception) Fail("the game threw: {}", *m_Exception);
}

bool Driver::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame and again after the last, so 2 frames mean up
    // to 3 tests.
    for (int framesLeft = Frames(seconds); !condition(); --framesLeft) {
        if (framesLeft <= 0) return false;
        RunFrames(1);
    }
    return true;
}

Vec2 Driver::Locate(const std::string& name) {
    const auto isEditor = [] { return Scenes::CurrentName() == "editor"; };
    if (Scenes::CurrentName().empty()) RunFrames(1);
    // The editor does what the last tap asked for in its next frame, and that may be to leave.
    if (isEditor()) RunFrames(2);
    // Asks again, since the two frames above may have left the editor.
    return isEditor() ? ReachControl(name) : Reach(name).screenRect.Centre();
}

WidgetInfo Driver::Reach(const std::string& name) {
    // A widget that is sliding or popping in is given time to settle, but one that pulses for ever is still taken.
    constexpr float SettledPixels = 2;
    std::optional<WidgetInfo> found;
    const bool reached = RunUntil(
        [&] {
            const auto widgets = WidgetsCalled(name);
            const auto free = std::ranges::find_if(widgets, [](const WidgetInfo& widget) {
                return !CoverOf(widget) && (widget.isInteractable || !widget.isButton) &&
                       Rect{0, 0, Screen::Size().x, Screen::Size().y}.Contains(widget.screenRect.Centre());
            });
            // Compares the widget with the one found a frame ago, so at least one frame passes and
            // both sightings must lie under 2 pixels apart.
            const auto before = std::exchange(found, free == widgets.end() ? std::nullopt : std::optional(*free));
            return found && before &&
                   glm::distance(found->screenRect.Centre(), before->screenRect.Centre()) < SettledPixels;
        },
        Patience);
    if (reached) return *found;

    // Looks once more to say why it failed: missing, covered or otherwise out of reach.
    const auto widgets = WidgetsCalled(name);
    if (widgets.empty()) Fail("no visible widget has that name or label");
    if (const SceneObject* cover = CoverOf(widgets.front())) Fail("it is covered by \"{}\"", cover->name);
    Fail("it is disabled, off the screen or never at rest");
}

// Press, each step and release get a frame of their own. With frames 0 the loop is skipped and it
// is a tap of two frames; an offset of 100 over 20 frames moves 5 at a time.
void Driver::Stroke(Vec2 from, Vec2 offset, int frames) {
    Input::FeedMouseMove(from);
    Input::FeedMouseButton(MouseButton::Left, true);
    RunFrames(1);
    for (int frame = 1; frame <= frames; ++frame) {
        Input::FeedMouseMove(from + offset * (static_cast<float>(frame) / static_cast<float>(frames)));
        RunFrames(1);
    }
    Input::FeedMouseButton(MouseButton::Left, false);
    RunFrames(1);
}

void Driver::Wait(Argument seconds) {
    RunFrames(Frames(Number(seconds)));
}

void Driver::Tap(Argument name) {
    Stroke(Locate(name), {}, 0);
}

void Driver::Drag(Argument nameAndOffset) {
    constexpr int DragFrames = 20;
    std::string name = nameAndOffset;
    // The offset is read from the back, so dy comes before dx.
    const float dy = Number(PopWord(name));
    const float dx = Number(PopWord(name));
    Stroke(Locate(name), {dx, dy}, DragFrames);
}

void Driver::Swipe(Argument direction) {
    static const std::map<std::string, Vec2> directions{
        {"left", {-1, 0}}, {"right", {1, 0}}, {"up", {0, 1}}, {"down", {0, -1}}};
    if (!directions.contains(direction)) Fail("a swipe goes left, right, up or down");
    // In a window 1000 high the stroke is 200 long, whatever the width.
    Stroke(Screen::Size() / 2.0f, directions.at(direction) * (SwipeLength * Screen::Size().y), 1);
}

void Driver::Press(Argument key) {
    // Hold turns the 0 seconds into one frame.
    Hold(fmt::format("{} 0", key));
}

void Driver::Hold(Argument keysAndSeconds) {
    std::string keys = keysAndSeconds;
    const int frames = std::max(Frames(Number(PopWord(keys))), 1);
    std::vector<Key> chord;
    for (const std::string& name : Strings::Split(keys, '+')) {
        const auto parsed = Input::ParseKey(name);
        if (!parsed) Fail("there is no key \"{}\"", name);
        chord.push_back(*parsed);
    }
    // All the keys go down together and later come up together, with two more frames run after the
    // release.
    for (const bool down : {true, false}) {
        for (const Key member : chord) Input::FeedKey(member, down);
        RunFrames(down ? frames : 2);
    }
}

void Driver::Click(Argument place) {
    std::string dx = place;
    const float dy = Number(PopWord(dx));
    // Counted from the centre of the screen; after dy is taken off, dx is all that remains.
    Stroke(Screen::Size() / 2.0f + Vec2(Number(dx), dy), {}, 0);
}

void Driver::Type(Argument text) {
    Input::FeedText(text);
    RunFrames(2);
}

void Driver::Autoplay(Argument secondsAndGoal) {
    constexpr std::string_view Separator = " until ";
    const size_t split = secondsAndGoal.find(Separator);
    const float seconds = Number(secondsAndGoal.substr(0, split));
    if (split == std::string::npos) {
        // A crash here is no failure in itself; a script that minds must assert it.
        m_Autopilot.Play(seconds);
        return;
    }
    const std::string goal = secondsAndGoal.substr(split + Separator.size());
    m_Autopilot.Play(seconds, [&] { return Holds(goal); });
    // Play also returns when time runs out or the runner crashes, so the goal is tested once more.
    Assert(goal);
}

void Driver::Expect(Argument text) {
    // Matches any part of a label, while names are not looked at.
    if (!RunUntil([&] { return IsShown(text); }, Patience)) Fail("no visible text contains it");
}

void Driver::Absent(Argument text) {
    // Looks at names too, unlike Expect: a widget with that very name must be gone as well.
    if (!RunUntil([&] { return !IsShown(text) && WidgetsCalled(text).empty(); }, Patience)) Fail("it is still shown");
}

void Driver::Until(Argument comparison) {
    constexpr float LongPatience = 120;
    if (!RunUntil([&] { return Holds(comparison); }, LongPatience)) Fail("it never came true");
}

void Driver::Assert(Argument comparison) {
    if (!Holds(comparison)) Fail("it is not so");
}

void Driver::Check(Argument) {
    if (const auto problems = Canvas::LayoutProblems(); !problems.empty()) Fail("{}", fmt::join(problems, "\n  "));
}

void Driver::Focus(Argument onOrOff) {
    if (onOrOff != "on" && onOrOff != "off") Fail("focus is on or off");
    Engine::SetFocus(onOrOff == "on");
    RunFrames(1);
}

void Driver::MoveClock(Argument seconds) {
    Clock::Advance(Number(seconds));
}

void Driver::Resize(Argument size) {
    // "1280x720" becomes "1280 720", which PopWord can split.
    std::string width = Strings::Replace(size, "x", " ");
    const float height = Number(PopWord(width));
    Screen::SetWindowSize(RoundToInt(Number(width)), RoundToInt(height));
    RunFrames(2);
}

std::string Driver::DescribeScreen() {
    std::string lines;
    for (const WidgetInfo& widget : VisibleWidgets()) {
        // Buttons without a label are still listed by name; texts without one are left out.
        if (!widget.isButton && widget.label.empty()) continue;
        const char* kind = !widget.isButton ? "text" : widget.isInteractable ? "button" : "disabled button";
        lines += fmt::format("{} {}: {}\n", kind, widget.name, OneLine(widget.label));
    }
    return lines;
}

void Driver::Texts(Argument) {
    fmt::print("{}", DescribeScreen());
}

void Driver::PrintState(Argument) {
    // Drawn first so that the renderer's counts are of the present screen.
    Engine::Draw();
    Json state = State();
    state.Set("draws", Renderer::statistics.draws).Set("triangles", Renderer::statistics.triangles);
    fmt::print("{}\n", state.Dump());
}

void Driver::Shot(Argument file) {
    Engine::SaveScreenshot(file);
}
