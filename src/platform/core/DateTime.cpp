/*
 * Converts between calendar fields and a count of milliseconds since year 1, leaving the
 * calendar's rules to std::chrono. Dates built from fields or by arithmetic pass through
 * operator+, which holds them within years 1 to 9999.
 */
#include "platform/core/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <fmt/format.h>

#include "platform/core/Strings.h"

namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days YearOne = chrono::year(1) / 1 / 1;
constexpr std::int64_t LastMillisecond =
    chrono::milliseconds(chrono::sys_days(chrono::year(10000) / 1 / 1) - YearOne).count() - 1;

chrono::year_month_day CalendarDay(const DateTime& time) {
    // Days() cuts towards zero, which gives the right day because a DateTime is never before year
    // 1.
    return YearOne + chrono::days((time - DateTime()).Days());
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    constexpr auto Longest = static_cast<double>(LastMillisecond);
    // The clamp comes before the rounding, so huge or infinite input cannot overflow the integer;
    // NaN, which no clamp would catch, becomes 0.
    return TimeSpan(std::isnan(seconds) ? 0 : std::llround(std::clamp(seconds * 1000, -Longest, Longest)));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    // Year and month are clamped, but the day and the time are simply counted on from the start of
    // the month: 30 February 2026 becomes 2 March.
    const chrono::sys_days monthStart = chrono::year(std::clamp(year, 1, 9999)) / std::clamp(month, 1, 12) / 1;
    const double days = static_cast<double>((monthStart - YearOne).count()) + day - 1;
    *this = DateTime().AddSeconds(((days * 24 + hour) * 60 + minute) * 60 + second);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // With the length fixed at 19 characters, every substr below starts inside the text.
    if (text.size() != DateTime().ToString().size()) return std::nullopt;
    const auto field = [text](size_t at, size_t length) {
        return Strings::ParseInt(text.substr(at, length)).value_or(0);
    };
    // "2026-02-30T00:00:00" becomes 2 March here, so its text differs and it is rejected.
    const DateTime time(field(0, 4), field(5, 2), field(8, 2), field(11, 2), field(14, 2), field(17, 2));
    // Whatever was out of range or out of place does not come back the same.
    if (time.ToString() != text) return std::nullopt;
    return time;
}

std::string DateTime::ToString() const {
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(*this).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).day()));
}

int DateTime::DayOfYear() const {
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

int DateTime::DayOfWeek() const {
    return static_cast<int>(chrono::weekday(CalendarDay(*this)).c_encoding());
}

DateTime DateTime::operator+(TimeSpan span) const {
    DateTime sum;
    sum.m_SinceYearOne = std::clamp(m_SinceYearOne + span, TimeSpan(), TimeSpan::FromMilliseconds(LastMillisecond));
    return sum;
}
