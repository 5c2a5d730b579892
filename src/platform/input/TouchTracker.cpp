/*
 * Keeps the touches that one frame shows and stops a touch from passing through two phases within
 * it. In each frame BeginFrame comes first, Apply then takes the events and refuses those that
 * come too early, and AdvanceKeyStroke moves the arrow keys' stroke on by one step. That stroke
 * sits at the front of the list.
 */
#include "platform/input/TouchTracker.h"

#include "platform/core/Time.h"
#include "platform/device/Screen.h"

namespace {

constexpr float TapSeriesSeconds = 0.3f;
// Both as shares of the view's height.
constexpr float TapSeriesReach = 0.05f;
constexpr float KeyStrokeLength = 0.2f;

bool IsOver(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

void MoveTo(Touch& touch, Vec2 position, TouchPhase phase) {
    touch.deltaPosition += position - touch.position;
    touch.position = position;
    touch.phase = phase;
}

}  // namespace

void TouchTracker::BeginFrame() {
    std::erase_if(m_Touches, IsOver);
    for (Touch& touch : m_Touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
    }
}

bool TouchTracker::Apply(int fingerId, TouchPhase phase, Vec2 position) {
    const auto touch = std::ranges::find_if(m_Touches, [=](const Touch& t) { return t.fingerId == fingerId; });
    if (touch == m_Touches.end()) {
        // Moves and ends of an unknown finger are used up without effect, so that they do not
        // block the queue.
        if (phase == TouchPhase::Began) m_Touches.push_back({fingerId, position, {}, phase, CountTap(position)});
        return true;
    }
    // A finished touch, or a stroke that holds this id, swallows what is left of the finger's
    // events; a new touch waits until the id is free.
    if (touch->isKeyStroke || IsOver(*touch)) return phase != TouchPhase::Began;
    // Equal phases merge: two moves in one frame add up in `deltaPosition`.
    if (touch->phase != TouchPhase::Stationary && touch->phase != phase) return false;
    if (phase != TouchPhase::Began && (phase != TouchPhase::Moved || position != touch->position))
        MoveTo(*touch, position, phase);
    return true;
}

void TouchTracker::CancelAll() {
    for (Touch& touch : m_Touches) touch.phase = TouchPhase::Canceled;
    m_KeyStrokes.clear();
}

void TouchTracker::AdvanceKeyStroke() {
    if (m_KeyStrokes.empty()) return;
    const Vec2 start = Screen::Size() / 2.0f;
    if (m_Touches.empty() || !m_Touches.front().isKeyStroke) {
        int fingerId = 0;
        while (std::ranges::count(m_Touches, fingerId, &Touch::fingerId) > 0) ++fingerId;
        m_Touches.insert(m_Touches.begin(), {.fingerId = fingerId, .position = start, .isKeyStroke = true});
    } else if (Touch& stroke = m_Touches.front(); stroke.position == start) {
        // A stroke still at the start has yet to move. In a view 1000 pixels high, Up takes it 200
        // pixels upwards.
        MoveTo(stroke, start + m_KeyStrokes.front() * (KeyStrokeLength * Screen::Size().y), TouchPhase::Moved);
    } else {
        stroke.phase = TouchPhase::Ended;
        m_KeyStrokes.pop_front();
    }
}

int TouchTracker::CountTap(Vec2 position) {
    // Measured from the tap before, not from the first of the series. At a height of 1000 pixels
    // the next tap must land less than 50 pixels away.
    const bool continues = Time::RealNow() - m_LastTapTime < TapSeriesSeconds &&
                           glm::distance(position, m_LastTapPosition) < TapSeriesReach * Screen::Size().y;
    m_LastTapTime = Time::RealNow();
    m_LastTapPosition = position;
    return m_TapCount = continues ? m_TapCount + 1 : 1;
}
