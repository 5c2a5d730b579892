#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger in this frame. Positions are pixels of the view (see Screen), y up.
struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
    /// The stroke that stands for an arrow key, which no widget sees.
    bool isKeyStroke = false;
};

/// `Command` is either of the Command keys, which a PC keyboard calls Super. `Shift` is held while either Shift key
/// is, and the window also tells `LeftShift` from `RightShift`.
// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Left, Right, Up, Down, Escape, Return, Space, Tab, Backspace, Delete, Home, End, PageUp, PageDown,
    Equals, Minus, Comma, Period, Slash, LeftBracket, RightBracket, BackQuote, Shift, Control, Alt,
    Command, LeftShift, RightShift,
};
// clang-format on

enum class MouseButton { Left, Right, Middle };

/// The input of the present frame. The mouse's left button is touch 0, and each arrow key is played as a short stroke.
/// A touch begins and ends in separate frames, however quick it was.
class Input {
public:
    /// Off where the arrow keys are wanted as keys only.
    static inline bool arrowKeysSwipe = true;

    /// Which way the device is tilted, in units of gravity; zero where there is no sensor.
    static inline Vec3 acceleration;

    static const std::vector<Touch>& Touches();

    /// All three are false while the keyboard is captured.
    static bool WentDown(Key key);
    static bool IsDown(Key key);
    static bool WentUp(Key key);

    static Vec2 MousePosition();
    static Vec2 MouseDelta();
    static bool WentDown(MouseButton button);
    static bool IsDown(MouseButton button);
    static bool WentUp(MouseButton button);
    /// Notches turned this frame; away from the user is positive.
    static float WheelDelta();

    /// A focused text field captures the keyboard, and reads it through the three functions below.
    static void CaptureKeyboard(bool captured);
    static const std::string& TypedText();
    /// The keys pressed this frame, repeats included.
    static const std::vector<Key>& TypedKeys();
    static bool IsHeldForTyping(Key key);

    /// By its name in Key, in any case, or by the character it types.
    static std::optional<Key> ParseKey(std::string_view name);

    /// Events from the window or a script. They take effect from the next frame on, in order.
    static void FeedKey(Key key, bool down);
    static void FeedText(std::string_view text);
    static void FeedMouseMove(Vec2 position);
    static void FeedMouseButton(MouseButton button, bool down);
    static void FeedWheel(float notches);
    static void FeedFinger(int fingerId, TouchPhase phase, Vec2 position);
    /// Cancels every touch and lets go of every key, as when focus is lost.
    static void ReleaseAll();

    /// For the engine's loop.
    static void BeginFrame();
};
