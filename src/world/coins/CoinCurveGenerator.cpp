/*
 * Spawns coins at computed positions and files them on cells. The arc overload picks a shape by
 * jump type, fits the coin count to the runner's speed and spreads the coins over a Bezier curve.
 * The flight overload uses the runner's current cell to decide whether to place its line at all.
 */
#include "world/coins/CoinCurveGenerator.h"

#include "foundation/helpers/QLUtility.h"
#include "player/state/GameData.h"
#include "profile/GameConstants.h"
#include "world/coins/GameCoinManager.h"
#include "world/track/stCell.h"

namespace {

struct ArcShape {
    /// The fraction at either end that holds no coins.
    float margin;
    // Multiplies the caller's length, so a RAMP of length 10 spans 16.
    float lengthFactor;
    // Raises the two inner control points only; both ends stay at the height of the given
    // position.
    float lift;
};

/// By JumpType.
constexpr std::array<ArcShape, 3> ArcShapes{{{0, 1, 1.25f}, {0.2f, 2.5f, 5.3f}, {0.1f, 1.6f, 1.95f}}};
/// Keeps a mistyped count in a tile from freezing the game.
constexpr int MostCoinsOnAnArc = 200;
constexpr float LineLength = 2.5f;

// With 6 to 10 coins, the lowest speed gives a pace of 0.1 and 6 coins, the middle 0.6 and 8, the
// highest 1.1 and 10. Dividing by the boost keeps a boosted run from earning more.
int CoinsOnArc(int minCoins, int maxCoins, float boostMult) {
    const float speedRange = GameConstants::MaxSpeed - GameConstants::MinSpeed;
    const float pace =
        speedRange == 0 ? 0 : (GameData::PlayerRunSpeed / boostMult - GameConstants::MinSpeed) / speedRange + 0.1f;
    // Subtracting as floats, then adding in 64 bits, keeps extreme counts from overflowing an int.
    const int extra = TruncateToInt(pace * (static_cast<float>(maxCoins) - static_cast<float>(minCoins)));
    return std::min(Saturate(std::int64_t{minCoins} + extra), MostCoinsOnAnArc);
}

}  // namespace

void CoinCurveGenerator::GenerateCurve(Vec3 position, float length, stCell& cell, GameCoinManager& coinManager,
                                       int minCoins, int maxCoins, JumpType jumpType, bool fromCenter,
                                       float boostMult) {
    const ArcShape& shape = ArcShapes.at(static_cast<size_t>(jumpType));
    curveStartOffset = curveEndOffset = shape.margin;
    const Vec3 span = Axis::Forward * (length * shape.lengthFactor);
    const Vec3 start = fromCenter ? position - span * 0.5f : position;
    const Vec3 lift = Axis::Up * shape.lift;
    const std::vector<Vec3> curve{start, start + span * 0.33f + lift, start + span * 0.66f + lift, start + span};

    const int count = CoinsOnArc(minCoins, maxCoins, boostMult);
    for (int i = 0; i < count; ++i) {
        // A lone coin sits mid-arc, which also avoids dividing by zero.
        const float along = count == 1 ? 0.5f : static_cast<float>(i) / static_cast<float>(count - 1);
        // For a SPRING, t runs from 0.2 to 0.8.
        const float t = Lerp(curveStartOffset, 1 - curveEndOffset, along);
        cell.m_Coins.emplace_back(coinManager.SpawnCoin(QLUtility::Bezier(curve, t)));
    }
}

void CoinCurveGenerator::GenerateCurve(Vec3 position, stCell& cell, GameCoinManager& coinManager, int coins) {
    const auto aheadOfRunner = GameData::PlayerCurrentCell ? GameData::PlayerCurrentCell->GetCellAfterNext() : nullptr;
    const auto holder = cell.GetCellAfterNext();
    // Checked before spawning, so no coin leaves the pool without a cell to be filed on.
    if (!aheadOfRunner || aheadOfRunner->cellSubTheme == enCellSubTheme::Tunnel || !holder) return;
    for (int i = 0; i < coins; ++i) {
        // The first coin skips the division, which would be by zero for a line of one.
        const float t = i == 0 ? 0 : 1.5f / static_cast<float>(coins - 1) * static_cast<float>(i);
        holder->m_FlyingCoins.emplace_back(coinManager.SpawnCoin(position + Axis::Forward * (LineLength * Clamp01(t))));
    }
}
