#pragma once

/// Counts requests to pause: game time stands still while any is outstanding.
class PauseController {
public:
    static bool paused() { return pauses > 0; }
    /// The time scale while nothing is paused.
    static float timeScale() { return unpausedTime; }
    static void SetTimeScale(float scale);

    static void SetTime();
    /// Adds a request, or with false withdraws one.
    static void Pause(bool p = true);
    /// With `force`, withdraws them all.
    static void Unpause(bool force);

private:
    static inline int pauses = 0;
    static inline float unpausedTime = 1;
};
