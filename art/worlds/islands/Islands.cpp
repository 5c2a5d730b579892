/*
 * Builds an island world from a village, a shore, a grove and a sea cave, with a home scene and a
 * backdrop, and gathers them in one constant at the end. Each place pairs a road mesh with a
 * function giving soil height and colour at a point, a dressing function and a gate. Dressing asks
 * the site for free spots and hands them back with a mesh or a maker. A claimed circle is refused
 * to later claims, so the order of calls decides what finds room. Random choices share the dice
 * passed in, so an extra draw alters what follows.
 */
#include "worlds/common/Furniture.h"
#include "worlds/common/Nature.h"
#include "worlds/islands/IslandProps.h"
#include "worlds/tile/Roads.h"
#include "worlds/tile/Site.h"
#include "worlds/tile/Sky.h"

using namespace Tropic;

namespace {

constexpr Water Lagoon{0xf2fffa, 0x4fe3d6, 0x1496dc};
constexpr Colour CaveRock = 0x5b5490, Haze = 0xc4f0fb;

// The spots are all drawn before the first palm is made, then the maker runs once for each spot,
// so that height and leaf colour vary from palm to palm. A ready mesh passed to `Put` would repeat
// one palm instead.
void PlantPalms(Site& site, int count, float near, float far) {
    site.Put(site.Strew(count, near, far, 0.6f), [&] {
        const Colour leaves = site.dice.Pick({Leaves, Colour(0x4cc24a)});
        return Palm(site.dice, site.dice(2.8f, 4.8f), leaves);
    });
}

void PlantFlowers(Site& site, int count) {
    site.Put(site.Strew(count, 2.9f, 4.4f, 0.2f), [&] {
        return Flower(site.dice, 0.5f, site.dice.Pick({Hue::Marigold, Hue::Pink, Hue::White, Hue::Marigold}));
    });
}

Mesh Bunting() {
    return Garland(Decal({{-0.22f, 0}, {0.22f, 0}, {0, -0.55f}}, {}).TwoSided().Unlit(), {Paints.begin(), Paints.end()},
                   Bamboo);
}

// The village

Mesh VillageRoad(Dice& dice) {
    return Flagstones(dice, {0xe8c99c, 0xe2bf8e, 0xecd2a8, 0xe6bc9a}, 0xb48a60, 13, 0.15f) + Kerbs(Hue::Cream, Coral);
}

// Sand borders the road, grass covers the middle and sand returns at the shore. With no swell the
// height is -0.03 at the road, 1.17 at 17 from its middle and -2.83 from 34 outwards. `Swell`
// stays within -1 to 1, so the grass edge, 3.6 plus swell, never drops below 2.6 and stays above
// the 2.4 where the blend starts.
Soil VillageGround(float x, float z) {
    const float swell = Swell(x, z);
    return {-0.03f + Beyond(x, 9, 17) * (1.2f + swell * 0.7f) - Beyond(x, 17, 34) * 4,
            Mix(Mix(Sand, Grass, Beyond(x, 2.4f, 3.6f + swell)), Sand, Beyond(x, 16, 22)) * (1 + swell * 0.05f)};
}

void DressVillage(Site& site) {
    Dice& dice = site.dice;
    if (site.variant == 1) {
        site.Put(site.Row(4.1f, 2, 1.2f), [&] { return MarketStall(dice, dice.Pick(Paints), Hue::Wood); });
        site.Span(-10, Bunting());
    }
    if (site.variant == 2) {
        // The body and the sails share one claim: if the spot is taken, the list is empty and
        // neither appears. `Spin` does not apply the outward push that `Put` may give, so the two
        // line up only while the mill keeps clear of the lanes by itself.
        const Spots mill = site.At(6.4f, 4, 2);
        site.Put(mill, SugarMill());
        site.Spin(mill, {0, 3.6f, 1.15f}, MillSails(2.2f, Hue::DarkWood, Hue::White), 40);
        site.Put(site.Row(3.9f, 1, 0.7f), TikiTotem());
    }
    site.Span(10, Bunting());
    // With stalls in front, the houses stand further back. A stall's circle reaches 4.1 + 1.2 =
    // 5.3 and a house's begins at 7.4 - 2 = 5.4, so no stall can cost a house its spot. At 5.9 it
    // would begin at 3.9.
    site.Put(site.Row(site.variant == 1 ? 7.4f : 5.9f, 4, 2), [&] {
        const Colour paint = dice.Pick(Paints);
        return dice.Chance(0.65f) ? BeachHouse(dice, paint) : RoundHut(paint);
    });
    // The same spots serve torches and flames, so a torch that found no room leaves no flame
    // hanging in the air.
    const Spots torches = site.Row(2.95f, 3, 0.15f);
    site.Put(torches, TikiTorch());
    site.Burn(torches, 1.58f, 0.45f);
    PlantPalms(site, 6, 3.5f, 5);
    PlantPalms(site, 4, 8, 14);
    site.Put(site.Strew(3, 3.3f, 4.2f, 0.35f), [&] { return Surfboard(dice.Pick(Paints)); });
    site.Put(site.Strew(2, 3.3f, 4.5f, 0.4f), Barrel(0.33f, 0.75f, Hue::Wood, Hue::Slate));
    site.Put(site.Strew(4, 3.4f, 5, 0.6f), [&] {
        return FloweringBush(dice, 0.65f, Leaves, dice.Pick({Hue::Pink, Hue::Marigold}));
    });
    site.Put(site.Strew(4, 9, 16, 1.5f), [&] { return Bush(dice, 2, Leaves); });
    PlantFlowers(site, 10);
    site.Put(site.Strew(8, 2.9f, 4.5f, 0.1f), [&] { return Tuft(dice, Leaves); });
}

// The gate is modelled facing +z and turned round as a whole at the end, so offsets such as the
// blossom's 1.35 point towards -z in the result. The dice are not needed, but the parameter keeps
// the signature of the other gates.
Mesh VillageGate(Dice&) {
    const Mesh pillar = TikiHead(0xa8653a, Hue::Teal).Scale(1.3f) + TikiHead(0xd08a48, Hue::Red).Scale(1.2f).Up(1.3f) +
                        TikiHead(0xa8653a, Hue::Yellow).Scale(1.1f, 1.5f, 1.1f).Up(2.5f);
    const Mesh roof = Frustum({9.4f, 2.6f}, {7, 0.2f}, 1.2f, Thatch).Striped(Thatch * 0.88f, 0.3f).Up(4.3f);
    return (pillar.At(3.4f, 0, 0).Mirror() + Box({8.4f, 0.4f, 0.6f}, Hue::DarkWood).Up(4.15f) + roof +
            Blossom(0.9f, Hue::Marigold).TurnX(90).At(0, 4.6f, 1.35f))
        .TurnY(180);
}

// The shore: a boardwalk between the beach, on the left, and the open lagoon

Mesh ShoreRoad(Dice& dice) {
    return Boardwalk(dice, {0xcfa67c, 0xc59b72, 0xd9b48a}, 0x85603f) + Kerbs(0xa8703f, 0xb57c48);
}

// Right of the middle lies the lagoon bed, from about -0.75 near the road down to -2.55 at 12.
// Left of it the beach climbs from -0.22 to 0.88 at 12 and falls to -2.62 by 28, all before swell.
// The two do not meet at x 0, where the boardwalk lies over the step.
Soil ShoreGround(float x, float z) {
    const float swell = Swell(x, z);
    if (x > 0) return {-0.75f - Beyond(x, 2, 12) * 1.8f + swell * 0.25f, Sand};
    return {-0.22f + swell * 0.24f + Beyond(x, 3, 12) * 1.1f - Beyond(x, 14, 28) * 3.5f,
            Mix(Sand * 0.94f, 0xffefc0, Beyond(x, 3, 6))};
}

void DressShore(Site& site) {
    Dice& dice = site.dice;
    if (site.variant == 0) site.Put(site.At(-5.2f, 8, 1.4f), LifeguardTower());
    // `At` does not look at the footing, so the rock may be placed out in the lagoon, where the
    // site sets it at water level rather than on the bed.
    if (site.variant == 1)
        site.Put(site.At(8, 2, 3), Rock(dice, 2.7f, Stone, Grass).Scale(1, 0.4f, 1) + Lighthouse().Up(0.9f));
    if (site.variant == 2) site.Float(site.At(8.5f, 0, 4), [] { return Galleon().TurnY(-25); });
    // Ten spots to a tile are a tenth of its length apart, which is the length of each piece, so
    // the ropes join up. Change both numbers together.
    site.Fence(site.Edge(2.7f, 10), RopeFence(TileLength / 10, Hue::DarkWood));
    site.Put(site.Row(8.5f, 2, 2, Side::Left), [&] { return BeachHouse(dice, dice.Pick(Paints)); });
    site.Put(site.Strew(4, 4.2f, 6, 1, Footing::Land, Side::Left), [&] { return Parasol(dice.Pick(Paints)); });
    PlantPalms(site, 9, 4, 12);
    site.Put(site.Strew(2, 3.6f, 5, 0.7f), Sandcastle());
    site.Put(site.Strew(2, 3.4f, 4.6f, 0.3f), Crab().Scale(0.7f));
    site.Put(site.Strew(7, 3.2f, 5.5f, 0.2f), [&] {
        return Slab(Star(5, 0.26f, 0.11f), 0.07f, dice.Pick({Coral, Hue::Marigold}));
    });
    site.Float(site.Strew(3, 5, 12, 1.8f, Footing::Water, Side::Right), [&] { return Sailboat(dice.Pick(Paints)); });
    // Strewing a single boat, rather than placing it with `At`, gives it several tries at a free
    // spot with enough water under it.
    site.Float(site.Strew(1, 3.8f, 4.2f, 1.2f, Footing::Water, Side::Right),
               [&] { return Rowboat(dice.Pick(Paints), Hue::White).TurnY(-40).Up(-0.1f); });
    site.Float(site.Strew(3, 3.6f, 6, 0.5f, Footing::Water, Side::Right), Buoy);
    site.Put(site.Strew(2, 11, 16, 2.2f, Footing::Water, Side::Right),
             [&] { return Crag(dice, 2, 3.2f, Stone, Grass) + Palm(dice, 2.4f, Leaves).Up(3); });
    site.Put(site.Strew(6, 3.6f, 9, 0.6f, Footing::Any), [&] { return Rock(dice, 0.6f, Stone, Stone * 1.15f); });
    // Coming last, the crests avoid the circles that boats, buoys and crags have already claimed.
    site.Ripple(46, 3.3f, 14, Hue::White);
}

Mesh ShoreGate(Dice&) {
    // The sign of x times z splits the ring into quarters while it still lies flat: a face centred
    // at (0.4, 0.3) is red and one at (-0.4, 0.3) white. Painting has to precede the turn upright,
    // which would change those coordinates.
    const Mesh ring = Torus(0.62f, 0.2f, Hue::White, 12, 5).PaintFaces([](const Triangle& face) {
        return face.Centre().x * face.Centre().z > 0 ? Hue::Red : Hue::White;
    });
    const Mesh mast = Lathe({{0.3f, -1}, {0.24f, 5.2f}, {0, 5.4f}}, Hue::White, 7).Striped(Hue::Blue, 0.7f) +
                      Pennant(1.2f, Hue::Marigold).Up(5.2f);
    // The arc is cut to land on the masts: at 59 degrees a radius of 6 gives x 3.09, next to the
    // masts' 3.1. Lowered by 1, it runs from about 4.1 at the masts to 5 in the middle.
    return mast.At(3.1f, 0, 0).Mirror() + Tube(Arc(6, 59, 121, 6), {0.22f}, Hue::Wood).Up(-1) +
           ring.TurnX(90).At(0, 4.8f, -0.3f) +
           Surfboard(Hue::Yellow).Scale(1.2f).TurnY(180).TurnZ(-102).At(0.95f, 4.85f, -0.4f).Mirror();
}

// The grove

Mesh GroveRoad(Dice& dice) {
    return Trail(dice, 0xcfa272, 0x8cc653, 0x58bd45, Patch(Oval(0.07f, 0.13f, 4), Hue::Pink));
}

// The pond lies only to the right and is deepest at z 0. The cosine is cut off below zero, so the
// pond ends a quarter tile either way and the ground matches at the tile's ends. At x 5, z 0 all
// its factors are 1, giving a height of -0.02 - 1.7 = -1.72.
Soil GroveGround(float x, float z) {
    const float swell = Swell(x, z),
                pond =
                    x > 0 ? Beyond(x, 3, 4.8f) * (1 - Beyond(x, 6, 9)) * std::max(0.0f, Cos(360 * z / TileLength)) : 0;
    return {-0.02f + Beyond(x, 5, 15) * (2.2f + swell) - pond * 1.7f,
            Mix(0x58bd45, 0x8bd94e, Beyond(x, 2.5f, 4) * (0.5f + swell * 0.6f))};
}

void DressGrove(Site& site) {
    Dice& dice = site.dice;
    if (site.variant == 0) site.Put(site.Row(4.4f, 3, 1, Side::Left), StoneHead().Scale(1.15f));
    if (site.variant == 1) site.Put(site.Row(3.6f, 9, 0.4f, Side::Left), Pineapple().Scale(1.2f));
    if (site.variant == 2) site.Put(site.At(-6, 6, 2), RoundHut(Hue::Teal));
    if (site.variant == 2) site.Put(site.Edge(3, 6, Side::Left), RailFence(3.6f, Bamboo));
    // Both sides are allowed although the pond is on the right. `Strew` changes sides after every
    // four attempts, so a bird that starts on the left still gets tries over there.
    site.Put(site.Strew(4, 4, 7, 0.4f, Footing::Water), Flamingo());
    site.Put(site.Strew(5, 4, 7, 0.5f, Footing::Water), [&] { return LilyPad(dice, Leaves); });
    PlantPalms(site, 9, 3.4f, 6);
    site.Put(site.Strew(9, 7, 15, 1.6f), [&] {
        const Colour leaves = dice.Pick({Leaves, Grass, Leaves, Colour(0xff8a4a)});
        return LeafyTree(dice, dice(3.8f, 5.5f), leaves);
    });
    site.Put(site.Strew(7, 3.4f, 6, 0.6f), [&] { return Fern(dice, 1.5f, Leaves); });
    site.Put(site.Strew(7, 3.6f, 8, 0.8f), [&] {
        return FloweringBush(dice, 0.9f, Leaves, dice.Pick({Hue::Red, Hue::Pink, Hue::Yellow}));
    });
    site.Put(site.Strew(5, 3.3f, 5, 0.4f), [&] { return Flower(dice, 1.2f, dice.Pick({Hue::Red, Hue::Marigold})); });
    site.Put(site.Strew(4, 3.3f, 7, 0.6f), [&] { return Rock(dice, 0.6f, Stone, Grass); });
    PlantFlowers(site, 16);
    site.Put(site.Strew(22, 2.5f, 4.2f, 0.1f), [&] { return Tuft(dice, Leaves); });
    site.Ripple(4, 4, 7, Hue::White);
}

// Twelve steps of a half circle make thirteen points, stretched into an arch 3.9 to each side and
// 5.1 high. Even points, which include both feet and the top, carry marigold blossoms, moved to -z
// so that the leaves do not swallow them.
Mesh GroveGate(Dice& dice) {
    const Path arch = Arc(1, 0, 180, 12);
    return Many(13, [&](int i) {
        const Vec3 place = arch[i] * Vec3(3.9f, 5.1f, 0);
        const Mesh bloom = Blossom(0.55f, i % 2 == 0 ? Hue::Marigold : Hue::Pink).TurnX(-90).At(0, 0, -1);
        return (Crown(dice, 0.98f, Leaves).Scale(1, 1.25f, 1) + bloom).At(place);
    });
}

// The sea cave

Mesh CaveRoad(Dice& dice) {
    // `CaveSection` has six points and so five bands to a side; the five rock colours match them
    // one to one, darkening from the floor to the roof.
    return Flagstones(dice, {0x8a83b4, 0x7f79ab, 0x958cbb}, 0x4a4478, 12, 0.35f) + Kerbs(CaveRock, CaveRock * 1.15f) +
           Vault(CaveSection, {CaveRock * 1.15f, CaveRock, CaveRock * 0.9f, CaveRock * 0.8f, CaveRock * 0.75f}, 0.42f);
}

// Shifting the noise by 5 for positive x makes the two banks differ. The jump this causes at x 0
// does not show, because the swell is multiplied by zero until 2 from the middle.
Soil CaveGround(float x, float z) {
    return {
        -0.45f + Swell(x * 0.3f + (x > 0 ? 5 : 0), z) * 0.9f * Beyond(x, 2, 3.6f) - 0.2f * (1 - Beyond(x, 2.5f, 4.5f)),
        0xb9a58e};
}

void DressCave(Site& site) {
    Dice& dice = site.dice;
    const Mesh frame = Rod({3.2f, -0.5f, 0}, {2.9f, 5.2f, 0}, 0.2f, Hue::DarkWood, 4).Mirror() +
                       Box({7, 0.38f, 0.4f}, Hue::Wood * 0.8f).Up(5.2f);
    for (float z : {-10.0f, 10.0f}) site.Span(z, frame);
    const Spots lanterns = site.Edge(2.95f, 2);
    site.Burn(lanterns, 2.5f, 0.4f);
    // One list places both the hoards and their glow. `Footing::Any` is used since the cave floor
    // rises and dips, and a test for land or water would turn down part of it.
    const Spots hoards = site.Strew(site.variant == 2 ? 6 : 3, 3.4f, 3.9f, 0.8f, Footing::Any);
    site.Put(hoards, Lathe({{1, -0.1f}, {0.55f, 0.32f}, {0, 0.4f}}, Hue::Gold, 7).Mottled(0.15f).Unlit() +
                         TreasureChest(0x9c4a2c, Hue::Gold).Scale(0.85f).Up(0.3f));
    site.Light(hoards, 0.6f, 2.6f, Hue::Gold);
    // Each colour gets its own corals and lamps within one pass, so that the light baked round a
    // coral has the coral's own tint.
    for (Colour colour : {Colour(0x4df0e0), Colour(0xff78c8)}) {
        const Spots corals = site.Strew(6, 3.2f, 4.2f, 0.5f, Footing::Any);
        site.Put(corals, [&] {
            return dice.Chance(0.5f) ? CoralFan(dice, colour)
                                     : Crystals(dice, 1.5f, colour * 0.6f, Mix(colour, Hue::White, 0.6f));
        });
        site.Light(corals, 0.8f, 3.2f, colour * 0.7f);
    }
    site.Put(site.Strew(10, 3.8f, 4.6f, 0.5f, Footing::Any),
             [&] { return Crag(dice, 0.55f, dice(1, 2.6f), CaveRock * 1.25f, CaveRock * 1.5f); });
    // Upside down and raised by 6.4, the height of the cave's crown, the cones hang with their
    // tips 3.8 to 4.8 above their spots. Near the walls the roof is lower, so their upper ends
    // vanish into the rock.
    site.Put(site.Strew(18, 1.8f, 4, 0, Footing::Any),
             [&] { return Cone(0.35f, dice(1.6f, 2.6f), CaveRock * 1.2f, 5).TurnX(180).Up(6.4f); });
    site.Ripple(14, 2.9f, 4.4f, 0xc8fff8);
}

Mesh CaveGate(Dice& dice) {
    Mesh gate = TunnelMouth(dice, CaveSection, 0x8f88b0, Grass);
    gate += Palm(dice, 3.4f, Leaves).TurnY(-110).At(6.5f, 0, -3).Mirror();
    return gate + StoneHead().TurnY(195).At(4.1f, 0, -2.6f).Mirror() +
           Fern(dice, 1.8f, Leaves).TurnX(-50).At(0, 6, -1.5f).Row(3, {2.4f, 0, 0});
}

// `Stand` checks no claims, so these positions have to be kept apart by hand. Props are still
// lifted to the soil or the water and pushed clear of the lanes.
void DressHome(Site& site) {
    Dice& dice = site.dice;

    site.Stand(BeachHouse(dice, Hue::Teal), -8.2f, 7.2f, 72);
    site.Stand(RoundHut(Coral), -11.5f, 13.2f, 105);
    site.Stand(Lighthouse(), -21, 10.8f, 90);
    site.Stand(Palm(dice, 4.6f, Leaves), -4.8f, 12.2f, 170);
    site.Stand(Palm(dice, 5.2f, Leaves), -5.6f, 5.2f, 20);
    site.Stand(Palm(dice, 4, Leaves), -14, 4.5f, 60);
    site.Stand(Parasol(Hue::Marigold), -5.6f, 10.9f, 100);
    for (int i = 0; i < 2; ++i)
        site.Stand(Surfboard(i == 0 ? Hue::Pink : Hue::Yellow).TurnZ(i * 14.0f - 6), -4.4f, 6.4f + i * 0.6f, 85);
    site.Stand(Crab().Scale(0.6f), -3.4f, 10.3f, 100);
    for (float z : {6.2f, 11.9f}) site.Stand(FloweringBush(dice, 0.6f, Leaves, Hue::Marigold), -3.3f, z, 90);
    // Two staggered rows, at 2.9 and 3.3 left of the middle, run from z 6.6 to 11.55 and so fill
    // the gap between the bushes at 6.2 and 11.9.
    for (int i = 0; i < 12; ++i)
        site.Stand(Flower(dice, dice(0.35f, 0.55f), i % 3 == 0 ? Hue::Pink : Hue::Marigold), -2.9f - (i % 2) * 0.4f,
                   6.6f + i * 0.45f, 90);
    site.Float({{-33, 4, 60}}, [] { return Galleon(); });
    site.Float({{-30, 17, 90}}, [] { return Sailboat(Hue::Red); });
}

// The dice are seeded with a fixed name here, so the skyline does not depend on what the tiles
// have drawn. The volcano is two flat halves, a lighter and a darker, which share the edge up to
// (0.4, 7.6) and must keep it in common.
Model Backdrop() {
    Dice dice("Islands");
    const Mesh smoke = Many(4, [](int i) {
        return Decal(Oval(1 + i * 0.45f, 0.8f + i * 0.3f, 10), Hue::White).At(-i * i * 0.4f, 9.2f + i * 1.3f, 0);
    });
    const Mesh volcano = Decal({{-26, -12}, {0, -12}, {0.4f, 7.6f}, {-2.2f, 8.2f}, {-7, 1.5f}}, 0x6cc2a8) +
                         Decal({{0, -12}, {26, -12}, {7, 1.5f}, {2.2f, 8.2f}, {0.4f, 7.6f}}, 0x55a8ac);
    Mesh sky = HungInBothViews(smoke, 7, 2) + HungInBothViews(Hazed(volcano, Haze, 7), 7, 3);
    // Fourteen steps of 25.7 degrees come to 359.8, so the mountains ring the whole horizon
    // without a visible gap.
    sky += Many(14, [&](int i) {
        return Hung(Hazed(Mountain(dice, 24, dice(3, 6), 0x7fd0b8, 0x9be0a8, 0.4f), Haze, 6), i * 25.7f - 11, 2);
    });
    sky += Hills(dice, 1.5f, 30, 0x74cfe0, Haze, 4);
    return WithClouds(sky, dice, 40, Hue::White, 0xd9f1ff);
}

}  // namespace

// Each place lists its road, ground, water, dressing and gate in that order. The three open-air
// places share one water, while the cave brings its own.
const World Islands{"Islands",
                    {VillageRoad, VillageGround, Lagoon, DressVillage, VillageGate},
                    {ShoreRoad, ShoreGround, Lagoon, DressShore, ShoreGate},
                    {GroveRoad, GroveGround, Lagoon, DressGrove, GroveGate},
                    {CaveRoad, CaveGround, {0x7fe8e0, 0x25b8cc, 0x1668b0, true}, DressCave, CaveGate, true},
                    DressHome,
                    Backdrop};
