/*
 * Defines a snow world of four places, each with a road, a ground, a dressing and a gateway, plus
 * a home scene set by hand and a backdrop. The ground functions give height and colour at a point,
 * with x measured across the road. The dressings ask a Site for spots and fill them with meshes,
 * and `site.variant` picks landmarks or counts. Their random sizes and colours come from the
 * site's one Dice, so an added draw shifts those after it.
 */
#include "worlds/arctic/ArcticProps.h"
#include "worlds/common/Furniture.h"
#include "worlds/common/Nature.h"
#include "worlds/tile/Roads.h"
#include "worlds/tile/Site.h"
#include "worlds/tile/Sky.h"

using namespace Polar;

namespace {

constexpr Water Sea{0xd8f6ff, 0x3aa6d8, 0x1a4f9c};
constexpr Colour Haze = 0xf3dff0, Glacier = 0x4a9fe0;

void PlantPines(Site& site, int count, float near, float far, float height) {
    // The room for a tree follows its nominal height: at height 5 it is 1.1, while the trees
    // themselves come out 4 to 6 high.
    site.Put(site.Strew(count, near, far, height * 0.22f),
             [&] { return SnowyPine(site.dice, height * site.dice(0.8f, 1.2f)); });
}

void PileSnow(Site& site, int count) {
    site.Put(site.Strew(count, 3.2f, 5, 0.35f), [&] { return Snowdrift(site.dice, site.dice(0.45f, 0.7f)); });
}

Mesh FairyLights() {
    return Garland(Sphere(0.15f, {}, 4).Up(-0.15f).Unlit(), {Hue::Red, Hue::Yellow, Hue::Lime, Hue::Sky},
                   Hue::DarkWood);
}

// The village

Mesh VillageRoad(Dice& dice) {
    return Flagstones(dice, {0x9db0d6, 0x93a6cf, 0xa9badc, 0xa3acd4}, 0xdfe8fa, 14, 0.15f) + Kerbs(Snow, BlueSnow);
}

Soil SnowField(float x, float z) {
    const float swell = Swell(x, z);
    // With both Beyond terms at 0 the ground lies at -0.02; with both at 1 and no swell it reaches
    // -0.02 + 0.12 + 2.4 = 2.5.
    return {-0.02f + Beyond(x, 2.6f, 3.6f) * 0.12f * (1 + swell) + Beyond(x, 8, 20) * (2.4f + swell),
            Mix(BlueSnow, Snow, Beyond(x, 2.4f, 3.4f) * (0.75f + swell * 0.4f))};
}

void DressVillage(Site& site) {
    Dice& dice = site.dice;
    if (site.variant == 0) site.Put(site.At(5.2f, 3, 1.6f), BellTower());
    if (site.variant == 1)
        site.Put(site.Row(4.1f, 2, 1.2f), [&] {
            return MarketStall(dice, dice.Pick({Hue::Red, Hue::Green}), Hue::Wood);
        });
    if (site.variant == 2) site.Put(site.Row(4.6f, 1, 1.5f), FestiveTree(dice));
    site.Span(site.variant == 1 ? -8 : 12, FairyLights());
    site.Put(site.Row(5.9f, 5, 1.9f), [&] { return Chalet(dice, dice.Pick(Paints)); });
    const Spots lamps = site.Row(2.95f, 3, 0.2f);
    site.Put(lamps, StreetLamp(Hue::Slate, Lamplight));
    site.Put(site.Strew(2, 3.4f, 4.2f, 0.55f), Snowman().Scale(0.85f));
    site.Put(site.Strew(1, 3.7f, 4.2f, 0.9f), Sleigh());
    site.Put(site.Strew(4, 3, 3.5f, 0.2f), CandyCane(1.3f));
    site.Put(site.Strew(5, 3.1f, 4.2f, 0.3f), [&] {
        return Present(dice.Pick({Hue::Red, Hue::Green, Hue::Purple}), Hue::Yellow).Scale(0.8f);
    });
    PlantPines(site, 6, 3.6f, 5.5f, 2.6f);
    PlantPines(site, 10, 8, 16, 5);
    PileSnow(site, 8);
}

Mesh VillageGate(Dice&) {
    const Mesh wreath = Torus(0.62f, 0.22f, Needles, 10, 4).Mottled(0.12f) +
                        Sphere(0.12f, Hue::Red, 5).At(0, -0.2f, 0.62f).Ring(6).Unlit();
    // The arc of radius 5, lowered by 0.1, peaks at 4.9, so the wreath at 4.8 hangs at its crown.
    return CandyCane(5).At(2.6f, 0, 0).Mirror() +
           Tube(Arc(5, 65, 115, 5), {0.24f}, Needles, 5).Mottled(0.12f).Up(-0.1f) +
           wreath.TurnX(90).At(0, 4.8f, -0.3f) +
           Present(Hue::Green, Hue::Gold).Scale(1.7f).TurnY(20).At(3.7f, 0, -0.8f).Mirror();
}

// The pack ice

Mesh FloeRoad(Dice& dice) {
    return Flagstones(dice, {0xa9e2f7, 0x98d8f5, 0xbdebfa}, 0x4fa8e0, 9, 0.2f) + Kerbs(Snow, 0xe2f1ff);
}

Soil FloeGround(float x, float z) {
    // The edge of the shelf is sampled at a fixed x for each side, so it winds along z alone and
    // the two shores differ. Without swell the ground drops from -0.05 at a distance of 3 to -2.45
    // at 5.8.
    const float shelf = 3.6f + 2.2f * Swell(x > 0 ? 3 : -5, z);
    return {-0.05f - Beyond(x, shelf - 0.6f, shelf + 2.2f) * 2.4f, Snow};
}

void DressFloes(Site& site) {
    Dice& dice = site.dice;
    const Mesh huddle = Penguin().At(0.4f, 0, 0) + Penguin().Scale(0.7f).TurnY(25).At(-0.25f, 0, 0.25f);
    // The igloo is raised by 0.18 to stand on its floe; the bear and the walrus below use the same
    // height.
    if (site.variant == 0) site.Put(site.Row(6, 2, 2.3f, Side::Left), IceFloe(dice, 2.8f) + Igloo().Up(0.18f));
    if (site.variant == 1) site.Float(site.At(8, 0, 3.8f), [] { return Icebreaker().TurnY(-25); });
    if (site.variant == 2) site.Float(site.Row(7, 1, 1.5f), WhaleTail);
    site.Put(site.Strew(12, 7.5f, 14, 2.1f, Footing::Water), [&] { return Iceberg(dice, 2.3f, dice(3, 6.5f)); });
    site.Put(site.Strew(2, 5, 6.5f, 1.4f, Footing::Any),
             [&] { return IceFloe(dice, 1.7f) + (dice.Chance(0.5f) ? PolarBear() : Walrus().Scale(1.4f)).Up(0.18f); });
    site.Put(site.Strew(4, 3.4f, 4.5f, 0.6f), huddle.Scale(1.2f));
    site.Put(site.Strew(6, 4.5f, 8, 0.9f, Footing::Any), [&] { return Iceberg(dice, 0.8f, dice(0.9f, 2)); });
    site.Float(site.Strew(20, 4, 12, 0.8f, Footing::Water), [&] { return IceFloe(dice, dice(0.5f, 1.1f)); });
    site.Put(site.Row(2.8f, 4, 0.1f), Pennant(1.5f, Hue::Marigold).TurnY(180));
    site.Put(site.Strew(8, 3, 4.5f, 0.3f), [&] { return Crystals(dice, 0.7f, DeepIce, 0xe2f8ff); });
    site.Ripple(30, 4, 14, 0xbfe8ff);
}

Mesh FloeGate(Dice& dice) {
    // The unit arc spans 200 degrees, so once scaled its ends lie at 5.2 * sin(-10°) = -0.9, below
    // the ground. Snow goes on after the gradient, which would otherwise paint over it.
    const Mesh arch = Tube(Arc(1, -10, 190, 9), {0.3f, 0.16f, 0.3f}, Ice, 5)
                          .Scale(4.4f, 5.2f, 4.4f)
                          .Jitter(0.2f, 3)
                          .Gradient(DeepIce, 0xd2f4ff)
                          .Topped(Snow)
                          .Mottled();
    return arch +
           Many(7,
                [&](int i) {
                    // Turned over before they are moved, so that the cones hang in place. Their
                    // height falls from 4.65 in the middle to 4.35 at x = ±1.8, to follow the
                    // arch.
                    return Cone(0.16f, dice(0.5f, 0.9f), 0xd2f4ff, 4)
                        .TurnX(180)
                        .At((i - 3) * 0.6f, 4.65f - std::abs(i - 3) * 0.1f, -0.3f);
                }) +
           Penguin().Scale(1.5f).TurnY(180).At(0, 5.8f, 0);
}

// The forest

Mesh ForestRoad(Dice& dice) {
    return Trail(dice, 0xa9c4ec, Snow, 0xe2eefc, Patch(Oval(0.06f, 0.13f, 5), 0x8ca8dc).Row(2, {0.18f, 0, 0.3f}));
}

Soil ForestGround(float x, float z) {
    const Soil field = SnowField(x, z);
    // The left side climbs 2.2 above the plain field and the right one 0.4: far out and without
    // swell, that is 4.7 against 2.9.
    return {field.height + Beyond(x, 4, 14) * (x < 0 ? 2.2f : 0.4f), field.colour};
}

void DressForest(Site& site) {
    Dice& dice = site.dice;
    if (site.variant == 0) site.Put(site.At(5.8f, 5, 2), Chalet(dice, Paints[3]));
    if (site.variant == 1)
        site.Put(site.Row(4.6f, 3, 1, Side::Right), [&] { return LiftPylon(dice.Pick({Hue::Red, Hue::Yellow})); });
    if (site.variant == 2) site.Put(site.Edge(3.1f, 7, Side::Left), RailFence(3.8f, Hue::Wood).Topped(Snow));
    site.Put(site.Strew(site.variant == 2 ? 4 : 2, 3.8f, 5, 0.8f), Reindeer());
    site.Put(site.Strew(1, 3.6f, 4.5f, 0.6f), Snowman());
    site.Put(site.Row(2.8f, 4, 0.1f), [&] { return Pennant(1.2f, dice.Pick({Hue::Red, Hue::Blue})).TurnY(180); });
    PlantPines(site, 16, 4, 7, 4.2f);
    PlantPines(site, 24, 7, 16, 5.8f);
    site.Put(site.Strew(7, 3.6f, 7, 0.7f), [&] { return Rock(dice, 0.75f, Granite, Snow); });
    site.Put(site.Strew(3, 3.5f, 4.5f, 0.8f), Log(0.26f, 1.5f, Hue::DarkWood).Topped(Snow));
    site.Put(site.Strew(5, 3.2f, 4.4f, 0.4f),
             [&] { return FloweringBush(dice, 0.45f, Needles, Hue::Red).Topped(Snow, 0.85f); });
    PlantPines(site, 8, 3.2f, 4.5f, 1.4f);
    PileSnow(site, 10);
}

Mesh ForestGate(Dice& dice) {
    // The box reaches 0.075 from its middle, so stars at 0.09 stay clear of its face. They are
    // joined before the turn and so face negative z with it, the side that a transition gives to
    // the place one comes from.
    const Mesh sign = Box({3, 0.9f, 0.15f}, Hue::Red, 0.05f) +
                      Decal(Star(6, 0.36f, 0.16f), Hue::White).Row(3, {0.9f, 0, 0}).At(0, 0, 0.09f);
    return Post(0.32f, 5, Hue::DarkWood * 1.2f).At(3.2f, 0, 0).Mirror() +
           Log(0.32f, 8, Hue::DarkWood * 1.3f).Topped(Snow).Up(4.7f) + GableRoof(7, 0.8f, 0.9f, 0.3f, Snow).Up(5.2f) +
           sign.TurnY(180).At(0, 4.6f, -0.4f) + SnowyPine(dice, 5.5f).At(5, 0, 0).Mirror();
}

// The glacier cave

Mesh CaveRoad(Dice& dice) {
    return Flagstones(dice, {0x8cc8f0, 0x7fbdec, 0x9bd2f4}, 0x3a78c8, 10, 0.35f) + Kerbs(BlueSnow, Snow) +
           Vault(CaveSection, {0x7fd0f5, 0x58b0ea, Glacier, 0x3f7fd6, 0x4468c8}, 0.5f);
}

Soil CaveGround(float x, float z) {
    return {-0.02f + Beyond(x, 2.8f, 5) * (0.5f + 0.4f * Swell(x, z)), Mix(0x9cc4f0, BlueSnow, Beyond(x, 2.5f, 4))};
}

void DressCave(Site& site) {
    Dice& dice = site.dice;
    const Mesh column = Lathe({{0.75f, -0.2f}, {0.3f, 1.6f}, {0.25f, 2.8f}, {0.8f, 5}}, Ice, 5)
                            .Gradient(0xd9f6ff, Glacier)
                            .Mottled(0.08f);
    // There are 2, 3 or 4 columns by variant, and 0, 1 or 2 walruses below.
    site.Put(site.Row(3.8f, 2 + site.variant, 0.7f), column);
    site.Put(site.Strew(3, 3.2f, 3.8f, 0.4f), Penguin().Scale(1.2f));
    site.Put(site.Strew(site.variant, 3.5f, 3.8f, 0.8f), Walrus().Scale(1.2f));
    for (Colour colour : {Colour(0x5ff5e8), Colour(0xc08cff)}) {
        // The spots are kept, because the lights must stand where the crystals do and a second
        // Strew could give others.
        const Spots crystals = site.Strew(7, 3.2f, 4.2f, 0.5f);
        site.Put(crystals,
                 [&] { return Crystals(dice, dice(1, 2.1f), colour * 0.7f, Mix(colour, Hue::White, 0.75f)); });
        site.Light(crystals, 0.8f, 3, colour * 0.6f);
    }
    site.Put(site.Strew(6, 3.3f, 4.2f, 0.4f), [&] {
        // A block tilted by 15 degrees lifts one lower corner by about 0.35 * sin(15°) = 0.09, so
        // it is sunk by 0.1 to hide the gap.
        return Block({0.7f, 0.7f, 0.7f}, Ice, 0.08f).Topped(Snow).TurnZ(dice.Spread(15)).Up(-0.1f);
    });
    // These may come as near as 0.8 to the middle of the road, because they hang from 6.4 and the
    // longest end at 6.4 - 2.3 = 4.1.
    site.Put(site.Strew(50, 0.8f, 4, 0), [&] {
        return Cone(0.2f, dice(1.2f, 2.3f), {}, 4).Gradient(Glacier, Hue::White).Unlit().TurnX(180).Up(6.4f);
    });
    PileSnow(site, 8);
}

Mesh CaveGate(Dice& dice) {
    Mesh gate = TunnelMouth(dice, CaveSection, 0x8fd4f5, Snow);
    // The drop is squared here, to follow a rounded vault: 5.4 in the middle and 4.44 at x = ±2.4.
    gate += Many(9, [&](int i) {
        return Cone(0.2f, dice(0.7f, 1.2f), Hue::White, 4)
            .TurnX(180)
            .At((i - 4) * 0.6f, 5.4f - (i - 4) * (i - 4) * 0.06f, -0.8f);
    });
    return gate + Crystals(dice, 3, DeepIce, Hue::White).At(4.4f, 0, -2.4f).Mirror();
}

void DressHome(Site& site) {
    Dice& dice = site.dice;

    site.Stand(Chalet(dice, Paints[0]).Scale(1.15f), -8.6f, 7.2f, 70);
    site.Stand(Chalet(dice, Paints[1]), -15, 14.2f, 105);
    site.Stand(BellTower(), -17, 10.6f, 90);
    site.Stand(FestiveTree(dice).Scale(0.9f), -6.4f, 11.7f, 90);
    site.Stand(Snowman().Scale(0.8f), -3.9f, 6.9f, 75);
    site.Stand(Penguin(), -3.4f, 10.6f, 105);
    site.Stand(Penguin().Scale(0.7f), -3.2f, 11.2f, 120);
    site.Stand(Present(Hue::Red, Hue::Yellow), -5.2f, 10.5f, 70);
    site.Stand(Present(Hue::Purple, Hue::White).Scale(0.7f), -4.7f, 11.5f, 110);
    site.Stand(CandyCane(1.4f), -3.2f, 6, 90);
    // The remainder scatters x without drawing from the dice: i * 5 % 13 gives 0, 5, 10, 2, 7, 12,
    // 4, 9, 1. The first five trees stand at z 1 to 6.2 and the rest at 15 to 18, which leaves the
    // space between to the chalets and the tower.
    for (int i = 0; i < 9; ++i)
        site.Stand(SnowyPine(dice, 4 + i % 3), -14.0f - i * 5 % 13, i < 5 ? 1.0f + i * 1.3f : 10.0f + i, 0);
}

Mesh Aurora(float length, float height, Colour colour) {
    constexpr int Steps = 24;
    std::vector<Path> rows(3);
    for (int i = 0; i <= Steps; ++i) {
        const float x = length * (float(i) / Steps - 0.5f), y = height + 1.6f * Sin(i * 31.0f) + 0.7f * Sin(i * 73.0f);
        for (int row = 0; row < 3; ++row)
            rows[row].emplace_back(x + (2 - row), y + std::array{7.0f, 1.0f, 0.0f}[row], 0);
    }
    Mesh curtain = Sheet(rows, colour.Alpha(0));
    // The sheet starts out transparent and its middle row alone gets opacity back, so the glow
    // fades both up and down. It also fades towards the ends: with length 80, x = 20 gives cos 45°
    // = 0.71. The rows lean past half the length, so the angle is capped at 90 to keep the cosine
    // from going negative. Corners are matched by exact position, so this must come before the
    // sheet is moved.
    for (Triangle& triangle : curtain.triangles) {
        for (Vertex& corner : triangle.corners) {
            if (std::ranges::count(rows[1], corner.position) > 0)
                corner.colour.a = Cos(std::min(90.0f, 180 * std::abs(corner.position.x) / length));
        }
    }
    return curtain.Blend(0.7f);
}

Model Backdrop() {
    Dice dice("Arctic");
    // 22 steps of 16.36 degrees, and 30 of 12 for the lower range, go once round the horizon.
    Mesh sky = Many(22, [&](int i) {
        return Hung(Hazed(Mountain(dice, 24, dice(7, 11), 0xa9b4ea, Hue::White, 0.6f), Haze, 7), i * 16.36f + 8,
                    2 + i % 2);
    });
    sky += Many(30, [&](int i) {
        return Hung(Hazed(Mountain(dice, 20, dice(2.5f, 5), 0x93b0e6, Snow, 0.6f), Haze, 6), i * 12.0f + 2, 4 + i % 2);
    });
    Model model = WithClouds(sky, dice, 14, Hue::White, 0xffd9ea);
    model.root.mesh +=
        HungInBothViews(Aurora(80, 10, 0x6dffc4), -3, 0) + Hung(Aurora(70, 19, 0xe59bff), MenuBearing + 6, -1);
    return model;
}

}  // namespace

const World Arctic{"Arctic",
                   {VillageRoad, SnowField, Sea, DressVillage, VillageGate},
                   {FloeRoad, FloeGround, Sea, DressFloes, FloeGate},
                   {ForestRoad, ForestGround, Sea, DressForest, ForestGate},
                   {CaveRoad, CaveGround, Sea, DressCave, CaveGate, true},
                   DressHome,
                   Backdrop};
