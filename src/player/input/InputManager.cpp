/*
 * Turns the first finger's touches into tap, move and swipe callbacks by one of two methods.
 * Method 1 adds up the finger's movement, queues a swipe once it has gone far enough and empties
 * the queue in the same frame; the other leaves detection to swipeController. Further fingers are
 * ignored.
 */
#include "player/input/InputManager.h"

#include "foundation/gui/DrawingSettings.h"
#include "platform/core/Time.h"
#include "platform/device/Screen.h"

using enum Swipe::SwipeDirection;

namespace {

constexpr int ReferenceHeight = 960;
/// After a double tap, method 1 takes no other for this long.
constexpr float DoubleTapRest = 0.5f;

bool IsLifted(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

}  // namespace

void InputManager::StartStep() {
    // Only screens shorter than 960 pixels scale the swipe distances; others keep the values
    // already set.
    if (Screen::Height() >= ReferenceHeight) return;
    MinXSwipeDelta = DefaultXSwipeDelta * DrawingSettings::HeightMultiplier();
    MinYSwipeDelta = DefaultYSwipeDelta * DrawingSettings::HeightMultiplier();
}

void InputManager::FrameStep() {
    const Touch* firstFinger = Input::Touches().empty() ? nullptr : &Input::Touches().front();
    if (useSwipeMethod1) {
        StepMethod1(firstFinger);
    } else {
        StepSwipeController(firstFinger);
    }
}

void InputManager::StepSwipeController(const Touch* touch) {
    // The end of the touch is reported before any swipe that the controller finds in the same
    // frame.
    if (touch && IsLifted(*touch)) OnTouchEnded(*touch);
    if (const auto swipe = swipeController.HandleControls(*this); swipe != None) OnTouchSwipe(swipe);
}

void InputManager::StepMethod1(const Touch* touch) {
    if (m_DoubleTapCountdown > 0) m_DoubleTapCountdown -= Time::Delta();
    if (!touch) return;

    if (m_DoubleTapCountdown <= 0 && touch->tapCount >= 2) {
        m_HasDoubleTapped = true;
        OnTouchDoubleTap(*touch);
        // A held second tap may report its tapCount for several frames; the rest keeps it from
        // firing on each of them.
        m_DoubleTapCountdown = DoubleTapRest;
    }
    if (touch->phase == TouchPhase::Began) OnTouchBegin(*touch);
    if (touch->phase == TouchPhase::Moved) TrackMovement(*touch);
    if (IsLifted(*touch)) {
        OnTouchEnded(*touch);
        ResetTracking();
    }
    while (SwipeDataAvailable() > 0) OnTouchSwipe(GetSwipeData());
}

void InputManager::TrackMovement(const Touch& touch) {
    OnTouchMoved(touch);
    if (!m_Tracking) return;
    m_PositionTrack += touch.deltaPosition;
    if (const auto swipe = DetectSwipe(m_PositionTrack); swipe != None) {
        m_SwipeQueue.push_back(swipe);
        // One swipe per touch: tracking stays off until the finger lifts and ResetTracking turns
        // it on again.
        m_Tracking = false;
    }
}

Swipe::SwipeDirection InputManager::GetSwipeData() {
    if (m_SwipeQueue.empty()) return None;
    const auto oldest = m_SwipeQueue.front();
    m_SwipeQueue.pop_front();
    return oldest;
}

void InputManager::ResetTracking() {
    m_Tracking = true;
    m_PositionTrack = {};
}

Swipe::SwipeDirection InputManager::DetectSwipe(Vec2 swipePositionData) const {
    // Whole pixels must exceed the minimum: with a minimum of 30, a movement of 30.9 counts as 30
    // and is no swipe. Equal distances on both axes fall to the vertical test.
    const Vec2 pixels = glm::trunc(glm::abs(swipePositionData));
    if (pixels.x > pixels.y) return pixels.x <= MinXSwipeDelta ? None : swipePositionData.x > 0 ? Right : Left;
    return pixels.y <= MinYSwipeDelta ? None : swipePositionData.y > 0 ? Up : Down;
}
