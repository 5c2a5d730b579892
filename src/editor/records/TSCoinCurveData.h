#pragma once

#include <string>

#include "editor/records/CoinRunData.h"
#include "world/coins/CoinCurveGenerator.h"

/// Coins along a jump. The game lays them out for the speed of the run; the record's own coins are a preview at its
/// current speed.
class TSCoinCurveData final : public CoinRunData {
public:
    using Jump = CoinCurveGenerator::JumpType;

    /// The views of arcs. Each handler is told the new value.
    struct Observer : CoinMeshes {
        virtual void OnCoinSetDataPositionChanged(Vec3 position) = 0;
        virtual void OnJumpTypeChanged(Jump jumpType) = 0;
        virtual void OnFromCenterChanged(bool fromCenter) = 0;
    };

    Subscribers<Observer> SubscribedEditorCoinSets;

    TSCoinCurveData();
    TSCoinCurveData(const TSCoinCurveData& source);
    /// From an element of "CoinCurveData"; throws a JsonError for a malformed position.
    explicit TSCoinCurveData(const Json& node);

    /// Takes the values as they are, lays the coins out and follows the global coin settings.
    void Init(Vec3 pos, float currentSpeed, int minCoins, int maxCoins, Jump jumpType, bool fromCenter);

    float CurrentSpeed() const { return m_CurrentSpeed; }
    /// The number of coins at the slowest and at the fastest speed.
    int MinCoins() const { return m_MinCoins; }
    int MaxCoins() const { return m_MaxCoins; }
    Jump JumpType() const { return m_JumpType; }
    /// The arc is centred on its position, and does not start there.
    bool FromCenter() const { return m_FromCenter; }

    // A change lays the coins out again and rebuilds the views' meshes before it tells them.
    void SetPosition(Vec3 position) { Reshape(m_Position, position, &TSCoinCurveData::OnPositionChanged); }
    void SetCurrentSpeed(float speed) { Reshape(m_CurrentSpeed, speed, &TSCoinCurveData::OnPositionChanged); }
    void SetMinCoins(int coins) { Reshape(m_MinCoins, coins, &TSCoinCurveData::OnPositionChanged); }
    void SetMaxCoins(int coins) { Reshape(m_MaxCoins, coins, &TSCoinCurveData::OnPositionChanged); }
    void SetJumpType(Jump jumpType) { Reshape(m_JumpType, jumpType, &TSCoinCurveData::OnJumpTypeChanged); }
    void SetFromCenter(bool fromCenter) { Reshape(m_FromCenter, fromCenter, &TSCoinCurveData::OnFromCenterChanged); }

    void UpdateCoinPositions() override;
    /// The arc uses none of the global settings, so this only refreshes it.
    void OnGlobalCoinSettingsChanged() override;

    // Each tells every view of the value now held.
    void OnPositionChanged() const;
    void OnJumpTypeChanged() const;
    void OnFromCenterChanged() const;

    std::string ConstructJSONString() const;
    /// STANDARD for what is no jump type.
    static Jump ParseJumpType(const Json& node);

private:
    template <class T>
    void Reshape(T& field, T value, void (TSCoinCurveData::*tell)() const) {
        if (!Change(field, value)) return;
        UpdateCoinPositions();
        RebuildCoinMeshes(SubscribedEditorCoinSets);
        (this->*tell)();
    }

    std::int64_t CoinCount() const;

    float m_CurrentSpeed = 0;
    int m_MinCoins = 0, m_MaxCoins = 0;
    Jump m_JumpType = Jump::STANDARD;
    bool m_FromCenter = false;
};
