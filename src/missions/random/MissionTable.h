#pragma once

#include <string>
#include <vector>

#include "missions/random/MissionCode.h"

/// The random missions that can be drawn, and their texts.
namespace MissionTable {

constexpr int TierCount = 4;

struct Row {
    MissionCode code;
    int target, tier;
};

const std::vector<Row>& missionArray();
std::string Describe(MissionCode code, int target);
inline bool IsSingleRun(MissionCode code) {
    return code <= MissionCode::MetresInRun;
}

}  // namespace MissionTable
