/*
 * Lets track tests walk a world's segment lists through member pointers and pick segments by speed
 * band.
 */
#pragma once

#include "platform/core/EnumNames.h"
#include "world/documents/QLTile.h"
#include "world/environments/FernwayRunEnvironment.h"

using SegmentListOf = FernwayRunEnvironment::SegmentList FernwayRunEnvironment::*;

/// The lists that play reaches, in the same order: the places, and the ways out of them.
constexpr SegmentListOf Places[] = {&FernwayRunEnvironment::InnerCitySegments,
                                    &FernwayRunEnvironment::OuterCitySegments, &FernwayRunEnvironment::ParkSegments,
                                    &FernwayRunEnvironment::TunnelSegments};
// Shares its index with Places, so a new place needs its way out at the same position.
constexpr SegmentListOf WaysOut[] = {
    &FernwayRunEnvironment::FromInnerCityTransitionSegments, &FernwayRunEnvironment::FromOuterCityTransitionSegments,
    &FernwayRunEnvironment::FromParkTransitionSegments, &FernwayRunEnvironment::FromTunnelTransitionSegments};
constexpr size_t BandsInPlay = 4;

// A maximum of 0 means no upper limit: at speed 12, limits 10 and 0 fit, but 10 and 11 do not.
inline bool IsInBand(const VKSegmentManager::VKSegment& segment, size_t band) {
    const float speed = VKSegmentManager::spawnSpeeds[band];
    return segment.MinSpawnDistance <= speed && (segment.MaxSpawnDistance == 0 || segment.MaxSpawnDistance >= speed);
}
