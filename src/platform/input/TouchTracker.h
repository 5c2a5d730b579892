#pragma once

#include <deque>
#include <vector>

#include "platform/input/Input.h"

/// Turns finger events and arrow keys into each frame's list of touches.
class TouchTracker {
public:
    const std::vector<Touch>& Current() const { return m_Touches; }

    /// Drops the touches that have ended and lets the others stand still.
    void BeginFrame();
    /// False when the event would hide a phase that this frame must still show.
    bool Apply(int fingerId, TouchPhase phase, Vec2 position);
    void CancelAll();

    void QueueKeyStroke(Vec2 direction) { m_KeyStrokes.push_back(direction); }
    /// Plays the first queued stroke over three frames: down, across, up.
    void AdvanceKeyStroke();

private:
    int CountTap(Vec2 position);

    std::vector<Touch> m_Touches;
    std::deque<Vec2> m_KeyStrokes;
    float m_LastTapTime = 0;
    Vec2 m_LastTapPosition;
    int m_TapCount = 0;
};
