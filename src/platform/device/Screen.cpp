/*
 * Keeps the window's size and derives the view from it: as high as the window and, while portrait
 * is kept, at most three quarters as wide as high.
 */
#include "platform/device/Screen.h"

namespace {

constexpr float WidestPortrait = 3.0f / 4;

Vec2 windowSize{640, 960};
bool keepsPortrait = true;

template <class T>
void Change(T& setting, T value) {
    // The view is compared, not the setting, so widening a window that is already too wide raises
    // nothing.
    const Vec2 before = Screen::Size();
    setting = value;
    if (Screen::Size() != before) Screen::Resized.Raise();
}

}  // namespace

float Screen::Dpi() {
    // The view stands for a phone's screen, however large the window is.
    constexpr float PhoneHeightInInches = 5;
    return Size().y / PhoneHeightInInches;
}

Rect Screen::Viewport() {
    // A window of 1280 by 720 gets a view 540 wide that starts at 370.
    const float width = keepsPortrait ? std::min(windowSize.x, std::ceil(windowSize.y * WidestPortrait)) : windowSize.x;
    return {std::floor((windowSize.x - width) / 2), 0, width, windowSize.y};
}

Vec2 Screen::WindowSize() {
    return windowSize;
}

void Screen::SetWindowSize(int width, int height) {
    Change(windowSize, Vec2(std::max(width, 1), std::max(height, 1)));
}

void Screen::SetPortraitOnly(bool portraitOnly) {
    Change(keepsPortrait, portraitOnly);
}
