#pragma once

#include "platform/core/Math.h"
#include "platform/core/Signal.h"

enum class ScreenOrientation { Portrait, Landscape };

/// The view: the part of the window that the game draws in and takes input from, in pixels.
class Screen {
public:
    /// Raised when the view's size has changed.
    static inline Signal<> Resized;
    static inline bool keepAwake = false;
    /// The ways in which the view may turn with the device.
    static inline bool rotatesToPortrait = true, rotatesToLandscape = false;

    static int Width() { return static_cast<int>(Viewport().width); }
    static int Height() { return static_cast<int>(Viewport().height); }
    static Vec2 Size() { return Viewport().Size(); }
    static float Dpi();
    static ScreenOrientation Orientation() {
        return Width() > Height() ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
    }

    /// Where the view lies in the window, y up.
    static Rect Viewport();
    static Vec2 WindowSize();
    static void SetWindowSize(int width, int height);
    /// While set, as it is at first, a window wider than 3:4 keeps a portrait view in its middle.
    static void SetPortraitOnly(bool portraitOnly);
};
