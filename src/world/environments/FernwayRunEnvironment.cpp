/*
 * Builds worlds from their folders and picks tiles from them for the current sub-theme. Of loads a
 * world once and keeps it, Create registers its tiles, and the getters then choose an entry and
 * take its template. An entry gives its template only while the registry has its theme loaded, so
 * the order is Of, Create, BMXEnvironmentManager::LoadEnvironment and then the getters. The Areas
 * table drives loading, registering and lookup alike.
 */
#include "world/environments/FernwayRunEnvironment.h"

#include "platform/core/EnumNames.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "player/state/GameData.h"
#include "world/run/csVeskRun.h"

namespace {

using enum enCellSubTheme;
using Entry = FernwayRunSubTheme::Entry;

struct Area {
    enCellSubTheme subTheme;
    const char* folder;
    std::optional<FernwayRunSubTheme> FernwayRunEnvironments::*set;
    /// In any set, the tile that leads into this area.
    Entry FernwayRunSubTheme::*entrance;
};

// An area without a row here is neither loaded nor registered. The exits in LoadArea are listed
// separately and have to be kept in step with these rows.
constexpr Area Areas[] = {
    {InnerCity, "Inner", &FernwayRunEnvironments::Inner, &FernwayRunSubTheme::TransitionInner},
    {OuterCity, "Outer", &FernwayRunEnvironments::Outer, &FernwayRunSubTheme::TransitionOuter},
    {Park, "Park", &FernwayRunEnvironments::Park, &FernwayRunSubTheme::TransitionPark},
    {Tunnel, "Tunnel", &FernwayRunEnvironments::Tunnel, &FernwayRunSubTheme::TransitionTunnel},
};

// Null for a sub-theme without a row, such as a tutorial; the callers then fall back to the inner
// set or a plain tile.
const Area* FindArea(enCellSubTheme subTheme) {
    const Area* area = std::ranges::find(Areas, subTheme, &Area::subTheme);
    return area == std::end(Areas) ? nullptr : area;
}

/// An area leads to every other one that it has a tile for.
FernwayRunSubTheme LoadArea(enCellTheme theme, const Area& area) {
    auto set = FernwayRunSubTheme::Load(fmt::format("Worlds/{}/{}", EnumName(theme), area.folder));
    const std::pair<enCellSubTheme, Template> exits[] = {{InnerCity, set.TransitionTileInner},
                                                         {OuterCity, set.TransitionTileOuter},
                                                         {Park, set.TransitionTilePark},
                                                         {Tunnel, set.TransitionTileTunnel}};
    for (const auto& [destination, tile] : exits) {
        // A tile that leads into the area itself does not count as an exit: an Inner set with
        // tiles for Inner and Park leads to Park only.
        if (tile && destination != area.subTheme) set.availableTransitions.push_back(destination);
    }
    return set;
}

FernwayRunEnvironment LoadWorld(enCellTheme theme) {
    FernwayRunEnvironment world;
    world.theme = theme;
    world.skybox = Atmosphere::Load(fmt::format("data/worlds/{}.json", EnumName(theme)));
    world.obstaclePack = VeskRunObstacles::Load(theme);
    // Each area gets a set even when its folder holds no models, so an empty folder gives a set
    // without tiles, not a missing set.
    for (const Area& area : Areas) world.Environments.*area.set = LoadArea(theme, area);
    world.availableTransitions = EnumValues<enCellTheme>();
    // One equal weight for each theme, in step with the index that GetNewTheme draws.
    world.transitionChance.assign(ThemeCount, 1);
    return world;
}

/// Without the tile that is wanted, a plain straight keeps ground under the runner.
Template TileOrStraight(const Entry& entry, const FernwayRunSubTheme& set, std::string_view wanted) {
    // An entry that is not loaded answers none here; the straight below covers only an entry that
    // does not exist.
    if (entry) return entry->ObjectData();
    Log::Error("FernwayRunEnvironment: {} has no {} tile in {}", EnumName(GameData::CurrentTheme), wanted,
               EnumName(GameData::CurrentSubTheme));
    // Straight1 is null until Initialize has run, and the answer is then none.
    return set.Straight1 ? set.Straight1->ObjectData() : Template();
}

Template RandomTile(const std::vector<Entry>& tiles, const FernwayRunSubTheme& set, std::string_view wanted) {
    // The empty list is caught before the draw, and a null entry sends it to the straight.
    return TileOrStraight(tiles.empty() ? nullptr : Random::Pick(tiles), set, wanted);
}

}  // namespace

FernwayRunEnvironment& FernwayRunEnvironment::Of(enCellTheme theme) {
    static std::array<std::optional<FernwayRunEnvironment>, ThemeCount> worlds;
    const int index = csVeskRun::GetEnviromentIndexFromTheme(theme);
    // The world is loaded by index and not by the argument, so its theme matches its slot even
    // when the argument is no theme.
    if (!worlds[index]) worlds[index] = LoadWorld(static_cast<enCellTheme>(index));
    return *worlds[index];
}

// Each call makes new entries, which start unloaded, so the getters answer none until the theme is
// loaded after it.
void FernwayRunEnvironment::Create() {
    for (const Area& area : Areas) {
        if (auto& set = Environments.*area.set) set->Initialize(theme);
    }
}

void FernwayRunEnvironment::Reset() {
    for (SegmentList* list : {&InnerCitySegments, &OuterCitySegments, &SubwaySegments, &ParkSegments, &TunnelSegments,
                              &FromInnerCityTransitionSegments, &FromOuterCityTransitionSegments,
                              &FromSubwayTransitionSegments, &FromParkTransitionSegments, &FromTunnelTransitionSegments,
                              &TutorialSegments, &TutorialSegments2, &TutorialSegments3, &StartSegments}) {
        list->clear();
    }
}

// ReleaseWorldsExcept relies on this list: a model left out of it is neither released with its
// world nor spared when a kept world shares it.
std::vector<Template> FernwayRunEnvironment::Templates() const {
    std::vector<Template> templates;
    if (!skybox.backdrop.empty()) templates.push_back(Template::Load(skybox.backdrop));
    for (const Area& area : Areas) {
        if (const auto& set = Environments.*area.set) std::ranges::copy(set->Templates(), back_inserter(templates));
    }
    for (const VKObstacleType type : EnumValues<VKObstacleType>()) templates.push_back(obstaclePack.For(type));
    return templates;
}

const FernwayRunSubTheme& FernwayRunEnvironment::SetFor(enCellSubTheme subTheme) const {
    // Gives the returned reference something to refer to when even the inner set is missing.
    static const FernwayRunSubTheme nothing;
    const Area* area = FindArea(subTheme);
    if (area && Environments.*area->set) return *(Environments.*area->set);
    return Environments.Inner ? *Environments.Inner : nothing;
}

// The home and start tiles come from the inner set, whatever the current sub-theme is.
Template FernwayRunEnvironment::GetHome() const {
    const auto& inner = SetFor(InnerCity);
    return TileOrStraight(inner.Home, inner, "Home");
}

Template FernwayRunEnvironment::GetStartTile() const {
    const auto& inner = SetFor(InnerCity);
    return TileOrStraight(inner.Start, inner, "Start");
}

Template FernwayRunEnvironment::GetResurect() const {
    const auto& set = SetFor(GameData::CurrentSubTheme);
    return TileOrStraight(set.Resurect, set, "Resurect");
}

Template FernwayRunEnvironment::GetRandomRunATile() const {
    const auto& set = SetFor(GameData::CurrentSubTheme);
    return RandomTile(set.RunATiles, set, "RunA");
}

Template FernwayRunEnvironment::GetRandomRunBTile() const {
    const auto& set = SetFor(GameData::CurrentSubTheme);
    // A tunnel serves RunB cells from its RunA tiles, so its second straight is not used here.
    return RandomTile(GameData::CurrentSubTheme == Tunnel ? set.RunATiles : set.RunBTiles, set, "RunB");
}

Template FernwayRunEnvironment::GetRandomRunCTile() const {
    const auto& set = SetFor(GameData::CurrentSubTheme);
    // A set without a third straight falls back to the first with no error logged, whereas a
    // missing RunB tile is reported.
    return RandomTile(set.RunCTiles.empty() ? set.RunATiles : set.RunCTiles, set, "RunC");
}

Template FernwayRunEnvironment::GetTransition(enCellSubTheme newSubTheme, enCellTheme newTheme) const {
    const Area* from = FindArea(GameData::CurrentSubTheme);
    // A sub-theme without a row has no entrance or exit of its own, so the track simply runs on.
    if (!from) return GetRandomRunATile();
    const auto& set = SetFor(from->subTheme);
    // A tunnel is left by theme and newSubTheme is ignored: City takes the theme tile, for which
    // Load puts in the inner one when it is missing, and other themes take the inner tile.
    if (from->subTheme == Tunnel) {
        return TileOrStraight(newTheme == enCellTheme::City ? set.TransitionThemeCity : set.TransitionInner, set,
                              "exit");
    }
    const Area* to = FindArea(newSubTheme);
    const bool staysHere = !to || to == from;
    // From Park to Tunnel this takes the Park set's TransitionTunnel. From Park to Park, or to a
    // sub-theme without a row, it takes the inner set's TransitionPark.
    return TileOrStraight(staysHere ? SetFor(InnerCity).*from->entrance : set.*to->entrance, set, "transition");
}
