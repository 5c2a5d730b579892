#pragma once

#include <optional>
#include <vector>

#include "platform/render/Atmosphere.h"
#include "world/environments/FernwayRunSubTheme.h"
#include "world/obstacles/VeskRunObstacles.h"
#include "world/track/VKSegmentManager.h"

/// The four areas of a world; any may be missing.
struct FernwayRunEnvironments {
    std::optional<FernwayRunSubTheme> Inner, Outer, Park, Tunnel;
};

/// One world: its sky, its obstacles, its tile models and the segments that the track documents give it.
class FernwayRunEnvironment {
public:
    using SegmentList = VKSegmentManager::SegmentList;

    enCellTheme theme = enCellTheme::Islands;
    Atmosphere skybox;
    VeskRunObstacles obstaclePack;
    FernwayRunEnvironments Environments;

    /// For FernwayRunCreateCellModels::GetNewTheme.
    bool isUnlocked = true;
    std::vector<enCellTheme> availableTransitions;
    std::vector<float> transitionChance;

    SegmentList InnerCitySegments, OuterCitySegments, SubwaySegments, ParkSegments, TunnelSegments;
    SegmentList FromInnerCityTransitionSegments, FromOuterCityTransitionSegments, FromSubwayTransitionSegments,
        FromParkTransitionSegments, FromTunnelTransitionSegments;
    SegmentList TutorialSegments, TutorialSegments2, TutorialSegments3, StartSegments;

    /// The shipped world, which lives as long as the process; the first for a value that is no theme. Its models are
    /// read when they are first used.
    static FernwayRunEnvironment& Of(enCellTheme theme);

    /// Registers the tile templates.
    void Create();
    /// Empties the segment lists.
    void Reset();
    /// Every model of the world: backdrop, tiles and obstacles.
    std::vector<Template> Templates() const;
    /// The inner set stands in for the tutorials and for a set that is missing.
    const FernwayRunSubTheme& SetFor(enCellSubTheme subTheme) const;

    /// These choose by the current sub-theme, and need the theme to be loaded.
    Template GetHome() const;
    Template GetStartTile() const;
    Template GetResurect() const;
    Template GetRandomRunATile() const;
    Template GetRandomRunBTile() const;
    Template GetRandomRunCTile() const;
    Template GetTransition(enCellSubTheme newSubTheme, enCellTheme newTheme) const;
};
