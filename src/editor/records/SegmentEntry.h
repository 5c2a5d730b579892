#pragma once

#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "world/documents/SegmentSpawnLoc.h"
#include "world/track/enCellTheme.h"

/// The values of a segment, apart from its tiles.
struct SegmentValues {
    std::string name;
    bool shouldTest = false;
    bool isEditorDevVersion = false;
    int maxPolyCount = 0;
    SegmentSpawnLoc location = SegmentSpawnLoc::Anywhere;
    enCellTheme theme = enCellTheme::Islands;
    /// The band of run speeds in which the game may choose the segment; a maximum of 0 is no limit.
    float minSpawn = 0, maxSpawn = 0;
};

/// A segment as the segments document holds it. TSSegmentInstance is the one that is edited.
struct SegmentEntry {
    SegmentValues values;
    std::vector<std::string> tiles;

    /// An unknown theme or location is logged; it, and the location and editor flag after it, keep their defaults.
    static SegmentEntry Read(const Json& node);
    std::string Write() const;
};
