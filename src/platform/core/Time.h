#pragma once

/// Game time, in seconds. For the date and the time of day see Clock.
class Time {
public:
    static constexpr float FixedStep = 0.02f;
    static constexpr float LongestFrame = 0.1f;

    /// How fast scaled time runs against real time.
    static inline float Scale = 1;
    static inline int TargetFrameRate = 60;

    /// The scaled length of this frame; during a fixed step, that step.
    static float Delta() { return m_InFixedStep ? FixedStep : m_Delta; }
    static float RealDelta() { return m_RealDelta; }
    /// Scaled and real time since the program started, as of this frame's start.
    static float Now() { return static_cast<float>(m_Now); }
    static float RealNow() { return static_cast<float>(m_RealNow); }
    static int FrameCount() { return m_FrameCount; }
    /// The processor's own steady clock, for measuring how long something takes.
    static double Stopwatch();
    /// The processor time that the calling thread has taken, which leaves out the time that it waited for its turn.
    static double ThreadSeconds();

private:
    friend class Scenes;

    static void BeginFrame(float realDelta);

    static inline float m_Delta = 0, m_RealDelta = 0;
    static inline double m_Now = 0, m_RealNow = 0;
    static inline int m_FrameCount = 0;
    static inline bool m_InFixedStep = false;
};
