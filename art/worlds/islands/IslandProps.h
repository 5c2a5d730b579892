#pragma once

/// The things of the tropical Islands. All stand on y 0 and face +z.

#include "kit/Kit.h"

namespace Tropic {
constexpr Colour Sand = 0xf7dfa0, Grass = 0x6fcf4a, Leaves = 0x2fb457, Thatch = 0xecc15e, Bamboo = 0xd9c46a;
constexpr Colour Coral = 0xff7561, Stone = 0x9a9bb0;
inline constexpr std::array Paints{Coral, Hue::Teal, Hue::Yellow, Hue::Pink, Hue::Sky};
}  // namespace Tropic

Mesh ThatchedRoof(float radius, float height, int sides);
Mesh BeachHouse(Dice& dice, Colour paint);
Mesh RoundHut(Colour paint);
Mesh Lighthouse();
Mesh LifeguardTower();
/// Its sails belong at (0, 3.6, 1.15).
Mesh SugarMill();
/// Its flame belongs 1.6 up.
Mesh TikiTorch();
Mesh TikiHead(Colour wood, Colour paint);
Mesh TikiTotem();
Mesh StoneHead();
Mesh Surfboard(Colour paint);
Mesh Parasol(Colour paint);
Mesh Sandcastle();
Mesh Sailboat(Colour paint);
Mesh Galleon();
Mesh Buoy();
Mesh Pineapple();
Mesh Flamingo();
Mesh Crab();
Mesh Cannon();
Mesh CoralFan(Dice& dice, Colour colour);
