/*
 * Spaces the coins of a run evenly in the curve parameter of a Bezier curve, and connects the run
 * to changes of the global coin settings.
 */
#include "editor/records/CoinRunData.h"

#include <fmt/format.h>

#include "editor/settings/TSSettings.h"
#include "foundation/helpers/QLUtility.h"

std::string CoinRunData::quote(std::string_view text) {
    return fmt::format("{0}{1}{0}", q, text);
}

void CoinRunData::FollowGlobalCoinSettings() {
    // Dropping the earlier connection first keeps repeated calls from laying the coins out several
    // times per change.
    TSSettings::OnCoinSettingsChanged.Disconnect(this);
    TSSettings::OnCoinSettingsChanged.Connect(this, &CoinRunData::OnGlobalCoinSettingsChanged);
}

std::vector<Vec3> CoinRunData::Arch(Vec3 start, Vec3 end, float firstLift, float secondLift) {
    return {start, Lerp(start, end, 0.33f) + Axis::Up * firstLift, Lerp(start, end, 0.66f) + Axis::Up * secondLift,
            end};
}

void CoinRunData::LayCoins(std::span<const Vec3> controlPoints, std::int64_t count) {
    // Narrowed to int before the limits apply: -3 gives 0 coins and 5000 gives 1000.
    const int coins = std::clamp(Saturate(count), 0, MostCoins);
    // Five coins get a step of 0.25 and sit at 0, 0.25, 0.5, 0.75 and 1. The zero for a lone coin
    // avoids dividing by zero.
    const float step = coins > 1 ? 1 / static_cast<float>(coins - 1) : 0;
    m_CoinPositions.clear();
    for (int i = 0; i < coins; ++i) {
        m_CoinPositions.push_back(QLUtility::Bezier(controlPoints, static_cast<float>(i) * step));
    }
}
