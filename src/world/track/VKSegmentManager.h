#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Routine.h"

struct QLTile;

/// Decides how the track goes on: queues the tiles of a segment that suits the sub-theme and the run speed, and every
/// half minute one that leads out of the sub-theme.
class VKSegmentManager {
public:
    /// A named run of tiles.
    struct VKSegment : std::enable_shared_from_this<VKSegment> {
        std::string Name;
        std::vector<std::shared_ptr<QLTile>> Definitions;
        bool CanUseSegment = true;
        /// Seconds for which the segment is locked once it has been queued.
        float TimeUntilNextAllowed = 0;
        /// Run speeds, despite their names. A maximum of 0 means no limit.
        float MinSpawnDistance = 0;
        float MaxSpawnDistance = 10;

        Routine LockSegmentForTime(float seconds);
    };
    using SegmentList = std::vector<std::shared_ptr<VKSegment>>;

    /// The upper ends of the speed bands.
    static constexpr std::array<float, 8> spawnSpeeds{0.45f, 0.5f, 0.55f, 0.6f, 0.65f, 0.7f, 0.75f, 0.8f};
    static constexpr float TimeBetweenTransitions = 30;

    /// The segments for one place, and the same sorted by speed band.
    struct Category {
        SegmentList all;
        std::array<SegmentList, spawnSpeeds.size()> sorted;
    };

    static inline Category InnerCitySegments, OuterCitySegments, SubwaySegments, ParkSegments, TunnelSegments;
    static inline Category FromInnerCityTransitionSegments, FromOuterCityTransitionSegments,
        FromSubwayTransitionSegments, FromParkTransitionSegments, FromTunnelTransitionSegments;
    static inline Category TutorialSegments, Tutorial2Segments, Tutorial3Segments, StartSegments;
    static inline bool HasSortedLists = false;

    static inline float timeSinceTransition = 0;
    static inline float timeSinceGlider = 0;
    static inline float TimeBetweenGlides = 120;

    /// Appends the tiles of one segment to GameData::TileSpawnList, or nothing; the caller asks again.
    static void AddSegments(int numSegments);
    static void SortSegments();
    /// Speeds above the last band fall into the first.
    static size_t SpeedBand(float runSpeed);

    static void Update();
    static void ResetData();
};
