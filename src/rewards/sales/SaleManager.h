#pragma once

#include <string>

#include "platform/core/DateTime.h"

/// The weekend sale's calendar, in local time.
class SaleManager {
public:
    static bool IsSaleDay();
    /// "6 DAYS 12:00:00"
    static std::string TimeUntilSaleEnd();
    static std::string TimeUntilNextSale();
    /// The same time of day on the first such day after `curr`. Sunday is 0.
    static DateTime Next(DateTime curr, int dayOfWeek);
};
