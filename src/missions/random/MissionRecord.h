#pragma once

#include <optional>

#include "missions/random/MissionCode.h"

/// A random mission as the profile keeps it.
struct MissionRecord {
    static constexpr int SlotCount = 3;

    MissionCode missionType = MissionCode::CoinsInRun;
    int currentValue = 0;
    int targetValue = 1;
    int coinReward = 0;
    int XPReward = 0;

    /// None when the slot's record is absent or malformed.
    static std::optional<MissionRecord> Load(int slot);
    void Save(int slot) const;
};
