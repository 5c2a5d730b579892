#include "obstacles/Looks.h"
#include "worlds/arctic/ArcticProps.h"
#include "worlds/aztec/AztecProps.h"
#include "worlds/city/CityProps.h"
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
    .car = BeachTram,
    .vehicle = Lorry,
    .building = Kiosk};

constexpr Dress ArcticDress{.world = "Arctic",
                            .wood = 0xb5733f,
                            .darkWood = 0x6a4028,
                            .stone = 0x5a68a8,
                            .metal = Hue::Slate,
                            .cover = Polar::Snow,
                            .paint = 0xd9363c,
                            .otherPaint = 0xf59a23,
                            .warning = 0xe02f44,
                            .warningLight = Hue::White,
                            .shallowWater = 0x2a8fd8,
                            .deepWater = 0x123a8c,
                            .idol =
                                [] {
                                    return Block({1.1f, 0.3f, 1.1f}, Hue::Red, 0.05f) + Snowman().Up(0.3f);
                                },
                            .totem =
                                [] {
                                    Dice dice("Pine");
                                    return Taper(0.6f, 0.75f, 0.6f, Hue::Red) + SnowyPine(dice, 2.7f).Up(0.25f);
                                },
                            .monument =
                                [] {
                                    return Present(Hue::Purple, Hue::Yellow).Scale(1.2f) +
                                           Present(Hue::Green, Hue::Red).TurnY(12).Up(0.6f) +
                                           Present(Hue::Red, Hue::White).Scale(0.85f).TurnY(-10).Up(1.1f);
                                },
                            .longLow = [] { return Sleigh().TurnY(30); },
                            .oddity = Walrus,
                            .creature =
                                [] {
                                    return Penguin().Row(2, {0.7f, 0, 0});
                                },
                            .garnish =
                                [] {
                                    Dice dice("Snow");
                                    return Snowdrift(dice, 0.36f).Up(0.1f);
                                },
                            .car = SnowTrain,
                            .vehicle = Lorry,
                            .building = Kiosk};

constexpr Dress AztecDress{
    .world = "Aztec",
    .wood = 0xc0803f,
    .darkWood = 0x5a3a22,
    .stone = Jungle::Sandstone,
    .metal = Hue::Gold,
    .cover = Jungle::Moss,
    .paint = 0xd9482a,
    .otherPaint = 0x14ad96,
    .warning = 0xd92f2a,
    .warningLight = Hue::Cream,
    .shallowWater = 0x35d9c0,
    .deepWater = 0x0c7a94,
    .idol =
        [] {
            return Frustum({1.9f, 1.8f}, {1.6f, 1.5f}, 1.3f, Jungle::Terracotta).Striped(Jungle::Sandstone, 0.45f) +
                   GiantHead(Jungle::Jade).Up(1.3f);
        },
    .totem = [] { return CarvedPillar(2.3f); },
    .monument = GoldenIdol,
    .longLow = [] { return Crocodile().TurnY(-35); },
    .oddity =
        [] {
            return ClayPot(Jungle::Jade).Row(2, {0.7f, 0, 0});
        },
    .creature = TreeFrog,
    .garnish =
        [] {
            Dice dice("Agave");
            return Agave(dice).Scale(0.36f);
        },
    .car = SerpentWagon,
    .vehicle = BatteringRam,
    .building = Shrine};

constexpr Dress CityDress{.world = "City",
                          .wood = 0xb98a6a,
                          .darkWood = 0x6a4658,
                          .stone = 0xb4b2d6,
                          .metal = 0x4a4668,
                          .cover = 0x62c25a,
                          .paint = 0x62c436,
                          .otherPaint = 0xff9a2e,
                          .warning = 0xff6a1a,
                          .warningLight = 0xfff3d6,
                          .shallowWater = 0x3fd8e0,
                          .deepWater = 0x12408c,
                          .idol = Obelisk,
                          .totem = Coffin,
                          .monument =
                              [] {
                                  return JackOLantern(0.7f) + JackOLantern(0.6f).TurnY(10).Up(0.92f) +
                                         JackOLantern(0.5f).TurnY(-10).Up(1.7f);
                              },
                          .longLow = [] { return Coffin().TurnX(-90).TurnY(55).Up(0.23f); },
                          .oddity =
                              [] {
                                  return JackOLantern(0.35f).Row(2, {0.7f, 0, 0});
                              },
                          .creature = Spider,
                          .garnish = [] { return JackOLantern(0.18f); },
                          .car = GhostTram,
                          .vehicle = Lorry,
                          .building = Kiosk,
                          .brightness = 1.25f};

}  // namespace

const std::array<Dress, 4> Dresses{IslandDress, ArcticDress, AztecDress, CityDress};
