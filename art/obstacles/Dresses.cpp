#include "obstacles/Looks.h"
#include "worlds/common/Furniture.h"
#include "worlds/common/Nature.h"
#include "worlds/islands/IslandProps.h"

namespace {

constexpr Dress IslandDress{
    .world = "Islands",
    .wood = 0xc4854a,
    .darkWood = 0x7a4a2a,
    .stone = Tropic::Stone,
    .metal = Hue::Slate,
    .cover = Tropic::Grass,
    .paint = 0xf2573f,
    .otherPaint = 0x18b5c4,
    .warning = Hue::Red,
    .warningLight = Hue::White,
    .shallowWater = 0x45dbe0,
    .deepWater = 0x1278d4,
    .idol = StoneHead,
    .totem = TikiTotem,
    .monument =
        [] {
            return Crate({1.2f, 0.8f, 1.2f}, Hue::Wood, Hue::DarkWood) + Pineapple().Scale(2.1f).Up(0.75f);
        },
    .longLow = [] { return Rowboat(Hue::Blue, Hue::White).TurnY(55); },
    .oddity = Cannon,
    .creature = Crab,
    .garnish = [] { return Blossom(0.24f, Hue::Pink).TurnX(45).Up(0.16f); },
    .car = BeachTram};

constexpr Dress Named(const char* name) {
    Dress dress = IslandDress;
    dress.world = name;
    return dress;
}

}  // namespace

const std::array<Dress, 4> Dresses{IslandDress, Named("Arctic"), Named("Aztec"), Named("City")};
