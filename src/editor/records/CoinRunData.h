#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "editor/records/Subscribers.h"
#include "editor/records/TSCoinData.h"
#include "platform/core/Handle.h"

/// What coin sets and arcs share: a run of coins that is laid out again whenever its own values or the global coin
/// settings change.
class CoinRunData : public Tracked {
public:
    /// However many a document or a designer asks for.
    static constexpr int MostCoins = 1000;

    struct Observer {
        virtual ~Observer() = default;
        /// The number of coins may have changed; OnCoinsChanged follows.
        virtual void OnCoinCountChanged() = 0;
        virtual void OnCoinsChanged() = 0;
    };

    Subscribers<Observer> SubscribedEditorCoinSets;

    virtual ~CoinRunData() = default;

    Vec3 Position() const { return m_Position; }
    void SetPosition(Vec3 position) { Move(m_Position, position); }
    /// In the space of the tile or obstacle that holds the run.
    const std::vector<Vec3>& CoinPositions() const { return m_CoinPositions; }

    virtual void UpdateCoinPositions() = 0;
    void OnGlobalCoinSettingsChanged();

protected:
    explicit CoinRunData(Vec3 position);

    /// The control points of a curve whose two inner points are raised above the line between its ends.
    static std::vector<Vec3> Arch(Vec3 start, Vec3 end, float firstLift, float secondLift);
    /// Spreads coins from one end of a curve to the other. A lone coin sits at the start.
    void LayCoins(std::span<const Vec3> controlPoints, std::int64_t count);

    /// For a value that only moves the coins.
    template <class T>
    void Move(T& field, T value) {
        if (!Change(field, value)) return;
        UpdateCoinPositions();
        SubscribedEditorCoinSets.Tell(&Observer::OnCoinsChanged);
    }
    /// For a value that may change their number.
    template <class T>
    void Recount(T& field, T value) {
        if (Change(field, value)) OnGlobalCoinSettingsChanged();
    }

private:
    Vec3 m_Position;
    std::vector<Vec3> m_CoinPositions;
};
