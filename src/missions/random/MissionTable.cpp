/*
 * Holds the pool that random missions are drawn from and the sentences that describe them.
 * BuildRows flattens a table of targets by kind and tier into equal rows, so a kind's chance
 * depends on how many rows it has. The list is built on the first call of missionArray and shared
 * from then on. Wordings is indexed by the number of the MissionCode, so its order must follow
 * that enum.
 */
#include "missions/random/MissionTable.h"

#include <fmt/format.h>

#include "platform/core/Strings.h"

namespace {

struct Wording {
    const char* several;
    /// For a target of 1, where that reads differently.
    const char* one = nullptr;
};

/// By MissionCode.
constexpr Wording Wordings[] = {
    {"Collect {} coins in a single run"},
    {"Score {} points in a single run"},
    {"Jump {} times in a single run"},
    {"Slide {} times in a single run"},
    {"Travel {}m in a single run"},
    {"Collect {} coins across multiple runs"},
    {"Score {} points across multiple runs"},
    {"Ride {} Hoverboards", "Ride a Hoverboard"},
    {"Pick up {} Magnets", "Pick up a Magnet"},
    {"Leap from {} Jump Pads"},
    {"Run {} times", "Run 1 time"},
    {"Change lanes {} times"},
    {"Leap from {} Jump Pads"},
};

// The position of a target list is its tier: Hoverboards with {1}, {1, 2} starts as target 1 in
// tier 0, then targets 1 and 2 in tier 1. Keep tier 0 filled for more kinds than there are slots,
// or the draw for a player with a low best score may not end. JumpPads has no entry and so is not
// drawn.
std::vector<MissionTable::Row> BuildRows() {
    struct Targets {
        MissionCode code;
        std::vector<int> byTier[MissionTable::TierCount];
    };
    using enum MissionCode;
    // A target that is listed twice is drawn twice as often.
    const Targets table[] = {
        {CoinsInRun, {{100, 125}, {250, 275}, {350, 375}, {475, 500}}},
        {PointsInRun, {{6000, 7000}, {12000, 14000}, {18000, 20000}, {26000, 28000}}},
        {Jumps, {{15, 20}, {25, 30}, {35, 40}, {55, 60}}},
        {Slides, {{15, 20}, {25, 30}, {35, 40}, {55, 60}}},
        {MetresInRun, {{400, 450}, {650, 700}, {1000, 1050}, {1300, 1400}}},
        {CoinsInTotal, {{500, 550}, {800, 850}, {1150, 1200}, {1450, 1500}}},
        {PointsInTotal, {{15000, 16000}, {24000, 26000}, {34000, 36000}, {48000, 50000}}},
        {Hoverboards, {{1}, {1, 2}, {2, 3}, {3}}},
        {Magnets, {{1}, {1, 2}, {2, 3}, {3}}},
        {Springs, {{2, 3}, {4, 7}, {8, 11}, {12}}},
        {Runs, {{1, 1}, {2, 2, 3, 3}, {4, 4, 5, 5}, {6, 6}}},
        {LaneChanges, {{50, 55}, {80, 85}, {110, 115}, {145, 150}}},
    };
    std::vector<MissionTable::Row> rows;
    for (const Targets& targets : table) {
        for (int tier = 0; tier < MissionTable::TierCount; ++tier) {
            for (const int target : targets.byTier[tier]) rows.push_back({targets.code, target, tier});
        }
    }
    return rows;
}

}  // namespace

const std::vector<MissionTable::Row>& MissionTable::missionArray() {
    static const std::vector<Row> rows = BuildRows();
    return rows;
}

std::string MissionTable::Describe(MissionCode code, int target) {
    const Wording& wording = Wordings[static_cast<size_t>(code)];
    // Hoverboards with a target of 1 reads "Ride a Hoverboard", and with 3 "Ride 3 Hoverboards". A
    // kind without a singular form uses the plural pattern for 1 too.
    return target <= 1 && wording.one ? wording.one : Strings::Replace(wording.several, "{}", std::to_string(target));
}
