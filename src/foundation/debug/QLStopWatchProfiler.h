#pragma once

#include <string>

#include "platform/core/Log.h"
#include "platform/core/Time.h"

/// Measures the time from its construction to Stop, and logs it.
class QLStopWatchProfiler {
public:
    explicit QLStopWatchProfiler(std::string name) : m_Name(std::move(name)) {}

    void Stop() const {
        Log::Info("Profiler Stopping [{}]: {} ms", m_Name, static_cast<float>((Time::Stopwatch() - m_Start) * 1000));
    }

private:
    std::string m_Name;
    double m_Start = Time::Stopwatch();
};
