#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Component.h"
#include "world/documents/SegmentSpawnLoc.h"

class FernwayRunEnvironment;

/// Reads the segment document into the lists of the run controller's environments. The tiles must be loaded first. A
/// bad segment is logged, with its file, name and key, and skipped.
class QLSegmentLoader : public Component {
public:
    static inline Handle<QLSegmentLoader> m_Instance;

    /// From "JSON/LevelData/<filename>.json", or in a play test from the editor's document.
    static void Load(const std::string& filename);
    void LoadNonStatic(const std::string& filename);
    /// Has segment selection draw from copies of this environment's lists.
    static void SetNewEnvironment(const FernwayRunEnvironment& environment);

    /// The empty text is Anywhere; throws a TrackError for what is no location.
    static SegmentSpawnLoc GetSpawnLocFromName(std::string_view name);

private:
    void CreationStep() override { m_Instance = this; }
};
