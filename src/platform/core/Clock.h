#pragma once

#include "platform/core/DateTime.h"

/// The wall clock. The local zone is the system's, which the TZ variable overrides.
class Clock {
public:
    static DateTime Now() { return ToLocal(UtcNow()); }
    static DateTime UtcNow();
    static DateTime Today() { return Now().Date(); }
    static DateTime ToLocal(DateTime utc);
    static DateTime ToUtc(DateTime local);
    static DateTime UnixEpoch() { return {1970, 1, 1}; }

    /// Replaces the system's clock by one that starts at this local time and moves only through Advance.
    static void Replace(DateTime local);
    /// Replaces the system's zone by a fixed distance east of UTC.
    static void ReplaceZone(TimeSpan offset);
    /// Moves a replaced clock on; the engine does so by every frame's length.
    static void Advance(double seconds);
};
