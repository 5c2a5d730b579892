/*
 * Advances the game's clocks once a frame and reads the system's clocks for measurements.
 */
#include "platform/core/Time.h"

#include <algorithm>
#include <chrono>
#include <ctime>

double Time::Stopwatch() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double Time::ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void Time::BeginFrame(float realDelta) {
    // A frame of 0.5 s counts as 0.1 s, so after a stall real time here falls behind the
    // stopwatch.
    m_RealDelta = std::clamp(realDelta, 0.0f, LongestFrame);
    m_Delta = m_RealDelta * std::max(Scale, 0.0f);
    m_RealNow += m_RealDelta;
    m_Now += m_Delta;
    ++m_FrameCount;
}
