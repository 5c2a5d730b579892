#pragma once

/// Where in a world a segment may be used.
enum class SegmentSpawnLoc {
    Anywhere,
    InnerCity,
    OuterCity,
    Tunnel,
    Park,
    FromInnerCity,
    FromOuterCity,
    FromTunnel,
    FromTunnelToCity,
    FromTunnelToPark,
    FromTunnelToSubway,
    FromTunnelToSuburbs,
    FromPark,
    Tutorial,
    Tutorial2,
    QuickTutorial,
    Start,
};
