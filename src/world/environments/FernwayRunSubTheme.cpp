/*
 * Reads an area's tile templates from a folder and gives them entries in the registry. The Slots
 * table pairs a model name with its template and entry fields, and Load, Initialize and Templates
 * all walk it, so a tile added there is covered by all three. Load has to come before Initialize,
 * which registers what was found and builds the run lists from the new entries.
 */
#include "world/environments/FernwayRunSubTheme.h"

#include <fmt/format.h>

namespace {

using Set = FernwayRunSubTheme;

struct Slot {
    const char* model;
    Template Set::*tile;
    Set::Entry Set::*entry;
    /// Registered even without a template, so that its absence is reported.
    bool required = false;
};

constexpr Slot Slots[] = {
    {"StartTile", &Set::StartTile, &Set::Start, true},
    {"ResurectTile", &Set::ResurectTile, &Set::Resurect, true},
    {"StraightTile1", &Set::StraightTile1, &Set::Straight1, true},
    {"HomeTile", &Set::HomeTile, &Set::Home},
    {"StraightTile2", &Set::StraightTile2, &Set::Straight2},
    {"StraightTile3", &Set::StraightTile3, &Set::Straight3},
    {"StraightTile4", &Set::StraightTile4, &Set::Straight4},
    {"StraightTile5", &Set::StraightTile5, &Set::Straight5},
    {"StraightTile6", &Set::StraightTile6, &Set::Straight6},
    {"TransitionTileInner", &Set::TransitionTileInner, &Set::TransitionInner},
    {"TransitionTileOuter", &Set::TransitionTileOuter, &Set::TransitionOuter},
    {"TransitionTilePark", &Set::TransitionTilePark, &Set::TransitionPark},
    {"TransitionTileTunnel", &Set::TransitionTileTunnel, &Set::TransitionTunnel},
    {"TransitionTileThemeCity", &Set::TransitionTileThemeCity, &Set::TransitionThemeCity},
    {"TransitionTileThemePark", &Set::TransitionTileThemePark, &Set::TransitionThemePark},
    {"TransitionTileThemeSubway", &Set::TransitionTileThemeSubway, &Set::TransitionThemeSubway},
    {"TransitionTileThemeSuburbs", &Set::TransitionTileThemeSuburbs, &Set::TransitionThemeSuburbs},
};

std::vector<Set::Entry> ListOf(const Set::Entry& entry) {
    return entry ? std::vector{entry} : std::vector<Set::Entry>();
}

}  // namespace

FernwayRunSubTheme FernwayRunSubTheme::Load(const std::string& folder) {
    FernwayRunSubTheme set;
    for (const Slot& slot : Slots) {
        const std::string path = fmt::format("{}/{}", folder, slot.model);
        // A model that does not exist leaves its template as none, which is how an area does
        // without a tile.
        if (Template::Exists(path)) set.*slot.tile = Template::Load(path);
    }
    if (!set.StartTile) set.StartTile = set.StraightTile1;
    if (!set.ResurectTile) set.ResurectTile = set.StraightTile1;
    if (!set.TransitionTileThemeCity) set.TransitionTileThemeCity = set.TransitionTileInner;
    return set;
}

void FernwayRunSubTheme::Initialize(enCellTheme cellTheme) {
    for (const Slot& slot : Slots) {
        const Template& tile = this->*slot.tile;
        // A required tile without a template gets an entry that logs an error on loading and hands
        // out none. An optional one keeps a null entry, which sends the environment's getters to
        // their fallback.
        if (tile || slot.required) this->*slot.entry = BMXEnvironmentAssetData::Register(cellTheme, tile);
    }
    // Straight1 is required, so RunATiles holds one entry after this; the other lists are empty
    // when their tile is missing.
    RunATiles = ListOf(Straight1);
    RunBTiles = ListOf(Straight2);
    RunCTiles = ListOf(Straight3);
    RunDTiles = ListOf(Straight4);
}

std::vector<Template> FernwayRunSubTheme::Templates() const {
    std::vector<Template> templates;
    for (const Slot& slot : Slots) {
        if (this->*slot.tile) templates.push_back(this->*slot.tile);
    }
    return templates;
}
