#pragma once

/// The things of the spooky night town. All stand on y 0 and face +z.

#include "kit/Kit.h"

namespace Night {
constexpr Colour Iron = 0x2c2844, Tombstone = 0x9d9cc0, Turf = 0x35606a, Deadwood = 0x54405e, Candlelight = 0xffc84f;
constexpr Colour Slime = 0x8cff4a, Spectral = 0xc8fff0, Rind = 0xff821a;
inline constexpr std::array Plasters{Colour(0xa888dc), Colour(0x6fa6cc), Colour(0xd07fa8), Colour(0x6fb8a8),
                                     Colour(0xd4c4dc)};
}  // namespace Night

Mesh CrookedHouse(Dice& dice, Colour plaster);
Mesh ClockTower();
Mesh HauntedManor(Dice& dice);
Mesh Mausoleum();
Mesh WitchHut();
/// Its sails belong at (0, 3.7, 1.2).
Mesh OldMill();
Mesh Gravestone(Dice& dice);
Mesh Obelisk();
Mesh Coffin();
/// Runs along x, centred on the origin.
Mesh IronFence(float length);
Mesh DeadTree(Dice& dice, float height);
Mesh Pumpkin(float radius);
Mesh JackOLantern(float radius);
Mesh Scarecrow();
Mesh Cauldron();
Mesh Candles();
Mesh Skull(float radius);
/// Faces +z, with its hub at the origin and its threads fanning out over a quarter turn, down and to -x.
Mesh Cobweb(float radius);
Mesh Ghost();
/// A flat shape, centred on the origin.
Mesh Bat(float span, Colour colour);
Mesh Spider();
