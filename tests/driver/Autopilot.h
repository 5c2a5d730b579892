#pragma once

#include <functional>

/// Plays as a careful person would: it looks at the track ahead, thinks its moves through and makes them with the
/// arrow keys' swipes, at most four a second. It changes nothing in the game itself.
class Autopilot {
public:
    /// Call before each frame.
    void Steer();
    /// Plays for that long, or until the goal is reached; false when the runner crashes first.
    bool Play(float seconds, const std::function<bool()>& goal = {});

    static bool HasCrashed();

private:
    int m_FramesToWait = 0;
};
