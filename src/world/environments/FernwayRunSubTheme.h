#pragma once

#include <memory>
#include <string>
#include <vector>

#include "world/environments/BMXEnvironmentAssetData.h"
#include "world/track/enCellSubTheme.h"

/// The tile models of one area of a world.
class FernwayRunSubTheme {
public:
    using Entry = std::shared_ptr<BMXEnvironmentAssetData>;

    Template HomeTile, StartTile, ResurectTile;
    Template StraightTile1, StraightTile2, StraightTile3, StraightTile4, StraightTile5, StraightTile6;
    Template TransitionTileInner, TransitionTileOuter, TransitionTilePark, TransitionTileTunnel;
    Template TransitionTileThemeCity, TransitionTileThemePark, TransitionTileThemeSubway, TransitionTileThemeSuburbs;
    /// Where an AreaTransition cell may lead from here.
    std::vector<enCellSubTheme> availableTransitions;

    /// The registry's entries for the templates above, made by Initialize.
    Entry Home, Start, Resurect;
    Entry Straight1, Straight2, Straight3, Straight4, Straight5, Straight6;
    Entry TransitionInner, TransitionOuter, TransitionPark, TransitionTunnel;
    Entry TransitionThemeCity, TransitionThemePark, TransitionThemeSubway, TransitionThemeSuburbs;
    std::vector<Entry> RunATiles, RunBTiles, RunCTiles, RunDTiles;

    /// Takes whichever models exist in a folder such as "Worlds/Islands/Park". The first straight stands in for a
    /// missing start or revive tile.
    static FernwayRunSubTheme Load(const std::string& folder);

    void Initialize(enCellTheme cellTheme);
    /// Every template that is set.
    std::vector<Template> Templates() const;
};
