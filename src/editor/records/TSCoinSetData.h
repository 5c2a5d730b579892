#pragma once

#include <memory>
#include <string>
#include <vector>

#include "editor/records/CoinRunData.h"

/// Coins in a line or on a curve, on a tile or riding on an obstacle. The set runs forward by the global coin length;
/// its offsets move the far end.
class TSCoinSetData final : public CoinRunData {
public:
    /// The views of coin sets. Each handler is told the new value.
    struct Observer : CoinMeshes {
        virtual void OnCoinSetDataPositionChanged(Vec3 position) = 0;
        virtual void OnCoinSetDataCurveChanged(bool curved) = 0;
        virtual void OnCoinSetDataLaneOffsetChanged(float offset) = 0;
        virtual void OnCoinSetDataYOffsetChanged(float offset) = 0;
        virtual void OnCoinSetDataZOffsetChanged(float offset) = 0;
        virtual void OnCoinSetDataCoinNumOffsetChanged(int offset) = 0;
    };

    Subscribers<Observer> SubscribedEditorCoinSets;

    TSCoinSetData();
    TSCoinSetData(const TSCoinSetData& source);
    /// From an element of "CoinSetData"; throws a JsonError for a malformed position.
    explicit TSCoinSetData(const Json& node);

    /// Takes the values as they are, lays the coins out and follows the global coin settings.
    void Init(Vec3 pos, bool isCurved, float laneOffset, float yOffset, float zOffset, int coinNumOffset);

    bool Curved() const { return m_Curved; }
    float XOffset() const { return m_LaneXOffset; }
    float YOffset() const { return m_LaneYOffset; }
    float ZOffset() const { return m_LaneZOffset; }
    /// Added to the global number of coins in a set.
    int CoinNumOffset() const { return m_CoinNumOffset; }

    void SetPosition(Vec3 position);
    void SetCurved(bool curved);
    void SetXOffset(float offset);
    void SetYOffset(float offset);
    void SetZOffset(float offset);
    /// An offset that would leave no coin becomes 0. A change rebuilds the views' meshes.
    void SetCoinNumOffset(int offset);

    void UpdateCoinPositions() override;
    void OnGlobalCoinSettingsChanged() override;

    // Each tells every view of the value now held.
    void OnPositionChanged() const;
    void OnCurveChanged() const;
    void OnLaneXOffsetChanged() const;
    void OnLaneYOffsetChanged() const;
    void OnLaneZOffsetChanged() const;
    void OnCoinNumOffsetChanged() const;

    /// The coins' positions, for "CoinLocations", which the game reads.
    std::string ConstructJSONString() const;
    /// The set's values, for "CoinSetData", which only the editor reads.
    std::string ConstructEditorJSONString() const;

private:
    /// Stores a changed value, lays the coins out again and tells the views.
    template <class T>
    void Move(T& field, T value, void (TSCoinSetData::*tell)() const) {
        if (!Change(field, value)) return;
        UpdateCoinPositions();
        (this->*tell)();
    }

    bool m_Curved = false;
    float m_LaneXOffset = 0, m_LaneYOffset = 0, m_LaneZOffset = 0;
    int m_CoinNumOffset = 0;
};

/// The coins that the sets lay out, each a point of the list "CoinLocations" that they are written to.
size_t CoinsOf(const std::vector<std::shared_ptr<TSCoinSetData>>& sets);
