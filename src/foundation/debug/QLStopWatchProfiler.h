#pragma once

#include <optional>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Time.h"

/// Measures the time from its construction to Stop, and logs it.
class QLStopWatchProfiler {
public:
    explicit QLStopWatchProfiler(std::string name) : m_Name(std::move(name)) {}

    /// Stops the watch at the first call; each call logs the time measured.
    void Stop() {
        if (!m_End) m_End = Time::Stopwatch();
        Log::Info("Profiler Stopping [{}]: {} ms", m_Name, static_cast<float>((*m_End - m_Start) * 1000));
    }

private:
    std::string m_Name;
    double m_Start = Time::Stopwatch();
    std::optional<double> m_End;
};
