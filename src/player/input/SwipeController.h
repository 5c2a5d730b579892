#pragma once

#include <optional>

#include "player/input/Swipe.h"

class InputManager;
struct Touch;

/// Reads swipes and taps from the first touch. A swipe fires as soon as the finger has gone far enough, not at the
/// lift, and a stroke gives one swipe or one tap, never both.
class SwipeController {
public:
    static constexpr float doubleTapTime = 0.3f;

    /// Once a frame. Taps are raised through `inputManager`.
    Swipe::SwipeDirection HandleControls(InputManager& inputManager);

private:
    void Tap(InputManager& inputManager, const Touch& touch);

    std::optional<Swipe> currentSwipe;
    float tapTime = 0;
};
