#include "editor/records/CoinRunData.h"

#include "editor/settings/TSSettings.h"
#include "foundation/helpers/QLUtility.h"

CoinRunData::CoinRunData(Vec3 position) : m_Position(position) {
    TSSettings::OnCoinSettingsChanged.Connect(this, &CoinRunData::OnGlobalCoinSettingsChanged);
}

void CoinRunData::OnGlobalCoinSettingsChanged() {
    UpdateCoinPositions();
    SubscribedEditorCoinSets.Tell(&Observer::OnCoinCountChanged);
    SubscribedEditorCoinSets.Tell(&Observer::OnCoinsChanged);
}

std::vector<Vec3> CoinRunData::Arch(Vec3 start, Vec3 end, float firstLift, float secondLift) {
    return {start, Lerp(start, end, 0.33f) + Axis::Up * firstLift, Lerp(start, end, 0.66f) + Axis::Up * secondLift,
            end};
}

void CoinRunData::LayCoins(std::span<const Vec3> controlPoints, std::int64_t count) {
    const int coins = std::clamp(Saturate(count), 0, MostCoins);
    const float step = coins > 1 ? 1 / static_cast<float>(coins - 1) : 0;
    m_CoinPositions.clear();
    for (int i = 0; i < coins; ++i) {
        m_CoinPositions.push_back(QLUtility::Bezier(controlPoints, static_cast<float>(i) * step));
    }
}
