#pragma once

/// The things of the Aztec jungle. All stand on y 0 and face +z.

#include "kit/Kit.h"

namespace Jungle {
constexpr Colour Sandstone = 0xdcb06a, OldStone = 0x8f9c84, Moss = 0x5fa53a, Canopy = 0x1f8a48, Undergrowth = 0x2f9a3e;
constexpr Colour Jade = 0x1fb596, Terracotta = 0xcf5230, Bark = 0x7a5236;
}  // namespace Jungle

/// A band of stepped ornament facing +z, centred on the origin.
Mesh Frieze(float width, float height, Colour ground, Colour pattern);
Mesh SunDisc(float radius);
Mesh GoldMask();
Mesh StepPyramid(float width, int tiers, Colour stone);
Mesh AdobeHouse(Dice& dice);
Mesh CarvedPillar(float height);
Mesh BrokenColumn(Dice& dice);
/// Its flame belongs 1 up.
Mesh Brazier();
Mesh FeatherBanner(Colour cloth);
Mesh ClayPot(Colour band);
Mesh SerpentHead();
Mesh GiantHead(Colour stone);
Mesh GoldenIdol();
Mesh JungleTree(Dice& dice, float height);
/// Hangs down from the origin.
Mesh Vine(Dice& dice, float length);
Mesh Agave(Dice& dice);
Mesh Waterfall(Dice& dice, float height);
/// The streaks that run down a waterfall of this height.
Mesh WaterfallStreaks(float height, float phase);
Mesh Toucan();
Mesh Crocodile();
Mesh TreeFrog();
