#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// A signed length of time, to the millisecond.
class TimeSpan {
public:
    constexpr TimeSpan() = default;
    static constexpr TimeSpan FromMilliseconds(std::int64_t count) { return TimeSpan(count); }
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

    /// The whole parts, as a clock shows them; each has the span's sign.
    int Days() const { return static_cast<int>(m_Milliseconds / 86'400'000); }
    int Hours() const { return static_cast<int>(m_Milliseconds / 3'600'000 % 24); }
    int Minutes() const { return static_cast<int>(m_Milliseconds / 60'000 % 60); }
    int Seconds() const { return static_cast<int>(m_Milliseconds / 1000 % 60); }

    std::int64_t TotalMilliseconds() const { return m_Milliseconds; }
    double TotalSeconds() const { return static_cast<double>(m_Milliseconds) / 1000; }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalHours() const { return TotalSeconds() / 3600; }
    double TotalDays() const { return TotalSeconds() / 86400; }

    TimeSpan operator+(TimeSpan other) const { return TimeSpan(m_Milliseconds + other.m_Milliseconds); }
    TimeSpan operator-(TimeSpan other) const { return TimeSpan(m_Milliseconds - other.m_Milliseconds); }
    TimeSpan operator-() const { return TimeSpan(-m_Milliseconds); }
    auto operator<=>(const TimeSpan&) const = default;

private:
    constexpr explicit TimeSpan(std::int64_t milliseconds) : m_Milliseconds(milliseconds) {}

    std::int64_t m_Milliseconds = 0;
};

/// A date and time of day in no particular zone, within the years 1 to 9999; arithmetic stops at those ends.
/// The default is the first moment of year 1.
class DateTime {
public:
    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// Reads the form that ToString writes.
    static std::optional<DateTime> Parse(std::string_view text);
    /// "2026-01-10T12:00:00"
    std::string ToString() const;

    int Year() const;
    int Month() const;
    int Day() const;
    /// 1 on the first of January.
    int DayOfYear() const;
    /// Sunday is 0.
    int DayOfWeek() const;
    int Hour() const { return m_SinceYearOne.Hours(); }
    int Minute() const { return m_SinceYearOne.Minutes(); }
    int Second() const { return m_SinceYearOne.Seconds(); }
    /// The midnight at which this day began.
    DateTime Date() const { return DateTime() + TimeSpan::FromDays(m_SinceYearOne.Days()); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return m_SinceYearOne - other.m_SinceYearOne; }
    auto operator<=>(const DateTime&) const = default;

private:
    TimeSpan m_SinceYearOne;
};
