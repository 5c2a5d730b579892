/*
 * Follows the first touch from frame to frame and turns its stroke into a swipe or a tap. A touch
 * that begins opens a stroke, and later frames move its end. The first frame in which it is long
 * enough closes it and returns the direction; a lift before that goes to the InputManager as a
 * tap.
 */
#include "player/input/SwipeController.h"

#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "player/input/InputManager.h"

using enum Swipe::SwipeDirection;

namespace {

constexpr float MeasuringDepth = 2;

bool IsLongEnough(const Swipe& swipe) {
    const Camera* camera = Camera::Main();
    if (!camera) return false;
    const Vec3 depth(0, 0, MeasuringDepth);
    const Vec3 start = camera->ScreenToWorld(swipe.swipeStart + depth),
               end = camera->ScreenToWorld(swipe.swipeEnd + depth);
    return glm::distance(start, end) >= Swipe::minSwipeDistance;
}

Swipe::SwipeDirection DirectionOf(const Swipe& swipe) {
    const Vec3 moved = swipe.swipeEnd - swipe.swipeStart;
    // A tie counts as vertical: (30, 30) is Up, while (-40, 25) is Left.
    if (std::abs(moved.x) > std::abs(moved.y)) return moved.x > 0 ? Right : Left;
    return moved.y > 0 ? Up : Down;
}

}  // namespace

Swipe::SwipeDirection SwipeController::HandleControls(InputManager& inputManager) {
    if (Input::Touches().empty()) return None;
    const Touch touch = Input::Touches().front();
    if (touch.phase == TouchPhase::Began)
        currentSwipe = Swipe{.swipeStart = Vec3(touch.position, 0), .swipeStartTime = Time::Now()};
    if (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Stationary || !currentSwipe) return None;

    currentSwipe->swipeEnd = Vec3(touch.position, 0);
    currentSwipe->swipeEndTime = Time::Now();
    // Emptying the stroke makes the rest of this touch return early, so neither a second swipe nor
    // a tap can follow.
    if (IsLongEnough(*currentSwipe)) return DirectionOf(*std::exchange(currentSwipe, std::nullopt));
    if (touch.phase == TouchPhase::Ended) Tap(inputManager, touch);
    return None;
}

void SwipeController::Tap(InputManager& inputManager, const Touch& touch) {
    inputManager.OnTouchTap(touch);
    // Compared before tapTime is renewed, so a third quick tap pairs with the second.
    if (Time::Now() < tapTime + doubleTapTime) inputManager.OnTouchDoubleTap(touch);
    tapTime = Time::Now();
}
