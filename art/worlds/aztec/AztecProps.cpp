/*
 * Builds the props for the Aztec settings, from plumes and friezes up to pyramids, trees and
 * animals, as sums of coloured primitives. Smaller pieces feed larger ones: Plumes crowns masks,
 * banners and serpents, Frieze decorates houses and pillars, and Vine hangs from the trees. Flat
 * details are set slightly in front of the surface behind them, so a change to a block's size
 * usually means moving its details too. Waterfall and WaterfallStreaks are a pair whose positions
 * must agree.
 */
#include "worlds/aztec/AztecProps.h"

#include "worlds/common/Furniture.h"
#include "worlds/common/Nature.h"

using namespace Jungle;

namespace {

Mesh Plumes(int count, float length, float fan) {
    // Spreads the feathers evenly about the upright: five over 110 degrees stand at -55, -27.5, 0,
    // 27.5 and 55. Since count - 1 is the divisor, count must be at least 2. The feathers are flat
    // and need both sides to be seen from behind.
    return Many(count, [=](int i) {
        const Mesh feather =
            Decal(Symmetric({{0, 0}, {0.17f, 0.72f}, {0, 1}}), i % 2 == 0 ? Jade : Terracotta).TwoSided();
        return feather.Scale(length).TurnZ(fan * (float(i) / (count - 1) - 0.5f));
    });
}

}  // namespace

Mesh Frieze(float width, float height, Colour ground, Colour pattern) {
    // One motif fits per 1.3 heights of width, rounded down: 4 by 0.5 gives 6. The minimum of 1
    // covers friezes too short for a whole motif and keeps the spacing below from dividing by
    // zero.
    const int count = std::max(1, int(width / height / 1.3f));
    // The wide foot ends and the narrow top begins at the same height, -0.02 of the frieze's
    // height, so the two read as a single stepped shape.
    const Mesh step = Panel(height, height * 0.3f, pattern).Up(-height * 0.17f) +
                      Panel(height * 0.4f, height * 0.34f, pattern).Up(height * 0.15f);
    // Ground and pattern bring their own small offsets, so callers can place a frieze exactly on
    // the wall's plane.
    return Panel(width, height, ground).At(0, 0, 0.015f) + step.Row(count, {width / count, 0, 0}).At(0, 0, 0.03f);
}

Mesh SunDisc(float radius) {
    const Mesh face = Decal(Oval(0.68f, 0.68f), Terracotta) + Decal(Oval(0.52f, 0.52f), Hue::Yellow).At(0, 0, 0.02f) +
                      Eyes(0.11f, 0.4f).At(0, 0.12f, 0.04f) + Panel(0.36f, 0.12f, Jade).At(0, -0.2f, 0.04f);
    // Designed at radius 1 and scaled at the end. The star is 0.2 thick round z 0, so the face at
    // 0.12 just clears its front.
    return (Extrude(Star(10, 1, 0.76f), 0.2f, Hue::Gold) + face.At(0, 0, 0.12f)).Scale(radius);
}

Mesh GoldMask() {
    return Extrude(Symmetric({{0.25f, -0.55f}, {0.48f, -0.1f}, {0.48f, 0.45f}}), 0.25f, Hue::Gold) +
           Plumes(5, 1.15f, 110) + Eyes(0.12f, 0.44f, 0x8affdc).Unlit().At(0, 0.15f, 0.14f) +
           Panel(0.36f, 0.13f, Terracotta * 0.6f).At(0, -0.28f, 0.14f);
}

Mesh StepPyramid(float width, int tiers, Colour stone) {
    // The inset is the width lost per tier, shared by both sides. For width 8 and 4 tiers, rise is
    // 1.04, summit 2.72, inset 1.32 and height 4.16. Height follows the number of tiers, so fewer
    // tiers on the same base make a lower pyramid, and there must be at least one.
    const float rise = width * 0.13f, summit = width * 0.34f, inset = (width - summit) / tiers, height = rise * tiers;
    const Mesh body = Many(tiers, [&](int i) {
        const float base = width - i * inset, top = base - inset * 0.4f;
        // The sloping part takes 0.8 of the rise and the painted band the other 0.2, so the next
        // tier starts exactly on top. The slope's upper face is left out because the slightly
        // wider band hides it.
        return (Frustum({base, base}, {top, top}, rise * 0.8f, stone).WithoutFacing({0, 1, 0}).Shaded(0.78f) +
                Block({top + 0.1f, rise * 0.2f, top + 0.1f}, i % 2 == 0 ? Terracotta : Jade)
                    .Topped(stone)
                    .Up(rise * 0.8f))
            .Up(i * rise);
    });
    const float run = (width - summit) / 2 + 0.5f;
    // The half turn makes the wedge climb towards the middle. For width 8 and 4 tiers it runs from
    // z 1.82, at the edge of the top tier, to 4.96, well past the base's edge at 4. The stripes
    // are a fraction of the rise, so the steps keep their proportion at other sizes.
    const Mesh stairs = Wedge({width * 0.22f, height, run}, stone * 1.15f)
                            .Striped(stone * 0.85f, rise / 6)
                            .TurnY(180)
                            .At(0, 0, summit / 2 + run / 2 + inset * 0.35f);
    const Mesh shrine =
        Block({summit * 0.85f, rise * 1.3f, summit * 0.85f}, stone) +
        Panel(summit * 0.34f, rise, 0x3a2418).At(0, rise / 2, summit * 0.43f).Ring(4) +
        Frustum({summit, summit}, {summit * 0.7f, summit * 0.7f}, rise * 0.6f, Terracotta).Up(rise * 1.3f);
    // The extra block reaches 1.5 below y 0, so the pyramid still meets the ground where it dips.
    // Its top face is covered by the first tier and is dropped.
    return body + stairs + shrine.Up(height) +
           Block({width, 1.5f, width}, stone * 0.75f).WithoutFacing({0, 1, 0}).Up(-1.5f);
}

Mesh AdobeHouse(Dice& dice) {
    const Colour plaster = dice.Pick({Colour(0xf2dcae), Colour(0xe89a58), Sandstone}),
                 band = dice.Pick({Jade, Terracotta});
    // Adds a parapet 0.55 high on top of the given height, so whatever stands on the roof must be
    // lifted by both. The lambda makes no draws, and one house keeps a single plaster and band
    // colour.
    const auto storey = [&](float width, float height) {
        return Frustum({width + 0.25f, width + 0.25f}, {width, width}, height, plaster).Shaded(0.8f) +
               Block({width + 0.25f, 0.55f, width + 0.25f}, plaster).Up(height) +
               Frieze(width + 0.25f, 0.4f, band, Hue::Cream).At(0, height + 0.27f, width / 2 + 0.125f).Ring(4) +
               Decal(Symmetric({{width * 0.18f, 0}, {width * 0.12f, height * 0.75f}}), 0x4a2c1c)
                   .At(0, 0, width / 2 + 0.13f)
                   .Ring(4);
    };
    // The upper storey sits at 1.6 + 0.55 = 2.15 and the agave at 1.9 + 0.55 = 2.45.
    return dice.Chance(0.55f) ? storey(2.6f, 1.6f) + storey(1.5f, 0.95f).At(0.2f, 2.15f, -0.2f)
                              : storey(2.5f, 1.9f) + Agave(dice).At(0.5f, 2.45f, 0.4f);
}

Mesh CarvedPillar(float height) {
    const Mesh face = Eyes(0.11f, 0.34f, Hue::Cream) + Panel(0.4f, 0.13f, Terracotta).Up(-0.3f);
    // Height includes the capital: the shaft stops 0.4 short and the capital fills the rest, so a
    // 2.9 pillar has its capital from 2.5 to 2.9.
    return Frustum({1, 1}, {0.8f, 0.8f}, 0.4f, Terracotta) +
           Block({0.72f, height - 0.4f, 0.72f}, Sandstone).Striped(Sandstone * 0.88f, 0.6f).Shaded(0.85f) +
           face.At(0, height - 0.85f, 0.37f) +
           Frieze(0.72f, 0.36f, Jade, Hue::Gold).At(0, height * 0.33f, 0.36f).Ring(4) +
           Frustum({0.75f, 0.75f}, {1.05f, 1.05f}, 0.4f, Jade).Up(height - 0.4f);
}

Mesh BrokenColumn(Dice& dice) {
    const int drums = 2 + dice.Below(3);
    return Many(drums, [&](int i) {
        const Colour stone = OldStone * dice(0.9f, 1.12f);
        // The drums are 0.66 tall but only 0.64 apart, so they overlap a little and the small
        // random tilts open fewer gaps. The draws inside the braces run from left to right, which
        // fixes their order.
        return Block({0.85f, 0.66f, 0.85f}, stone)
            .Shaded(0.85f)
            .Topped(Moss)
            .Turn({0, dice.Spread(18), dice.Spread(4)})
            .Up(i * 0.64f - 0.1f);
    });
}

Mesh Brazier() {
    // The last profile point returns to the axis at 0.98, below the rim at 1.04, which hollows out
    // a shallow bowl.
    return Lathe({{0.36f, 0}, {0.18f, 0.62f}}, Sandstone, 4).Shaded() +
           Lathe({{0.16f, 0.62f}, {0.4f, 0.88f}, {0.4f, 1.04f}, {0, 0.98f}}, Hue::Gold, 6);
}

Mesh FeatherBanner(Colour cloth) {
    const Mesh flag = Decal(Symmetric({{0.36f, 2.9f}, {0.36f, 1.5f}, {0, 1.2f}}), cloth).TwoSided() +
                      Decal(Oval(0.2f, 0.3f, 4), Hue::Gold).At(0, 2.2f, 0.015f);
    return Post(0.05f, 3, Bark) + flag.At(0, 0, 0.07f) + Box({0.9f, 0.08f, 0.08f}, Hue::Gold).At(0, 2.9f, 0.05f) +
           Plumes(3, 0.6f, 70).Up(2.95f);
}

Mesh ClayPot(Colour band) {
    const Mesh pot =
        Lathe({{0.16f, 0}, {0.34f, 0.26f}, {0.33f, 0.42f}, {0.16f, 0.62f}, {0.23f, 0.72f}, {0, 0.6f}}, Terracotta, 7);
    // Picks the band by height: centres between 0.26 and 0.42 belong to the ring between the
    // second and third profile points. Move those points and this test must move with them.
    return pot.PaintFaces(
        [=](const Triangle& face) { return std::abs(face.Centre().y - 0.34f) < 0.08f ? band : Colour(0xd9763f); });
}

Mesh SerpentHead() {
    const Mesh fang = Cone(0.08f, 0.34f, Hue::White, 4).TurnX(180).At(0.3f, 0.62f, 0.75f).Mirror();
    // The dark red block is narrower than the jaws and ends at z 0.3, while they reach 0.8 and
    // beyond. That leaves an open mouth for the fangs and the tongue.
    return Block({0.9f, 0.24f, 1.3f}, Jade * 0.8f).At(0, 0, 0.15f) +
           Block({0.8f, 0.45f, 0.7f}, 0x8a2428).At(0, 0.2f, -0.05f) +
           Block({1, 0.45f, 1.45f}, Jade, 0.12f).At(0, 0.6f, 0.15f) + fang +
           Block({0.95f, 0.36f, 0.5f}, Jade * 1.1f, 0.08f).At(0, 0.98f, -0.15f) +
           Eyes(0.12f, 0.5f, Hue::Yellow).At(0, 1.18f, 0.11f) + Plumes(7, 1.25f, 190).At(0, 0.75f, -0.45f) +
           Box({0.22f, 0.04f, 0.8f}, Hue::Red).At(0, 0.27f, 0.7f);
}

Mesh GiantHead(Colour stone) {
    const Mesh head = Block({1.7f, 2, 1.6f}, stone, 0.3f).Up(-0.15f) +
                      Frustum({0.6f, 0.5f}, {0.25f, 0.15f}, 0.55f, stone * 1.1f).At(0, 0.7f, 0.8f) +
                      Box({0.85f, 0.13f, 0.2f}, stone * 0.85f).At(0, 0.34f, 0.8f).Repeat(2, {0, 0.16f, 0.02f}) +
                      Box({0.2f, 0.6f, 0.4f}, Hue::Gold).At(0.9f, 0.9f, 0.1f).Mirror();
    return head.Shaded() + Block({1.85f, 0.65f, 1.75f}, stone * 0.9f, 0.16f).Topped(Moss).Up(1.45f) +
           Frieze(1.5f, 0.32f, Jade, Hue::Gold).At(0, 1.76f, 0.875f) +
           Eyes(0.15f, 0.76f, Hue::Cream).At(0, 1.2f, 0.81f);
}

Mesh GoldenIdol() {
    const Mesh body = Frustum({0.8f, 0.6f}, {0.6f, 0.5f}, 0.8f, Hue::Gold).Shaded() +
                      Box({0.2f, 0.55f, 0.3f}, Hue::Gold * 0.9f).TurnZ(-14).At(0.42f, 0.45f, 0.15f).Mirror() +
                      Decal(Oval(0.16f, 0.22f, 4), Jade).At(0, 0.42f, 0.3f);
    // Stretching the mask to twice its depth makes it 0.5 thick, enough to serve as a head from
    // the side.
    return Frustum({1.3f, 1.2f}, {1.05f, 0.95f}, 0.6f, Terracotta).Topped(Sandstone) + body.Up(0.6f) +
           GoldMask().Scale(0.85f, 0.85f, 2).Up(1.75f);
}

// Hangs down from the origin, so callers place it at the point where it is attached. The sway
// bends only the middle, and the tip stays straight below at -length.
Mesh Vine(Dice& dice, float length) {
    const float sway = dice.Spread(0.15f);
    const Mesh leaves = Many(3, [&](int i) {
        return Decal(Oval(0.12f, 0.22f, 4), Moss * 1.15f)
            .TwoSided()
            .TurnZ(i % 2 == 0 ? 40 : -40)
            .At(i % 2 == 0 ? 0.1f : -0.1f, -length * (i + 1) / 3, 0);
    });
    return Tube({{0, 0, 0}, {sway, -length / 2, 0}, {0, -length, 0}}, {0.035f}, Canopy, 3) + leaves;
}

Mesh JungleTree(Dice& dice, float height) {
    const Colour leaves = dice.Pick({Canopy, Undergrowth, Colour(0x17805a)});
    // The trunk's top leans towards +z by 0.14 of the height, so the turn a caller gives the tree
    // decides which way it leans. Crowns and vine are placed from this point with offsets that
    // also scale with height. A tree of 7 has its top at y 5.95 and z 0.98.
    const Vec3 top(0, height * 0.85f, height * 0.14f);
    Mesh tree = Tube({{0, -0.3f, 0}, {0, height * 0.14f, 0}, {0.15f, height * 0.5f, 0.15f}, top},
                     {height * 0.13f, height * 0.06f, height * 0.05f, height * 0.05f}, Bark, 5)
                    .Shaded();
    tree += Crown(dice, height * 0.36f, leaves).Scale(1, 0.7f, 1).At(top);
    tree += Crown(dice, height * 0.24f, leaves * 1.15f).Scale(1, 0.7f, 1).At(top + Vec3(0.2f, -0.1f, 0.22f) * height);
    return tree + Vine(dice, height * 0.35f).At(top + Vec3(-0.12f, -0.08f, 0.2f) * height);
}

Mesh Agave(Dice& dice) {
    return Many(7, [&](int i) {
        // The first leaf stands upright and the other six lean out by 42 degrees, 60 degrees
        // apart, to close the circle.
        return Cone(0.13f, dice(0.7f, 1), Jade, 3).Gradient(Canopy, 0x8fe0b0).TurnX(i == 0 ? 0 : 42).TurnY(i * 60.0f);
    });
}

Mesh Waterfall(Dice& dice, float height) {
    // The water leaves the rock at full height, bends at 0.92 of it and lands at z 2.5.
    // WaterfallStreaks repeats the last two positions, so change both together.
    const Mesh fall = Sheet({{{-0.7f, height, 0.3f}, {0.7f, height, 0.3f}},
                             {{-0.75f, height * 0.92f, 1.7f}, {0.75f, height * 0.92f, 1.7f}},
                             {{-0.9f, 0, 2.5f}, {0.9f, 0, 2.5f}}},
                            0x9ff0ea);
    const Mesh spray =
        Many(4, [&](int i) { return Dome(dice(0.35f, 0.55f), Hue::White, 6).At((i - 1.5f) * 0.55f, 0, 2.5f); });
    return Crag(dice, 2, height, 0xb5764a, Moss) + (fall.Striped(0xe2fffa, 0.3f, 0).Shaded(0.9f) + spray).Unlit();
}

Mesh WaterfallStreaks(float height, float phase) {
    constexpr int Columns = 5, PerColumn = 2;
    constexpr float Length = 0.22f;
    // The same bend and foot as in Waterfall, moved 0.06 forward so that the streaks don't sink
    // into the sheet.
    const Vec3 lip(0, height * 0.92f, 1.76f), foot(0, 0, 2.56f);
    const Mesh streaks = Many(Columns * PerColumn, [&](int i) {
        const int column = i % Columns, place = i / Columns;
        // Places in a column are half a cycle apart, so when the phase goes from 0 to 1 each
        // streak arrives where the next one began and the loop shows no jump. In column 0, place 1
        // goes from 0.5 through 0.75 and wraps to 0. The 0.37 staggers the columns.
        const float down = glm::fract((place + phase) / PerColumn + column * 0.37f);
        const Vec3 aside((column - 2) * 0.3f, 0, 0), halfWidth(0.1f, 0, 0);
        // The clamp keeps the tail at the lip until the streak has grown to full length: at 0.1
        // down the tail would be at -0.12 and is held at 0.
        const Vec3 tail = glm::mix(lip, foot, std::max(down - Length, 0.0f)) + aside;
        const Vec3 head = glm::mix(lip, foot, down) + aside;
        return Sheet({{tail - halfWidth * 0.3f, tail + halfWidth * 0.3f}, {head - halfWidth, head + halfWidth}},
                     0x3cc4d4);
    });
    return streaks.Unlit();
}

Mesh Toucan() {
    const Mesh bird = Ellipsoid({0.17f, 0.27f, 0.19f}, Hue::Ink, 6).Up(0.25f) +
                      Sphere(0.15f, Hue::Yellow, 6).At(0, 0.5f, 0.06f) +
                      Sphere(0.04f, Hue::Ink, 4).At(0.12f, 0.55f, 0.1f).Mirror() +
                      Tube({{0, 0.52f, 0.15f}, {0, 0.53f, 0.4f}, {0, 0.42f, 0.6f}}, {0.1f, 0.09f, 0.01f}, {}, 4)
                          .Gradient(Hue::Marigold, Hue::Red, 2) +
                      Cone(0.1f, 0.4f, Hue::Ink, 3).TurnX(-150).At(0, 0.15f, -0.1f);
    // Callers' turns add to this one: a half turn leaves the bird at 245 degrees, not 180.
    return bird.TurnY(65);
}

Mesh Crocodile() {
    const Colour hide = 0x4f9a3a;
    const Mesh body = Tube({{-1.2f, 0.12f, 0.25f}, {-0.7f, 0.16f, -0.05f}, {0, 0.2f, 0}, {0.45f, 0.2f, 0}},
                           {0.03f, 0.19f, 0.3f, 0.22f}, hide, 6)
                          .Shaded();
    const Mesh jaws =
        Box({0.7f, 0.1f, 0.32f}, 0xd9d98a).At(0.75f, 0.1f, 0) +
        (Box({0.75f, 0.13f, 0.34f}, hide) +
         Cone(0.04f, 0.11f, Hue::White, 3).TurnX(180).At(0.08f, -0.06f, 0.13f).Row(3, {0.2f, 0, 0}).MirrorZ())
            .TurnZ(20)
            .At(0.74f, 0.36f, 0);
    const Mesh eye = Sphere(0.09f, Hue::Yellow, 5) + Sphere(0.045f, Hue::Ink, 4).At(0.02f, 0.02f, 0.07f);
    // The ridges step back by 0.25 and down by 0.04, following the body as it thins towards the
    // tail.
    return body + jaws + eye.At(0.38f, 0.45f, 0.12f).MirrorZ() +
           Cone(0.09f, 0.18f, hide * 0.7f, 3).At(0.1f, 0.44f, 0).Repeat(4, {-0.25f, -0.04f, 0}) +
           Block({0.18f, 0.14f, 0.8f}, hide * 0.85f).At(-0.1f, 0, 0).Row(2, {0.6f, 0, 0});
}

Mesh TreeFrog() {
    const Mesh eye =
        (Sphere(0.13f, Hue::Red, 7).Smooth() + Ellipsoid({0.035f, 0.08f, 0.04f}, Hue::Ink, 4).At(0, 0, 0.11f))
            .At(0.2f, 0.5f, 0.16f);
    const Mesh legs = Ellipsoid({0.15f, 0.18f, 0.26f}, Hue::Green, 6).Smooth().At(0.4f, 0.17f, -0.08f) +
                      Slab(Star(3, 0.17f, 0.07f), 0.05f, Hue::Marigold).At(0.42f, 0, 0.24f);
    // Eye and leg are modelled for one side and mirrored together. The body needs no colour of its
    // own because the gradient paints it from pale belly to green back.
    return Ellipsoid({0.38f, 0.27f, 0.36f}, {}, 10).Smooth().Gradient(0xfff6b0, 0x3fd23a).Up(0.26f) +
           (eye + legs).Mirror() +
           Tube({{-0.22f, 0.32f, 0.28f}, {0, 0.26f, 0.36f}, {0.22f, 0.32f, 0.28f}}, {0.016f}, Hue::Ink, 3);
}
