/*
 * Describes one world as a table of functions: four settings, each with a road, a ground, a
 * liquid, a dressing function and a gate, plus a home scene and a backdrop. Road and gate
 * functions return meshes, while ground functions turn a position into a height and a colour.
 * Dressing functions ask the site for spots and put props there, using site.variant to choose
 * between landmarks. They share site.dice, so an added or moved draw changes what later lines
 * produce. The props themselves come from the included headers.
 */
#include "worlds/aztec/AztecProps.h"
#include "worlds/common/Furniture.h"
#include "worlds/common/Nature.h"
#include "worlds/tile/Roads.h"
#include "worlds/tile/Site.h"
#include "worlds/tile/Sky.h"

using namespace Jungle;

namespace {

constexpr Water River{0xd2ffe6, 0x35c9a4, 0x0f8a86}, Lava{0x7a2a14, 0xff6a14, 0xffd83a, true};
constexpr Colour Haze = 0xffdf9a, Cliff = 0xb5764a, TempleStone = 0x9a6a42;

void PlantTrees(Site& site, int count, float near, float far) {
    // The tree is passed as a function, not as a finished mesh, so each call can roll a new one.
    // Its height is drawn before JungleTree makes its own draws.
    site.Put(site.Strew(count, near, far, 1.1f), [&] { return JungleTree(site.dice, site.dice(4.8f, 6.6f)); });
}

void PlantFerns(Site& site, int count, float size) {
    // The last argument grows with the fern, from 0.39 for size 1.3 to 0.51 for size 1.7, so
    // larger ferns ask for more room.
    site.Put(site.Strew(count, 3.2f, 5.5f, size * 0.3f), [&] {
        return Fern(site.dice, size, site.dice.Pick({Undergrowth, Moss, Canopy}));
    });
}

// Bowls and flames use the same spots, so they stay together. The flames burn at 1, between the
// middle of the bowl (0.98) and its rim (1.04).
void LightBraziers(Site& site, const Spots& spots) {
    site.Put(spots, Brazier());
    site.Burn(spots, 1, 0.75f);
}

/// Two sloping piers under a painted lintel, facing -z.
Mesh TemplePortal(Colour stone) {
    const Mesh pier = Frustum({1.9f, 1.9f}, {1.3f, 1.4f}, 4.3f, stone).Striped(stone * 0.88f, 0.72f).Shaded(0.85f) +
                      GoldMask().At(0, 2.5f, 0.9f);
    const Mesh lintel = Block({9.4f, 0.95f, 1.7f}, stone) +
                        Frieze(9.4f, 0.66f, Terracotta, Hue::Cream).At(0, 0.48f, 0.85f) +
                        Block({0.8f, 0.5f, 1.2f}, Jade).Up(0.95f).Row(7, {1.4f, 0, 0});
    // Everything is built facing +z, with the mask and frieze at positive z, and the final half
    // turn makes it face -z. The piers are 1.9 wide at the foot and centred at 3.7, which leaves
    // an opening 5.5 wide and keeps them under the 9.4 lintel.
    return (pier.At(3.7f, 0, 0).Mirror() + lintel.Up(4.3f) + SunDisc(1.15f).At(0, 5.1f, 1)).TurnY(180);
}

// The temple city

Mesh CityRoad(Dice& dice) {
    // The inlay is lifted 0.008 and its pale centre another 0.006, because patches in one plane
    // would flicker.
    const Mesh inlay = (Patch(Oval(0.42f, 0.5f, 4), 0x3f9c84) + Patch(Oval(0.2f, 0.24f, 4), 0xd9d2a8).Up(0.006f))
                           .At(0, 0.008f, HalfTile / 24)
                           .Repeat(6, {0, 0, HalfTile / 6});
    return Flagstones(dice, {0xa8ae98, 0x9ea690, 0xb2b49c, 0x9cad8c}, 0x4f7a40, 12, 0) + inlay +
           Kerbs(Terracotta, Jade);
}

Soil CityGround(float x, float z) {
    const float swell = Swell(x, z);
    // The swell is multiplied by the same ramp as the rise, so the ground stays level at -0.03
    // wherever the ramp is 0 and grows uneven only as it climbs away.
    return {-0.03f + Beyond(x, 14, 30) * (2 + swell),
            Mix(Mix(0xb98a4e, Moss, Beyond(x, 2.6f, 4.2f + swell * 1.5f)), Canopy, Beyond(x, 6, 16))};
}

void DressCity(Site& site) {
    Dice& dice = site.dice;
    // Variant 1 puts the pyramid on the other side and also flips the sign of its turn, so the two
    // layouts mirror each other.
    site.Put(site.At(site.variant == 1 ? -9.2f : 9.2f, 6, 4.8f),
             StepPyramid(8, 4, Sandstone).TurnY(site.variant == 1 ? 15 : -15));
    if (site.variant == 0) site.Put(site.Row(3.6f, 3, 0.6f), CarvedPillar(2.9f));
    if (site.variant == 1) site.Put(site.Row(4, 2, 1), SerpentHead().Scale(1.2f));
    if (site.variant == 2)
        site.Put(site.Row(4.1f, 2, 1.2f), [&] { return MarketStall(dice, dice.Pick({Jade, Terracotta}), Bark); });
    site.Put(site.Row(6.2f, 4, 1.8f), [&] { return AdobeHouse(dice); });
    // The comparison counts as 0 or 1, so variant 0 asks for two braziers and the others for
    // three.
    LightBraziers(site, site.Row(3.1f, 2 + (site.variant > 0), 0.3f));
    site.Put(site.Row(3.2f, 4, 0.2f), [&] { return FeatherBanner(dice.Pick({Jade, Terracotta, Hue::Purple})); });
    PlantTrees(site, 9, 7.5f, 15);
    site.Put(site.Strew(5, 3.2f, 4.4f, 0.35f), [&] { return ClayPot(dice.Pick({Jade, Hue::Cream})); });
    site.Put(site.Strew(7, 3.3f, 5, 0.45f), [&] { return Agave(dice); });
    PlantFerns(site, 4, 1.3f);
    site.Put(site.Strew(12, 2.9f, 4, 0.15f), [&] { return Flower(dice, 0.45f, Hue::Marigold); });
}

Mesh CityGate(Dice&) {
    return TemplePortal(Sandstone);
}

// The river gorge

Mesh GorgeRoad(Dice& dice) {
    return Boardwalk(dice, {0x9c8a62, 0x8f7f5a, 0xa8946a, 0x8c8c5a}, 0x4a4028) + Kerbs(Bark, Bark * 1.15f);
}

Soil GorgeGround(float x, float z) {
    // The bed lies at -1.9, the first ramp lifts it by 2.2 to 0.3, and the second adds 4.4 plus
    // the swell for the cliff. The second ramp starts at 7 + swell, before the first ends at 8.5 +
    // swell, so no flat ledge forms between them.
    const float swell = Swell(x * 0.4f, z),
                height = -1.9f + Beyond(x, 3, 8.5f + swell) * 2.2f + Beyond(x, 7 + swell, 11 + swell) * (4.4f + swell);
    // Moss covers the low ground and the cliff tops, with bare rock between 0.3 and 3.8. The
    // rock's shade depends on height alone, varying between 0.78 and 1.02 of Cliff, so its bands
    // run level like strata.
    return {height, height > 3.8f || height < 0.3f ? Moss : Cliff * (0.9f + 0.12f * Sin(height * 170))};
}

void DressGorge(Site& site) {
    Dice& dice = site.dice;
    constexpr float FallHeight = 5;
    const Spots falls = site.Row(8, site.variant == 0 ? 2 : 1, 2.6f);
    site.Put(falls, [&] { return Waterfall(dice, FallHeight); });
    // The streaks need the same spots and the same height as the falls, or they would leave the
    // water. FallHeight is a constexpr, which is why this lambda can use it without a capture.
    site.Flow(falls, [](float phase) { return WaterfallStreaks(FallHeight, phase); });
    if (site.variant == 1) site.Put(site.Row(5.4f, 2, 1.3f), GiantHead(OldStone).Scale(1.2f).TurnZ(9).Up(-0.3f));
    if (site.variant == 2)
        site.Float(site.Row(4.4f, 2, 1.2f),
                   [] { return Rowboat(Terracotta, Hue::Gold).Scale(0.8f, 1, 1.2f).TurnY(40).Up(-0.1f); });
    // The two eights belong together: eight fence pieces, each an eighth of the tile long, close
    // the edge without gaps.
    site.Fence(site.Edge(2.7f, 8), RopeFence(TileLength / 8, Bark));
    site.Put(site.Strew(7, 6.8f, 8.5f, 1.3f, Footing::Any),
             [&] { return Crag(dice, 1.5f, dice(2.5f, 4.6f), Cliff, Moss); });
    site.Put(site.Strew(10, 10, 14, 1.2f), [&] { return LeafyTree(dice, 3.4f, dice.Pick({Canopy, Undergrowth})); });
    site.Float(site.Strew(2, 4, 5, 1.1f, Footing::Water), [] { return Crocodile().Up(-0.12f); });
    site.Put(site.Strew(2, 3.6f, 5, 0.5f, Footing::Any),
             [&] { return BrokenColumn(dice).Scale(0.7f) + Toucan().Up(0.8f).At(0, 0, 0.45f); });
    site.Put(site.Strew(8, 4.6f, 6.5f, 0.3f, Footing::Any), [&] { return Reeds(dice, Moss); });
    site.Put(site.Strew(16, 3.3f, 6, 0.5f, Footing::Water), [&] { return LilyPad(dice, 0x5fc24a); });
    site.Ripple(24, 3.2f, 6, 0xd2fff0);
}

Mesh GorgeGate(Dice& dice) {
    // The six vines hang at x -2.375 to 2.375, inside the pillars at 3.4 on either side.
    const Mesh vines = Many(6, [&](int i) { return Vine(dice, dice(0.5f, 0.9f)).At((i - 2.5f) * 0.95f, 4.6f, -0.3f); });
    return CarvedPillar(3.3f).Scale(1.4f).TurnY(180).At(3.4f, -0.2f, 0).Mirror() +
           Log(0.36f, 9, Bark).Topped(Moss).Up(4.4f) + vines + Toucan().Scale(1.8f).TurnY(180).At(1.2f, 5.05f, 0);
}

// The deep jungle

Mesh JungleRoad(Dice& dice) {
    return Trail(dice, 0xac825a, 0x6fa53c, 0x2f8a3a, Patch(Oval(0.09f, 0.2f, 4), 0x8cb83f));
}

Soil JungleGround(float x, float z) {
    const float swell = Swell(x, z);
    // The sign of the swell picks the lighter or darker green and its size sets how strongly it
    // shows. At swell 0 the weight is 0 on both sides, so the two greens meet without a hard edge.
    return {-0.02f + Beyond(x, 4, 14) * (2.4f + swell),
            Mix(0x2f8a3a, swell > 0 ? Moss : Colour(0x17663c), Beyond(x, 2.5f, 4) * std::abs(swell))};
}

void DressJungle(Site& site) {
    Dice& dice = site.dice;
    if (site.variant == 0) site.Put(site.Row(4.6f, 2, 1.3f), GiantHead(OldStone).Scale(1.15f));
    if (site.variant == 1) site.Put(site.At(-7.5f, 3, 3.6f), StepPyramid(6, 3, OldStone).Topped(Moss, 0.95f));
    if (site.variant == 2) site.Put(site.Row(3.7f, 4, 0.6f), [&] { return BrokenColumn(dice); });
    // The arc is the bottom of a circle of radius 9 centred at y 14.3, so it sags to 5.3 in the
    // middle. The squared term makes the vines follow that curve: the middle one hangs from 5.35
    // and the outer ones, at x 2.4 either side, from 5.67, where the arc is at about 5.63.
    const Mesh liana = Tube(Arc(9, 240, 300, 6), {0.09f}, Canopy, 4).Up(14.3f) + Many(5, [&](int i) {
                           return Vine(dice, dice(0.5f, 1.1f)).At((i - 2) * 1.2f, 5.35f + (i - 2) * (i - 2) * 0.08f, 0);
                       });
    // Both spans share one liana, but the tree is built anew in each pass, so the two pairs
    // differ. The trees are turned to lean inward over the road.
    for (float z : {-8.0f, 12.0f}) site.Span(z, liana + JungleTree(dice, 7).TurnY(-90).At(4.9f, 0, 0).Mirror());
    PlantTrees(site, 7, 4.4f, 7);
    PlantTrees(site, 7, 8, 14);
    site.Put(site.Strew(10, 5.5f, 12, 1.2f), [&] { return Bush(dice, 1.7f, Canopy); });
    site.Put(site.Strew(2, 3.3f, 4, 0.4f), Post(0.25f, 1, Bark) + Toucan().Scale(1.3f).Up(1));
    site.Put(site.Strew(2, 3, 3.6f, 0.3f), TreeFrog().Scale(0.6f));
    site.Put(site.Strew(5, 3.1f, 4.4f, 0.3f), [&] { return Mushroom(dice(0.5f, 0.9f), Hue::Marigold, Hue::Cream); });
    site.Put(site.Strew(6, 3.2f, 5, 0.4f), [&] { return Flower(dice, 1.1f, dice.Pick({Hue::Red, Colour(0xd94fd0)})); });
    PlantFerns(site, 11, 1.7f);
    site.Put(site.Strew(12, 2.5f, 3.8f, 0.1f), [&] { return Tuft(dice, Moss); });
}

Mesh JungleGate(Dice& dice) {
    const Mesh coil = Tube(Arc(1, 0, 180, 12), {0.13f}, Jade, 6).Scale(3.9f, 5, 4).PaintFaces([](const Triangle& face) {
        // Dividing by 5 and 3.9 undoes the scaling and recovers the angle along the original half
        // circle. Its 12 segments cover 15 degrees each, so the colour changes once per segment: 7
        // degrees gives 0 and jade, 20 degrees gives 1 and gold. Change the scale or the segment
        // count here too.
        return int(glm::degrees(std::atan2(face.Centre().y / 5, face.Centre().x / 3.9f)) / 15) % 2 == 0 ? Jade
                                                                                                        : Hue::Gold;
    });
    return coil + SerpentHead().Scale(1.3f).TurnY(190).At(3.8f, 0, -1.2f).Mirror() +
           Fern(dice, 2, Moss).At(5, 0, -1).Mirror();
}

// The temple's halls

const Outline HallSection{{4.6f, -0.6f}, {4.6f, 1.2f}, {4.6f, 1.6f}, {4.6f, 3.2f},
                          {4.1f, 3.5f},  {3.1f, 4.9f}, {1.8f, 6.2f}, {0, 6.2f}};

Mesh HallRoad(Dice& dice) {
    // HallSection has eight points and so seven strips, with one colour listed for each, from the
    // foot of the wall to the crown. HallGate cuts its tunnel mouth from the same outline, which
    // keeps the two flush.
    return Flagstones(dice, {0x6a8078, 0x62776f, 0x73887c}, 0x2c3c3c, 12, 0) +
           Kerbs(Hue::Gold * 0.85f, TempleStone * 0.7f) +
           Vault(HallSection,
                 {TempleStone, Jade * 0.75f, TempleStone * 0.9f, Terracotta * 0.8f, TempleStone * 0.7f,
                  TempleStone * 0.6f, TempleStone * 0.55f},
                 0);
}

Soil HallGround(float x, float z) {
    // One ramp rising and one falling are multiplied, so the floor drops only between them and
    // forms a channel. At full depth with no swell it lies at -0.35 - 1.1 = -1.45, and on both
    // sides it returns to -0.35.
    return {-0.35f - Beyond(x, 2.5f, 3.2f) * (1 - Beyond(x, 4, 4.9f)) * (1.1f + 0.8f * Swell(x * 3, z * 3)),
            TempleStone};
}

void DressHalls(Site& site) {
    const Mesh pier = Block({1, 3.9f, 0.9f}, Sandstone * 0.8f).Striped(Sandstone * 0.7f, 0.65f).At(4.1f, -0.4f, 0) +
                      Box({0.8f, 3.9f, 0.8f}, Sandstone * 0.7f).TurnZ(40).At(2.85f, 4.8f, 0) +
                      GoldMask().Scale(0.7f).At(4, 2.3f, 0.5f);
    for (float z : {-15.0f, -5.0f, 5.0f, 15.0f})
        site.Span(z, pier.Mirror() + Frieze(4, 0.5f, Terracotta, Hue::Gold).At(0, 5.9f, 0.4f));
    const Spots fires = site.Edge(3.3f, 2);
    site.Put(fires, Block({0.8f, 0.35f, 0.8f}, TempleStone) + Brazier().Up(0.35f));
    // The braziers stand on blocks 0.35 high, so the flames move from 1 to 1.35.
    site.Burn(fires, 1.35f, 0.8f);
    site.Light(site.Edge(3.8f, 8), 0, 2.4f, 0xc04a10);
    // All three exhibits are built and one is picked by index, so the variant must be 0, 1 or 2.
    const Mesh exhibit = std::array{GoldenIdol(), SerpentHead(),
                                    Block({1, 0.5f, 1}, TempleStone) + SunDisc(0.9f).Up(1.35f)}[site.variant];
    for (float x : {-3.8f, 3.8f}) {
        site.Put(site.At(x, 0, 0.8f), exhibit);
        // Multiplying by x gives the two pots opposite ends as well as opposite sides: z -18.24 on
        // one and 18.24 on the other.
        site.Put(site.At(x, x * 4.8f, 0.5f),
                 Block({0.8f, 0.4f, 0.8f}, TempleStone) + ClayPot(Jade).Scale(1.2f).Up(0.4f));
    }
    site.Ripple(16, 3.1f, 4.2f, 0xfff08a);
}

Mesh HallGate(Dice& dice) {
    // Each terrace is 2.2 narrower than the one below but its centre moves in by only 1.1, so the
    // inner edge stays at 4.5 beside the tunnel while the outer edge steps in from 13.5 to 6.9.
    const Mesh terraces = Many(4, [](int i) {
        return Block({9 - i * 2.2f, 1.4f, 3}, Sandstone * 0.9f)
            .Shaded()
            .Topped(Moss)
            .At(9 - i * 1.1f, i * 1.4f - 0.3f, -1.2f);
    });
    return TunnelMouth(dice, HallSection, Cliff, Moss).At(0, 0, 0.5f) + terraces.Mirror() +
           TemplePortal(OldStone * 1.1f).At(0, 0, -2);
}

void DressHome(Site& site) {
    Dice& dice = site.dice;

    site.Stand(StepPyramid(9.5f, 4, Sandstone), -18, 9.9f, 90);
    // Lays out both sides of the approach in one pass, with side flipping the offset from a centre
    // line near z 9.5.
    for (float side : {-1.0f, 1.0f}) {
        LightBraziers(site, {{-3.5f, 9.25f + side * 2.1f, 90}});
        site.Stand(SerpentHead(), -8.4f, 9.5f + side * 2, 90);
        site.Stand(FeatherBanner(side < 0 ? Jade : Terracotta), -6, 9.4f + side * 3, 90);
        site.Stand(JungleTree(dice, 6.5f), -9.5f, 9.5f + side * 5.6f, 90 + side * 70);
        site.Stand(JungleTree(dice, 7), -22, 10 + side * 7.5f, 90);
        site.Stand(Fern(dice, 1.3f, Undergrowth), -4.4f, 9.3f + side * 3.1f, 0);
        for (int i = 0; i < 6; ++i)
            site.Stand(Flower(dice, 0.5f, Hue::Marigold), -3 - i * 0.8f, 9.3f + side * 1.4f, 90);
    }
    // Eight slabs run from x -3.4 to -11.8, each 0.06 higher than the last. They are 1.1 long and
    // 1.2 apart, which leaves narrow joints, and the last one ends close to the foot of the
    // pyramid's stairs.
    site.Add(Block({1.1f, 0.06f, 1.9f}, Sandstone * 1.05f).At(-3.4f, -0.03f, 9.25f).Repeat(8, {-1.2f, 0, 0.06f}));
}

Model Backdrop() {
    // The backdrop has its own dice with a fixed seed, so it comes out the same each time and
    // takes no draws from a site.
    Dice dice("Aztec");
    const Mesh pyramid = Many(6, [](int i) {
        // Only the right half of a tier is drawn. Its flipped copy gets a lighter paint, which
        // makes the flat silhouette look lit from one side.
        const Mesh tier = Decal({{0, 0}, {10.5f - i * 1.7f, 0}, {9.8f - i * 1.7f, 1.7f}, {0, 1.7f}}, 0xd9a066);
        return (tier + tier.Scale(-1, 1, 1).Paint(0xeab878)).Up(i * 1.7f - 2.5f);
    });
    Mesh sky = HungInBothViews(Decal(Oval(7.5f, 7.5f, 24), 0xfff0b8).Up(7), -5, -1) +
               HungInBothViews(Decal(Oval(5.2f, 5.2f, 24), 0xfffbe2).Up(7), -5, 0);
    // Seventeen mountains at 21.2 degrees make 360.4, just enough to close the ring round the
    // horizon.
    sky += Many(17, [&](int i) {
        return Hung(Hazed(Mountain(dice, 20, dice(5, 9), 0xd6b884, 0xbcc27c, 0.4f), Haze, 8), i * 21.2f + 11, 2);
    });
    sky += Hung(Hazed(pyramid, Haze, 4), RunBearing + 2, 3) + Hills(dice, 4, 70, 0x9cbc6c, Haze, 4);
    return WithClouds(sky, dice, 22, 0xfff3d0, 0xffc48a);
}

}  // namespace

const World Aztec{"Aztec",
                  {CityRoad, CityGround, River, DressCity, CityGate},
                  {GorgeRoad, GorgeGround, River, DressGorge, GorgeGate},
                  {JungleRoad, JungleGround, River, DressJungle, JungleGate},
                  {HallRoad, HallGround, Lava, DressHalls, HallGate, true},
                  DressHome,
                  Backdrop};
