#pragma once

#include <string>

#include "editor/records/CoinRunData.h"
#include "world/coins/CoinCurveGenerator.h"

/// Coins along a jump. The game lays them out for the speed of the run; the record's own coins are a preview at its
/// current speed.
class TSCoinCurveData final : public CoinRunData {
public:
    using Jump = CoinCurveGenerator::JumpType;

    TSCoinCurveData();
    TSCoinCurveData(const TSCoinCurveData& source);
    /// From an element of "CoinCurveData"; throws a JsonError for a malformed position.
    explicit TSCoinCurveData(const Json& node);

    float CurrentSpeed() const { return m_CurrentSpeed; }
    /// The number of coins at the slowest and at the fastest speed.
    int MinCoins() const { return m_MinCoins; }
    int MaxCoins() const { return m_MaxCoins; }
    Jump JumpType() const { return m_JumpType; }
    /// The arc is centred on its position, and does not start there.
    bool FromCenter() const { return m_FromCenter; }

    void SetCurrentSpeed(float speed) { Recount(m_CurrentSpeed, speed); }
    void SetMinCoins(int coins) { Recount(m_MinCoins, coins); }
    void SetMaxCoins(int coins) { Recount(m_MaxCoins, coins); }
    void SetJumpType(Jump jumpType) { Recount(m_JumpType, jumpType); }
    void SetFromCenter(bool fromCenter) { Recount(m_FromCenter, fromCenter); }

    void UpdateCoinPositions() override;
    std::string ConstructJSONString() const;
    /// STANDARD for what is no jump type.
    static Jump ParseJumpType(const Json& node);

private:
    TSCoinCurveData(Vec3 position, float speed, int minCoins, int maxCoins, Jump jumpType, bool fromCenter);

    std::int64_t CoinCount() const;

    float m_CurrentSpeed;
    int m_MinCoins, m_MaxCoins;
    Jump m_JumpType;
    bool m_FromCenter;
};
