#pragma once

#include <deque>

#include "platform/core/Signal.h"
#include "platform/input/Input.h"
#include "platform/scene/Component.h"
#include "player/input/SwipeController.h"

/// Turns the frame's touches into swipes, taps and double taps. Each event carries its sender.
class InputManager : public Component {
public:
    using TouchEvent = Signal<InputManager*, const Touch&>;

    static constexpr float DefaultXSwipeDelta = 30;
    static constexpr float DefaultYSwipeDelta = 20;

    static inline Handle<InputManager> Instance;

    TouchEvent TouchBegin, TouchMoved, TouchEnded, TouchTap, TouchDoubleTap;
    Signal<InputManager*, Swipe::SwipeDirection> TouchSwipe;

    /// Method 1 measures strokes in pixels instead of using the SwipeController. Only it raises TouchBegin and
    /// TouchMoved, and it raises no TouchTap.
    explicit InputManager(bool method1 = false) : useSwipeMethod1(method1) {}

    virtual void OnTouchBegin(const Touch& t) { TouchBegin.Raise(this, t); }
    virtual void OnTouchMoved(const Touch& t) { TouchMoved.Raise(this, t); }
    virtual void OnTouchEnded(const Touch& t) { TouchEnded.Raise(this, t); }
    virtual void OnTouchSwipe(Swipe::SwipeDirection s) { TouchSwipe.Raise(this, s); }
    virtual void OnTouchTap(const Touch& t) { TouchTap.Raise(this, t); }
    virtual void OnTouchDoubleTap(const Touch& t) { TouchDoubleTap.Raise(this, t); }

    /// Takes the oldest queued swipe; None when there is none.
    Swipe::SwipeDirection GetSwipeData();
    int SwipeDataAvailable() const { return static_cast<int>(m_SwipeQueue.size()); }
    void ClearSwipeData() { m_SwipeQueue.clear(); }
    /// Whether there was a double tap since the last time this was asked.
    bool HasDoubleTapped() { return std::exchange(m_HasDoubleTapped, false); }
    void ResetTracking();
    /// The direction of a movement in pixels; None while it is too short.
    Swipe::SwipeDirection DetectSwipe(Vec2 swipePositionData) const;

private:
    void CreationStep() override { Instance = this; }
    void StartStep() override;
    void FrameStep() override;
    void StepSwipeController(const Touch* touch);
    void StepMethod1(const Touch* touch);
    void TrackMovement(const Touch& touch);

    SwipeController swipeController;
    bool useSwipeMethod1;
    float MinXSwipeDelta = 20;
    float MinYSwipeDelta = 20;
    std::deque<Swipe::SwipeDirection> m_SwipeQueue;
    Vec2 m_PositionTrack;
    bool m_Tracking = true;
    bool m_HasDoubleTapped = false;
    float m_DoubleTapCountdown = 0;
};
