#pragma once

#include "platform/core/Math.h"

class GameCoinManager;
class stCell;

/// Lays out coins along a jump, or in a line for a flight, and files them on a cell.
class CoinCurveGenerator {
public:
    enum class JumpType { STANDARD, SPRING, RAMP };

    /// The fractions of the last arc that were left empty at its two ends.
    static inline float curveStartOffset = 0;
    static inline float curveEndOffset = 0;

    /// An arc along +z, with more coins the faster the run.
    static void GenerateCurve(Vec3 position, float length, stCell& cell, GameCoinManager& coinManager, int minCoins,
                              int maxCoins, JumpType jumpType, bool fromCenter, float boostMult);
    /// A short line of flying coins, filed on the second cell after `cell`; none ahead of a tunnel.
    static void GenerateCurve(Vec3 position, stCell& cell, GameCoinManager& coinManager, int coins);
};
