#pragma once

#include <string>

#include "editor/records/CoinRunData.h"

/// Coins in a line or on a curve, on a tile or riding on an obstacle. The set runs forward by the global coin length;
/// its offsets move the far end.
class TSCoinSetData final : public CoinRunData {
public:
    TSCoinSetData();
    TSCoinSetData(const TSCoinSetData& source);
    /// From an element of "CoinSetData"; throws a JsonError for a malformed position.
    explicit TSCoinSetData(const Json& node);

    bool Curved() const { return m_Curved; }
    float XOffset() const { return m_Offset.x; }
    float YOffset() const { return m_Offset.y; }
    float ZOffset() const { return m_Offset.z; }
    /// Added to the global number of coins in a set.
    int CoinNumOffset() const { return m_CoinNumOffset; }

    void SetCurved(bool curved) { Move(m_Curved, curved); }
    void SetXOffset(float offset) { Move(m_Offset.x, offset); }
    void SetYOffset(float offset) { Move(m_Offset.y, offset); }
    void SetZOffset(float offset) { Move(m_Offset.z, offset); }
    /// An offset that would leave no coin becomes 0.
    void SetCoinNumOffset(int offset);

    void UpdateCoinPositions() override;

    /// The coins' positions, for "CoinLocations", which the game reads.
    std::string ConstructJSONString() const;
    /// The set's values, for "CoinSetData", which only the editor reads.
    std::string ConstructEditorJSONString() const;

private:
    TSCoinSetData(Vec3 position, bool curved, Vec3 offset, int coinNumOffset);

    bool m_Curved;
    Vec3 m_Offset;
    int m_CoinNumOffset;
};
