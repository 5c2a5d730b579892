/*
 * Tells the time from the system or from a replacement held in the file's variables, and shifts it
 * between UTC and local time by the zone's offset.
 */
#include "platform/core/Clock.h"

#include <chrono>
#include <ctime>

namespace {

std::optional<DateTime> replacedUtc;
// Summed as a double, because a DateTime would round every short frame to whole milliseconds.
double secondsSinceReplaced = 0;
std::optional<TimeSpan> replacedZone;

TimeSpan ZoneOffsetAt(DateTime utc) {
    if (replacedZone) return *replacedZone;
    const auto seconds = static_cast<std::time_t>((utc - Clock::UnixEpoch()).TotalSeconds());
    std::tm local{};
    return TimeSpan::FromSeconds(localtime_r(&seconds, &local) ? static_cast<double>(local.tm_gmtoff) : 0);
}

}  // namespace

DateTime Clock::UtcNow() {
    if (replacedUtc) return replacedUtc->AddSeconds(secondsSinceReplaced);
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return UnixEpoch().AddSeconds(std::chrono::duration<double>(sinceEpoch).count());
}

DateTime Clock::ToLocal(DateTime utc) {
    return utc + ZoneOffsetAt(utc);
}

DateTime Clock::ToUtc(DateTime local) {
    // Offsets are looked up by UTC, so a first guess finds the one to use: at +2, local 12:00
    // guesses 10:00.
    return local - ZoneOffsetAt(local - ZoneOffsetAt(local));
}

void Clock::Replace(DateTime local) {
    replacedUtc = ToUtc(local);
    secondsSinceReplaced = 0;
}

void Clock::ReplaceZone(TimeSpan offset) {
    replacedZone = offset;
}

void Clock::Advance(double seconds) {
    secondsSinceReplaced += seconds;
}
