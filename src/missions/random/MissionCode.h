#pragma once

/// What a random mission counts. The numbers are stored in the profile.
enum class MissionCode {
    CoinsInRun,
    PointsInRun,
    Jumps,
    Slides,
    MetresInRun,
    CoinsInTotal,
    PointsInTotal,
    Hoverboards,
    Magnets,
    Springs,
    Runs,
    LaneChanges,
    JumpPads,
};
