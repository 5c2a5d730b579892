#pragma once

#include <functional>
#include <vector>

#include "platform/input/Input.h"

/// How quick and how far-sighted the autopilot is.
struct Reflexes {
    /// How far ahead it sees, in seconds of running at the present speed; 0 for as far as its plan reaches.
    float sightSeconds = 0;
    /// From the frame on which it sees something to the frame of the swipe that answers it.
    int reactionFrames = 0;
    /// Between two of its own swipes.
    int framesBetweenSwipes = 15;

    /// A person's: heeds what is within 1.2 s ahead, reacts after 0.3 s and swipes at most five times a second.
    static Reflexes Human() { return {1.2f, 18, 12}; }
};

/// Plays as a careful person would: it looks at the track ahead, thinks its moves through and makes them with the
/// arrow keys' swipes, at most four a second. It changes nothing in the game itself. By default it reacts at once and
/// sees the whole of its plan; with a person's reflexes it shows whether a stretch of track is fair, not only possible.
class Autopilot {
public:
    Autopilot() = default;
    explicit Autopilot(Reflexes reflexes) : m_Reflexes(reflexes) {}

    /// Call before each frame.
    void Steer();
    /// Plays for that long, or until the goal is reached; false when the runner crashes first.
    bool Play(float seconds, const std::function<bool()>& goal = {});

    static bool HasCrashed();

    /// A swipe decided on and still to be made, on the frame of that number.
    struct Intention {
        int frame;
        Key swipe;
    };

private:
    void Decide(int frame);

    Reflexes m_Reflexes;
    int m_FramesToWait = 0;
    std::vector<Intention> m_Intended;
};
