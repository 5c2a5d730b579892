#pragma once

/// The things of the Arctic. All stand on y 0 and face +z.

#include "kit/Kit.h"

namespace Polar {
constexpr Colour Snow = 0xf6fbff, BlueSnow = 0xcfe2fa, Ice = 0x8fdcf5, DeepIce = 0x3f9be0, Needles = 0x1f8672;
constexpr Colour Granite = 0x6f7ba0, Lamplight = 0xffcf6b;
inline constexpr std::array Paints{Colour(0xd9433f), Colour(0x2f86c9), Colour(0xf0a830), Colour(0xa8683c),
                                   Colour(0x2aa584)};
}  // namespace Polar

Mesh SnowyPine(Dice& dice, float height);
Mesh FestiveTree(Dice& dice);
Mesh Snowdrift(Dice& dice, float radius);
Mesh Iceberg(Dice& dice, float radius, float height);
Mesh IceFloe(Dice& dice, float radius);
Mesh Chalet(Dice& dice, Colour paint);
Mesh BellTower();
Mesh Igloo();
Mesh Icebreaker();
/// Reaches along +z, with a gondola hanging from its arm.
Mesh LiftPylon(Colour paint);
Mesh CandyCane(float height);
Mesh Present(Colour paper, Colour ribbon);
Mesh Sleigh();
Mesh Snowman();
Mesh Penguin();
Mesh Walrus();
Mesh PolarBear();
Mesh Reindeer();
Mesh WhaleTail();
