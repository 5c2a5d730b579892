/*
 * Queues input events as closures and plays them into the state of one frame at a time. The Feed
 * functions append to the queue; BeginFrame clears what lasted for one frame, then runs events
 * from the front until one returns false, which holds it and those behind it back for the next
 * frame. A press and a release that arrive together are thus seen in two frames. Fingers, the left
 * mouse button and arrow keys all end up in one TouchTracker.
 */
#include "platform/input/Input.h"

#include <bitset>
#include <deque>
#include <functional>

#include <fmt/format.h>

#include "platform/core/EnumNames.h"
#include "platform/core/Strings.h"
#include "platform/input/TouchTracker.h"

namespace {

/// The keys or the mouse buttons.
template <class Switch>
struct Switches {
    /// False when the switch has changed in this frame already, so that the event must wait for the next.
    bool Apply(Switch which, bool down) {
        const auto index = static_cast<size_t>(which);
        // A repeat of the present state counts as no change, so it passes even in the frame of the
        // press.
        if (held[index] == down) return true;
        if (changed[index]) return false;
        held[index] = down;
        changed[index] = true;
        return true;
    }
    bool IsDown(Switch which) const { return held[static_cast<size_t>(which)]; }
    bool Changed(Switch which) const { return changed[static_cast<size_t>(which)]; }

    // Indexed by the enumerator's value, so a Switch needs values below 128. `changed` covers one
    // frame, while `held` lasts until an event alters it.
    std::bitset<128> held, changed;
};

constexpr int MouseFinger = 0;

/// Each applies itself, or returns false to wait for the next frame with everything behind it.
std::deque<std::function<bool()>> events;
TouchTracker touches;
Switches<Key> keys;
Switches<MouseButton> buttons;
Vec2 mousePosition, mouseDelta;
float wheelDelta = 0;
std::string typedText;
std::vector<Key> typedKeys;
// Hides the keys from WentDown, IsDown and WentUp and stops arrow keys from queuing strokes.
// `keys` is still kept up to date, so a key held throughout reads as down again afterwards.
bool keyboardCaptured = false;

std::optional<Vec2> ArrowDirection(Key key) {
    switch (key) {
        case Key::Left: return Vec2(-1, 0);
        case Key::Right: return Vec2(1, 0);
        case Key::Up: return Vec2(0, 1);
        case Key::Down: return Vec2(0, -1);
        default: return std::nullopt;
    }
}

bool ApplyOneKey(Key key, bool down) {
    // Read before Apply sets the state: a repeat finds the key down already, so it is typed again
    // but queues no second stroke.
    const bool pressed = down && !keys.IsDown(key);
    // An event that must wait runs again from its start in the next frame, so nothing may be
    // recorded before this return.
    if (!keys.Apply(key, down)) return false;
    if (down) typedKeys.push_back(key);
    if (const auto direction = ArrowDirection(key);
        direction && pressed && Input::arrowKeysSwipe && !keyboardCaptured) {
        touches.QueueKeyStroke(*direction);
    }
    return true;
}

/// A Shift key also moves `Shift`, which stays down while the other one is held.
bool ApplySideShift(Key side, bool down) {
    const Key other = side == Key::LeftShift ? Key::RightShift : Key::LeftShift;
    const bool either = down || keys.IsDown(other);
    // Checked before the side key changes, because a wait after that would leave the event half
    // applied. With both keys held, letting go of the left one keeps `either` true, and `Shift`
    // stays down.
    if (either != keys.IsDown(Key::Shift) && keys.Changed(Key::Shift)) return false;
    return ApplyOneKey(side, down) && ApplyOneKey(Key::Shift, either);
}

bool ApplyKey(Key key, bool down) {
    return key == Key::LeftShift || key == Key::RightShift ? ApplySideShift(key, down) : ApplyOneKey(key, down);
}

bool ApplyMouseMove(Vec2 position) {
    // The touch goes first, so that a move that has to wait leaves position and delta alone. A
    // move right behind the press finds the touch in its Began phase and is held back one frame.
    if (buttons.IsDown(MouseButton::Left) && !touches.Apply(MouseFinger, TouchPhase::Moved, position)) return false;
    mouseDelta += position - mousePosition;
    mousePosition = position;
    return true;
}

bool ApplyMouseButton(MouseButton button, bool down) {
    if (buttons.IsDown(button) == down) return true;
    // Asked here although Apply asks it too: the touch must not begin or end for an event that the
    // button would then refuse.
    if (buttons.Changed(button)) return false;
    const TouchPhase phase = down ? TouchPhase::Began : TouchPhase::Ended;
    if (button == MouseButton::Left && !touches.Apply(MouseFinger, phase, mousePosition)) return false;
    return buttons.Apply(button, down);
}

}  // namespace

const std::vector<Touch>& Input::Touches() {
    return touches.Current();
}

bool Input::WentDown(Key key) {
    // A switch changes at most once a frame, so held and changed together mean that it was pressed
    // in this one.
    return IsDown(key) && keys.Changed(key);
}

bool Input::IsDown(Key key) {
    return !keyboardCaptured && keys.IsDown(key);
}

bool Input::WentUp(Key key) {
    return !keyboardCaptured && !keys.IsDown(key) && keys.Changed(key);
}

Vec2 Input::MousePosition() {
    return mousePosition;
}

Vec2 Input::MouseDelta() {
    return mouseDelta;
}

bool Input::WentDown(MouseButton button) {
    return IsDown(button) && buttons.Changed(button);
}

bool Input::IsDown(MouseButton button) {
    return buttons.IsDown(button);
}

bool Input::WentUp(MouseButton button) {
    return !IsDown(button) && buttons.Changed(button);
}

float Input::WheelDelta() {
    return wheelDelta;
}

void Input::CaptureKeyboard(bool captured) {
    // The key that makes a field let go, such as Escape, is the field's and not the game's.
    if (keyboardCaptured && !captured) keys.changed.reset();
    keyboardCaptured = captured;
}

const std::string& Input::TypedText() {
    return typedText;
}

const std::vector<Key>& Input::TypedKeys() {
    return typedKeys;
}

bool Input::IsHeldForTyping(Key key) {
    return keys.IsDown(key);
}

std::optional<Key> Input::ParseKey(std::string_view name) {
    static constexpr std::pair<std::string_view, Key> Aliases[] = {
        {"=", Key::Equals},     {"-", Key::Minus},       {",", Key::Comma},        {".", Key::Period},
        {"/", Key::Slash},      {"[", Key::LeftBracket}, {"]", Key::RightBracket}, {"`", Key::BackQuote},
        {"enter", Key::Return}, {"esc", Key::Escape},
    };
    const std::string lower = Strings::ToLower(name);
    for (const auto& [alias, key] : Aliases) {
        if (alias == lower) return key;
    }
    for (const Key key : EnumValues<Key>()) {
        const std::string keyName = Strings::ToLower(EnumName(key));
        // The second test lets a bare figure find its key: "7" becomes "digit7", which matches
        // Digit7.
        if (keyName == lower || keyName == fmt::format("digit{}", lower)) return key;
    }
    return std::nullopt;
}

void Input::FeedKey(Key key, bool down) {
    events.emplace_back([=] { return ApplyKey(key, down); });
}

void Input::FeedText(std::string_view text) {
    // The event owns a copy, since the caller's view may be gone by the time BeginFrame runs it.
    events.emplace_back([text = std::string(text)] {
        typedText += text;
        return true;
    });
}

void Input::FeedMouseMove(Vec2 position) {
    events.emplace_back([=] { return ApplyMouseMove(position); });
}

void Input::FeedMouseButton(MouseButton button, bool down) {
    events.emplace_back([=] { return ApplyMouseButton(button, down); });
}

void Input::FeedWheel(float notches) {
    events.emplace_back([=] {
        wheelDelta += notches;
        return true;
    });
}

void Input::FeedFinger(int fingerId, TouchPhase phase, Vec2 position) {
    events.emplace_back([=] { return touches.Apply(fingerId, phase, position); });
}

void Input::ReleaseAll() {
    // Events still waiting are dropped, presses and releases alike. The release itself is queued,
    // so the present frame's state does not change halfway through.
    events.clear();
    events.emplace_back([] {
        touches.CancelAll();
        // What was held becomes what changed, so that WentUp reports those keys for one frame.
        keys.changed = std::exchange(keys.held, {});
        buttons.changed = std::exchange(buttons.held, {});
        return true;
    });
}

// Clearing comes before the events, so that the changes and sums describe this frame alone. The
// key stroke advances last: an arrow key pressed in this frame begins its stroke at once, if no
// other is playing.
void Input::BeginFrame() {
    touches.BeginFrame();
    keys.changed.reset();
    buttons.changed.reset();
    mouseDelta = {};
    wheelDelta = 0;
    typedText.clear();
    typedKeys.clear();
    while (!events.empty() && events.front()()) events.pop_front();
    touches.AdvanceKeyStroke();
}
