/*
 * Chooses the editor's path for a tile mesh from its type, theme and location. Types from
 * StartTile to AreaTransition go to a function for their theme, and the rest to OfLooseTile, which
 * looks at the type alone. Within those functions the order of the tests matters, as an earlier
 * match hides the later ones. The results view string literals, so callers may keep them.
 */
#include "editor/models/ResourcePaths.h"

namespace {

using enum enCellType;
using enum SegmentSpawnLoc;

constexpr std::string_view CityA = "Env/City/Inner City/City_InnerCity_A";
constexpr std::string_view CityB = "Env/City/Inner City/City_InnerCity_B";
constexpr std::string_view CityTunnel = "Env/City/Tunnel/City_Tunnel_A";
constexpr std::string_view CityEntrance = "Env/City/Inner City/City_InnerCity_Tunnel_Entrance";
constexpr std::string_view IslandStart = "Env/Island/Inner/Island_Start";
constexpr std::string_view ArcticTunnel = "Env/Arctic/Tunnel/Arctic_Tunnel";

// Indexed by the distance from RunA, so the entries must follow the order of the run types.
constexpr std::string_view IslandRuns[] = {"Env/Island/Inner/Island_A_0", "Env/Island/Inner/Island_A_1",
                                           "Env/Island/Inner/Island_A_2", "Env/Island/Inner/Island_A_3"};

bool IsOpenAir(SegmentSpawnLoc location) {
    return location == InnerCity || location == OuterCity || location == Park;
}

bool IsVariedRun(enCellType type) {
    return type == RunB || type == RunC || type == RunD;
}

std::string_view OnIslands(enCellType type, SegmentSpawnLoc location) {
    if (type == AreaTransition) return location == FromTunnel ? IslandStart : "Env/Island/Inner/Island_Tunnel_Entrance";
    if (location == Tunnel) return "Env/Island/Tunnel/Island_Tunnel";
    if (type == StartTile) return IsOpenAir(location) ? IslandStart : "Env/Island/Inner/Arctic_City";
    // Start and transition tiles have returned by now, so the type must be one from RunA to RunD,
    // or the index leaves the array. If the four are numbered in sequence, RunC gives 2 and so
    // "Island_A_2".
    return IslandRuns[static_cast<int>(type) - static_cast<int>(RunA)];
}

std::string_view InArctic(enCellType type, SegmentSpawnLoc location) {
    if (type == AreaTransition)
        return location == FromTunnel ? ArcticTunnel : "Env/Arctic/Inner City/Arctic_Tunnel_Entrance";
    // Tested before the tunnel, so RunB in a tunnel gives CityA, while RunA there goes on to give
    // ArcticTunnel.
    if (IsVariedRun(type)) return CityA;
    if (location == Tunnel) return ArcticTunnel;
    return type == RunA || IsOpenAir(location) ? "Env/Arctic/Inner City/Arctic_City"
                                               : "Env/Island/Inner City/Arctic_City";
}

std::string_view CityTransition(SegmentSpawnLoc location) {
    switch (location) {
        case FromOuterCity:
        case FromPark: return CityA;
        case FromTunnel: return CityTunnel;
        case FromTunnelToPark: return "Env/City/Tunnel/City_InnerCity_to_Park";
        case FromTunnelToSubway: return "Env/City/Tunnel/City_InnerCity_to_Subway";
        case FromTunnelToSuburbs: return "Env/City/Tunnel/City_InnerCity_to_Suburb";
        // Any location not listed, such as InnerCity, is taken as the way into a tunnel.
        default: return CityEntrance;
    }
}

std::string_view InCity(enCellType type, SegmentSpawnLoc location) {
    if (type == AreaTransition) return CityTransition(location);
    if (location == Tunnel) return CityTunnel;
    // Both conditions are needed for the second mesh: RunB in a park gives CityB, but RunA there
    // gives CityA.
    return IsVariedRun(type) && IsOpenAir(location) ? CityB : CityA;
}

}  // namespace

std::string_view ResourcePaths::OfTile(enCellType type, enCellTheme theme, SegmentSpawnLoc location) {
    // Compares by enum order, so a type inserted between these two reaches the theme functions,
    // and OnIslands must then have a mesh for it.
    if (type < StartTile || type > AreaTransition) return OfLooseTile(type);
    switch (theme) {
        case enCellTheme::Islands: return OnIslands(type, location);
        case enCellTheme::Arctic: return InArctic(type, location);
        case enCellTheme::City: return InCity(type, location);
        default: return CityA;
    }
}

std::string_view ResourcePaths::OfLooseTile(enCellType type) {
    if (type == AreaTransition) return CityEntrance;
    return IsVariedRun(type) || type == TutorialEnd ? CityB : CityA;
}
