/*
 * Works out from the local clock whether the weekend sale is on and how long remains until it ends
 * or starts.
 */
#include "rewards/sales/SaleManager.h"

#include <fmt/format.h>

#include "platform/core/Clock.h"

namespace {

constexpr int Sunday = 0, Monday = 1, Saturday = 6;

std::string TimeUntil(int dayOfWeek) {
    const TimeSpan left = SaleManager::Next(Clock::Today(), dayOfWeek) - Clock::Now();
    return fmt::format("{} DAYS {:02}:{:02}:{:02}", left.Days(), left.Hours(), left.Minutes(), left.Seconds());
}

}  // namespace

bool SaleManager::IsSaleDay() {
    return Clock::Now().DayOfWeek() == Saturday || Clock::Now().DayOfWeek() == Sunday;
}

std::string SaleManager::TimeUntilSaleEnd() {
    return TimeUntil(Monday);
}

std::string SaleManager::TimeUntilNextSale() {
    return TimeUntil(Saturday);
}

DateTime SaleManager::Next(DateTime curr, int dayOfWeek) {
    const int days = dayOfWeek - curr.DayOfWeek();
    // Never zero days: Saturday to Monday is 1 - 6 = -5, so 2 days, and Saturday to Saturday is 7.
    return curr.AddDays(days > 0 ? days : days + 7);
}
