#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/Component.h"
#include "world/documents/SegmentSpawnLoc.h"
#include "world/track/VKSegmentManager.h"
#include "world/track/enCellTheme.h"

class FernwayRunEnvironment;
class TrackEntry;

/// Reads the segment document into the lists of the run controller's environments. The tiles must be loaded first. A
/// bad segment is logged, with its file, name and key, and skipped.
class QLSegmentLoader : public Component {
public:
    /// A segment, and where the game files it.
    struct Filing {
        enCellTheme theme;
        SegmentSpawnLoc location;
        std::shared_ptr<VKSegmentManager::VKSegment> segment;
    };
    /// The tile of this name, or none.
    using TileFinder = std::function<std::shared_ptr<QLTile>(const std::string& name)>;

    static inline Handle<QLSegmentLoader> m_Instance;

    /// From "JSON/LevelData/<filename>.json", or in a play test from the editor's document.
    static void Load(const std::string& filename);
    void LoadNonStatic(const std::string& filename);
    /// Has segment selection draw from copies of this environment's lists.
    static void SetNewEnvironment(const FernwayRunEnvironment& environment);

    /// The segment of an entry of the segment document, as the game reads it. Throws a TrackError for an entry that
    /// the game refuses, among them one that names a tile that `findTile` does not know.
    static Filing ReadSegment(const TrackEntry& entry, const TileFinder& findTile);
    /// The empty text is Anywhere; throws a TrackError for what is no location.
    static SegmentSpawnLoc GetSpawnLocFromName(std::string_view name);

private:
    void CreationStep() override { m_Instance = this; }
};
