#pragma once

/// Road surfaces and tunnel shells, each from z 0 to `HalfTile`. Every surface shows the three lanes.

#include "worlds/tile/World.h"

/// Slabs a lane wide, of which a share is split in two.
Mesh Flagstones(Dice& dice, const std::vector<Colour>& stones, Colour joints, int rows, float splitShare);
Mesh Boardwalk(Dice& dice, const std::vector<Colour>& planks, Colour gaps);
/// Three worn tracks with ridges between them, strewn with copies of some flat litter.
Mesh Trail(Dice& dice, Colour track, Colour ridge, Colour verge, const Mesh& litter);
/// Edging for flagstones and boardwalks, in two alternating colours.
Mesh Kerbs(Colour colour, Colour alternate);

/// A tunnel's shell, from the right half of its cross-section listed from the floor up. Each band takes the next
/// colour.
Mesh Vault(const Outline& section, const std::vector<Colour>& bands, float roughness);
/// The hillside into which such a tunnel leads, facing -z.
Mesh TunnelMouth(Dice& dice, const Outline& section, Colour rock, Colour top);
/// The cross-section of a natural cave.
extern const Outline CaveSection;
