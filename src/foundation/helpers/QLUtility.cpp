/*
 * Computes curve points, roundings, weekday dates and a touch scale from its arguments, save for
 * the screen density, which is read once and kept.
 */
#include "foundation/helpers/QLUtility.h"

#include "foundation/helpers/DeviceProfiles.h"

Vec3 QLUtility::Bezier(std::span<const Vec3> curvePoints, float t) {
    if (curvePoints.empty()) return {};
    std::vector<Vec3> points(curvePoints.begin(), curvePoints.end());
    // Each pass blends neighbours and leaves one point fewer, until the first alone holds the
    // result: four control points take 3 + 2 + 1 blends.
    for (size_t count = points.size() - 1; count > 0; --count) {
        for (size_t i = 0; i < count; ++i) points[i] = Lerp(points[i], points[i + 1], t);
    }
    return points.front();
}

int QLUtility::RoundFloatToInt(float value) {
    const float whole = std::trunc(value);
    return TruncateToInt(value - whole > 0.5f ? whole + 1 : whole);
}

double QLUtility::Round(double value, int digits) {
    if (digits < -15 || digits > 15) throw std::out_of_range("Rounding digits must be between -15 and 15, inclusive.");
    const double power = std::pow(10.0, std::abs(digits));
    return digits >= 0 ? std::nearbyint(value * power) / power : std::nearbyint(value / power) * power;
}

int QLUtility::RoundToNumber(int value, int target) {
    // 17 with target 5 loses the remainder 2 and gives 15. The test on `target` also keeps the
    // modulo from dividing by zero.
    return value < target || target <= 0 ? 0 : value - value % target;
}

DateTime QLUtility::GetNextOccurringDay(DateTime source, int dayOfWeek) {
    return source.Date().AddDays(dayOfWeek - source.DayOfWeek());
}

DateTime QLUtility::GetNextOccurringDay(DateTime source, int dayOfWeek, TimeSpan timeOfDay) {
    const DateTime thisWeek = GetNextOccurringDay(source, dayOfWeek) + timeOfDay;
    // From a Wednesday, Monday lies two days back (1 - 3), so a week is added.
    return thisWeek < source ? thisWeek.AddDays(7) : thisWeek;
}

float QLUtility::TouchInputModifier() {
    static const float currentDpi = DeviceProfiles::GetDeviceDPI();
    return currentDpi == 0 ? 1 : TARGET_DPI / currentDpi;
}
