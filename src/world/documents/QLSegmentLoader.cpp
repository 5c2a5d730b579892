/*
 * Turns the entries of the segment document into segments and files each by theme and location.
 * Loading passes every entry through ReadSegment, which resolves tile names against the tile
 * library, and then through the shelf table, which names the list to use. SetNewEnvironment walks
 * the same table to hand one environment's lists to segment selection. It copies them as they are
 * at that moment, so segments loaded later need another call.
 */
#include "world/documents/QLSegmentLoader.h"

#include "platform/core/Log.h"
#include "world/PlayTest.h"
#include "world/documents/QLTileLoader.h"
#include "world/documents/TrackDocument.h"
#include "world/environments/FernwayRunEnvironment.h"
#include "world/run/csVeskRun.h"

namespace {

using Environment = FernwayRunEnvironment;
using Manager = VKSegmentManager;

/// A location, the environment's list that its segments are filed in, and segment selection's copy of that list.
struct Shelf {
    // Compared with a segment's location to pick the row. A location that needs filing must have a
    // row here, which then serves both loading and selection.
    SegmentSpawnLoc location;
    Manager::SegmentList Environment::*list;
    Manager::Category* copy;
};

/// Segments of any other location are dropped.
constexpr Shelf Shelves[] = {
    {SegmentSpawnLoc::InnerCity, &Environment::InnerCitySegments, &Manager::InnerCitySegments},
    {SegmentSpawnLoc::OuterCity, &Environment::OuterCitySegments, &Manager::OuterCitySegments},
    {SegmentSpawnLoc::Tunnel, &Environment::TunnelSegments, &Manager::TunnelSegments},
    {SegmentSpawnLoc::Park, &Environment::ParkSegments, &Manager::ParkSegments},
    {SegmentSpawnLoc::FromInnerCity, &Environment::FromInnerCityTransitionSegments,
     &Manager::FromInnerCityTransitionSegments},
    {SegmentSpawnLoc::FromOuterCity, &Environment::FromOuterCityTransitionSegments,
     &Manager::FromOuterCityTransitionSegments},
    {SegmentSpawnLoc::FromTunnel, &Environment::FromTunnelTransitionSegments, &Manager::FromTunnelTransitionSegments},
    {SegmentSpawnLoc::FromPark, &Environment::FromParkTransitionSegments, &Manager::FromParkTransitionSegments},
    {SegmentSpawnLoc::Tutorial, &Environment::TutorialSegments, &Manager::TutorialSegments},
    {SegmentSpawnLoc::Tutorial2, &Environment::TutorialSegments2, &Manager::Tutorial2Segments},
    {SegmentSpawnLoc::QuickTutorial, &Environment::TutorialSegments3, &Manager::Tutorial3Segments},
    {SegmentSpawnLoc::Start, &Environment::StartSegments, &Manager::StartSegments},
};

// Gives null both for an unknown name and when there is no tile loader; ReadSegment turns either
// into an error.
std::shared_ptr<QLTile> FindInLibrary(const std::string& name) {
    const auto* library = QLTileLoader::tileList();
    if (!library) return nullptr;
    const auto tile = library->find(name);
    return tile != library->end() ? tile->second : nullptr;
}

// Every environment of the matching theme receives the same shared segment, so a change made
// through one list shows in the others.
void FileSegment(const TrackEntry& entry) {
    const auto [theme, location, segment] = QLSegmentLoader::ReadSegment(entry, FindInLibrary);
    const Shelf* shelf = std::ranges::find(Shelves, location, &Shelf::location);
    // Reached by Anywhere and the four FromTunnelTo locations, without a log line. The entry has
    // been read in full by then, so its errors are still reported.
    if (shelf == std::end(Shelves)) return;
    for (Environment* environment : csVeskRun::Instance->environments) {
        if (environment->theme == theme) (environment->*shelf->list).push_back(segment);
    }
}

}  // namespace

void QLSegmentLoader::Load(const std::string& filename) {
    if (m_Instance) m_Instance->LoadNonStatic(filename);
}

void QLSegmentLoader::LoadNonStatic(const std::string& filename) {
    // In a play test the path comes from PlayTest and the filename is ignored.
    const TrackDocument document(filename, PlayTest::SegmentsPath);
    if (PlayTest::IsInTestingMode) Log::Info("Segments = {}", document.Text().value_or(""));
    document.ForEachEntry("Segments", "segment", FileSegment);
}

// Values are read in the order written, and the first bad one ends the reading, so an entry with
// several faults reports one. The caller gets a complete Filing or an exception, never a partly
// filled segment.
QLSegmentLoader::Filing QLSegmentLoader::ReadSegment(const TrackEntry& entry, const TileFinder& findTile) {
    // The throw happens inside List, which puts the key in front: "Tiles": there is no tile named
    // "X".
    const auto findOrRefuse = [&](const Json& name) {
        if (auto tile = findTile(name.AsText())) return tile;
        throw TrackError(fmt::format("there is no tile named {}", name.Dump()));
    };
    Filing filing{.theme = entry.Read("theme", TrackEnum<enCellTheme>)};
    filing.segment = std::make_shared<Manager::VKSegment>();
    filing.segment->Name = entry.Text("Name");
    // A tile named twice appears twice, both times as the same shared object from the library.
    filing.segment->Definitions = entry.List("Tiles", findOrRefuse);
    filing.segment->MinSpawnDistance = entry.Number("MinSpawnDistance");
    filing.segment->MaxSpawnDistance = entry.Number("MaxSpawnDistance");
    filing.segment->TimeUntilNextAllowed = entry.Number("TimeUntilNextAllowed");
    filing.location = entry.Read("location", GetSpawnLocFromName);
    return filing;
}

void QLSegmentLoader::SetNewEnvironment(const FernwayRunEnvironment& environment) {
    // Assignment replaces the earlier environment's segments instead of adding to them.
    for (const Shelf& shelf : Shelves) shelf.copy->all = environment.*shelf.list;
    // Cleared because the lists have just been replaced, so an earlier sorting no longer holds.
    Manager::HasSortedLists = false;
}

// A missing location arrives here as empty text, which TrackEnum would refuse. A missing theme has
// no such exception and is an error.
SegmentSpawnLoc QLSegmentLoader::GetSpawnLocFromName(std::string_view name) {
    return name.empty() ? SegmentSpawnLoc::Anywhere : TrackEnum<SegmentSpawnLoc>(name);
}
