/*
 * Builds the meshes for an arctic setting by summing coloured primitives from the kit, and returns
 * the finished sum from each function. Shapes are mostly modelled round the origin, then turned,
 * mirrored, scaled and moved, so the order of a call chain decides the result. Functions given a
 * Dice draw their variation from it, which means that adding or reordering draws changes whatever
 * is built later from the same dice. FestiveTree starts from SnowyPine, Sleigh carries a Present,
 * and the animals share the two small helpers at the top.
 */
#include "worlds/arctic/ArcticProps.h"

#include "worlds/common/Furniture.h"
#include "worlds/common/Nature.h"

using namespace Polar;

namespace {

// The argument apart is the distance between the centres: each bead sits half of it from x 0, so
// 0.22 gives x 0.11 and -0.11. The pair is centred on the origin, and callers move it onto a face
// afterwards.
Mesh Beads(float radius, float apart) {
    return Sphere(radius, Hue::Ink, 4).At(apart / 2, 0, 0).Mirror();
}

// One leg is placed at positive x and z, and the two mirrors turn it into four. So stance holds
// half the spacing: {0.28, 0.45} puts the legs 0.56 apart across and 0.9 apart along the body. The
// profile starts at -0.1 to sink the feet slightly below y 0.
Mesh FourLegs(float radius, float height, Vec2 stance, Colour colour) {
    return Lathe({{radius * 0.8f, -0.1f}, {radius, height}}, colour, 4).At(stance.x, 0, stance.y).Mirror().MirrorZ();
}

}  // namespace

// The tree is modelled one unit tall and scaled by height at the end, so its trunk and boughs
// thicken with it. The top tier starts at 0.13 + 2 * 0.26 = 0.65 and is 0.35 tall, which puts the
// tip at exactly 1.
Mesh SnowyPine(Dice& dice, float height) {
    const Colour needles = Needles * dice(0.85f, 1.2f);
    // The snow starts lower (0.38) and wider (0.66) than the point where the needles end (0.42 and
    // 0.58), so it overhangs them and leaves no gap.
    const Mesh tier = Lathe({{1, 0}, {0.58f, 0.42f}}, needles, 7).Shaded(0.8f) +
                      Lathe({{0.66f, 0.38f}, {0, 1}}, Snow, 7).Gradient(BlueSnow, Snow);
    const Mesh boughs = Many(3, [&](int i) {
        return tier.Scale(0.3f - i * 0.07f, 0.42f - i * 0.035f, 0.3f - i * 0.07f)
            .TurnY(i * 26.0f)
            .Up(0.13f + i * 0.26f);
    });
    return (Lathe({{0.05f, -0.1f}, {0.04f, 0.16f}}, Hue::DarkWood, 4) + boughs).Scale(height);
}

Mesh FestiveTree(Dice& dice) {
    // Baubles climb from y 0.75 to 3.81 while their distance from the trunk shrinks from about
    // 1.39 to 0.44, following the cone of the tree. The 137 degree turn keeps neighbours from
    // lining up. These are absolute sizes that fit the 4.8 tall pine below, so change them
    // together.
    const Mesh baubles = Many(18, [](int i) {
        const float y = 0.75f + i * 0.18f;
        return Sphere(0.14f, std::array{Hue::Red, Hue::Gold, Hue::Pink}[i % 3], 5)
            .At(0, y, 1.62f - y * 0.31f)
            .TurnY(i * 137.0f);
    });
    return SnowyPine(dice, 4.8f) + (baubles + Extrude(Star(5, 0.45f, 0.2f), 0.12f, Hue::Yellow).Up(5)).Unlit();
}

// Jitter comes before the scaling, so the bumps grow with the radius. The final drop comes after
// it and stays 0.1 for a drift of whatever size.
Mesh Snowdrift(Dice& dice, float radius) {
    return Dome(1, Snow, 7)
        .Jitter(0.1f, dice.Next())
        .Smooth()
        .Gradient(BlueSnow, Snow)
        .Scale(radius, radius * 0.55f, radius * 1.3f)
        .Up(-0.1f);
}

Mesh Iceberg(Dice& dice, float radius, float height) {
    // Each call draws a new number for the jitter, so the two blocks differ in shape as well as in
    // size.
    const auto block = [&](float scale) {
        const Mesh berg = Lathe({{1, -0.1f}, {0.85f, 0.5f}, {0.45f, 0.92f}, {0, 1}}, Ice, 5)
                              .Scale(radius, height, radius)
                              .Jitter(radius * 0.2f, dice.Next());
        return berg.Gradient(0x58bdee, 0xe2f8ff).Topped(Snow, 0.65f).Mottled(0.04f).Scale(scale);
    };
    // Built in its own statement so that its draw comes before the smaller block's. Inside one
    // sum, C++ leaves the order of the operands open.
    const Mesh main = block(1);
    return main + block(0.55f).At(radius * 0.8f, 0, radius * 0.3f);
}

Mesh IceFloe(Dice& dice, float radius) {
    Outline outline = Oval(radius, radius, 6);
    // Each corner moves only along its own ray from the centre, so the corners keep their order
    // and the outline can't cross itself. With radius 2 they end up between 1.5 and 2.2 from the
    // centre.
    for (Vec2& point : outline) point *= dice(0.75f, 1.1f);
    return Slab(outline, 0.3f, Ice).Up(-0.12f).Topped(Snow);
}

Mesh Chalet(Dice& dice, Colour paint) {
    const float height = dice(1.5f, 2.2f), rise = dice(1.3f, 1.7f);
    const Mesh window = Window(0.6f, 0.66f, Hue::White, Lamplight);
    const Mesh walls = GabledWalls({2.7f, height, 2.8f}, rise, paint).Striped(paint * 0.88f, 0.55f).Shaded(0.85f);
    const Mesh roof = GableRoof(2.7f, 2.7f, rise, 0.1f, Hue::DarkWood) +
                      GableRoof(2.7f, 2.85f, rise, 0.28f, Snow).Gradient(BlueSnow, Snow).Up(0.1f);
    const Mesh chimney = Block({0.45f, 1.3f, 0.45f}, Granite) + Block({0.56f, 0.16f, 0.56f}, Snow).Up(1.3f);
    // Roof and chimney are built from y 0 and lifted together by the wall height. Front pieces sit
    // at z 1.4, half the 2.8 depth. The side windows are set at z 1.35, half the 2.7 width,
    // because the quarter turn carries that distance over to x before the mirror copies them to
    // the opposite wall.
    return walls + (roof + chimney.At(0.7f, rise - 0.7f, -0.5f)).Up(height) +
           Door(0.6f, 1.15f, Hue::White, Hue::DarkWood).At(-0.6f, 0, 1.4f) + window.At(0.6f, 0.85f, 1.4f) +
           window.At(0, height + 0.3f, 1.4f) + window.Row(2, {1.2f, 0, 0}).At(0, 0.85f, 1.35f).TurnY(90).Mirror();
}

Mesh BellTower() {
    // The hands float 0.02 in front of the face so that the flat layers don't share a plane and
    // flicker.
    const Mesh clock =
        Decal(Oval(0.48f, 0.48f), Hue::Cream).Unlit() +
        (Panel(0.06f, 0.36f, Hue::Ink).Up(0.16f) + Panel(0.26f, 0.06f, Hue::Ink).At(0.11f, 0, 0)).At(0, 0, 0.02f);
    // The parts stack: granite from -0.3 to 1.5, painted shaft up to 4.3, then a roof whose eaves
    // dip to 4.25 to cover the joint. The clocks stand at 0.82, just clear of the shaft's half
    // width of 0.8.
    return Block({1.9f, 1.8f, 1.9f}, Granite).Up(-0.3f) +
           Block({1.6f, 2.8f, 1.6f}, Paints[0]).Striped(Paints[0] * 0.88f, 0.5f).Up(1.5f) +
           clock.At(0, 3.4f, 0.82f).Ring(4) +
           Lathe({{0, 4.3f}, {1.6f, 4.25f}, {0.8f, 5}, {0, 6.8f}}, Snow, 4).Gradient(BlueSnow, Snow) +
           Sphere(0.16f, Hue::Gold, 5).Up(6.8f) + Door(0.7f, 1.2f, Snow, Hue::DarkWood).At(0, 0, 0.95f);
}

Mesh Igloo() {
    // Each face's colour is rolled from dice seeded with its own normal, so triangles of one flat
    // block match and the pattern is the same on every call. Rounding the scaled normal absorbs
    // tiny float differences that would otherwise give the halves of a block different seeds.
    const Mesh dome = Dome(1.35f, Snow, 12).PaintFaces([](const Triangle& face) {
        const Vec3 normal = glm::round(face.Normal() * 20.0f);
        return Mix(0xb9dcf7, Snow, Dice(normal, 1)(0, 1.2f));
    });
    // The passage is 0.9 deep around z 1.25, so it ends at 1.7, and the glowing doorway lies 0.01
    // in front of that.
    return dome + Extrude(Archway(1.05f, 0.9f), 0.9f, BlueSnow).At(0, 0, 1.25f) +
           Decal(Archway(0.68f, 0.7f), {}).Gradient(Lamplight, Hue::Marigold).Unlit().At(0, 0, 1.71f);
}

Mesh Icebreaker() {
    const Mesh bridge = Block({1.8f, 1.7f, 2.4f}, Hue::White) +
                        Panel(0.35f, 0.35f, Hue::Blue).Row(3, {0.5f, 0, 0}).At(0, 1.25f, 1.21f) +
                        Panel(0.35f, 0.35f, Hue::Blue).Row(4, {0.55f, 0, 0}).At(0, 1.25f, 0.91f).TurnY(90).Mirror();
    return (Rowboat(Hue::Red, Hue::White).Scale(2.8f, 3, 2.8f) + bridge.At(0, 1, -0.5f) +
            Cylinder(0.45f, 1.3f, Hue::Yellow).Striped(Hue::Ink, 0.9f).At(0, 2.7f, -0.9f) +
            Pennant(2.8f, Hue::Blue).At(0, 1, 2))
        .Up(-0.25f);
}

Mesh LiftPylon(Colour paint) {
    // The hanger's top is at 3.05 + 1 + 0.6 = 4.65 and the arm's underside at 4.62, so the two
    // overlap slightly and join.
    const Mesh gondola = Block({0.9f, 0.95f, 0.9f}, paint, 0.14f) +
                         Panel(0.6f, 0.34f, 0xd2f2ff).At(0, 0.6f, 0.46f).Ring(4) + Post(0.03f, 0.6f, Hue::Slate).Up(1);
    return Lathe({{0.28f, -0.4f}, {0.13f, 4.8f}}, Hue::Slate, 4) +
           Box({0.16f, 0.16f, 1.9f}, Hue::Slate).At(0, 4.7f, 0.5f) + gondola.At(0, 3.05f, 1.3f);
}

Mesh CandyCane(float height) {
    // The first point is the foot. The arc begins straight above it at y 1.25 and runs 10 degrees
    // past a half circle, which curls the hook's tip inward.
    Path path{{0.22f, 0, 0}};
    for (const Vec3& point : Arc(0.22f, 0, 190, 4)) path.push_back(point + Vec3(0, 1.25f, 0));
    return Tube(path, {0.075f}, Hue::White, 4).Striped(Hue::Red, 0.27f).Scale(height / 1.5f);
}

Mesh Present(Colour paper, Colour ribbon) {
    // The ribbons are 0.01 taller than the box and stick out 0.01 on each side, so they don't
    // share a plane with the paper.
    return Block({0.6f, 0.5f, 0.6f}, paper).Shaded(0.85f) + Block({0.12f, 0.51f, 0.62f}, ribbon) +
           Block({0.62f, 0.51f, 0.12f}, ribbon) + Cone(0.1f, 0.2f, ribbon, 4).TurnZ(115).At(0.18f, 0.6f, 0).Mirror();
}

Mesh Sleigh() {
    const Mesh body = Extrude({{-0.7f, 0.18f},
                               {0.55f, 0.18f},
                               {0.8f, 0.62f},
                               {0.5f, 0.62f},
                               {0.3f, 0.42f},
                               {-0.3f, 0.42f},
                               {-0.5f, 0.8f},
                               {-0.85f, 0.8f}},
                              0.75f, Hue::Red, 0.04f);
    const Mesh runner =
        Tube({{-0.85f, 0.05f, 0.34f}, {0.65f, 0.05f, 0.34f}, {0.95f, 0.2f, 0.34f}, {0.92f, 0.42f, 0.34f}}, {0.05f},
             Hue::Gold, 4);
    // The present stands at 0.42, the height of the seat in the body's outline.
    return body + runner.MirrorZ() + Present(Hue::Green, Hue::Yellow).Scale(0.7f).Up(0.42f);
}

Mesh Snowman() {
    const auto ball = [](float radius, float y) {
        return Sphere(radius, Snow, 8).Smooth().Gradient(0xb4cdf2, Snow).Up(y);
    };
    return ball(0.5f, 0.38f) + ball(0.38f, 1) + ball(0.3f, 1.5f) + Lathe({{0.33f, 1.2f}, {0.27f, 1.35f}}, Hue::Red, 7) +
           Box({0.15f, 0.42f, 0.05f}, Hue::Red).TurnX(-14).At(0.17f, 1.05f, 0.34f) +
           Lathe({{0, 1.7f}, {0.34f, 1.7f}, {0.2f, 1.76f}, {0.22f, 2.05f}, {0, 2.05f}}, Hue::Ink, 7) +
           Cone(0.06f, 0.32f, Hue::Marigold, 4).TurnX(90).At(0, 1.49f, 0.25f) +
           Beads(0.05f, 0.22f).At(0, 1.59f, 0.24f) +
           Sphere(0.05f, Hue::Ink, 4).At(0, 0.55f, 0.45f).Repeat(2, {0, 0.4f, -0.09f}) +
           Rod({0.3f, 1.05f, 0}, {0.6f, 1.4f, 0}, 0.03f, Hue::DarkWood, 3).Mirror();
}

Mesh Penguin() {
    const Mesh body =
        Lathe({{0.16f, 0}, {0.27f, 0.18f}, {0.24f, 0.45f}, {0.16f, 0.66f}, {0, 0.74f}}, 0x2b3350, 8).Smooth();
    return body + Ellipsoid({0.19f, 0.24f, 0.13f}, Hue::White, 6).Smooth().At(0, 0.27f, 0.16f) +
           Eyes(0.048f, 0.13f).TurnX(-18).At(0, 0.58f, 0.19f) +
           Cone(0.055f, 0.14f, Hue::Marigold, 4).TurnX(95).At(0, 0.51f, 0.19f) +
           (Cone(0.09f, 0.34f, 0x2b3350, 3).TurnZ(-145).At(0.2f, 0.46f, 0) +
            Taper(0.1f, 0.04f, 0.05f, Hue::Marigold, 3).At(0.1f, 0, 0.2f))
               .Mirror();
}

Mesh Walrus() {
    const Colour hide = 0xa9765f;
    // Muzzle, tusks and eyes are mirrored while still centred on x 0, and only then moved to the
    // head at x 0.25. Mirroring after the move would put a second face at -0.25.
    return (Ellipsoid({0.68f, 0.3f, 0.36f}, hide, 8).At(-0.1f, 0.26f, -0.05f) +
            Sphere(0.27f, hide * 1.08f, 8).At(0.25f, 0.45f, 0.16f))
               .Smooth()
               .Shaded() +
           Cone(0.17f, 0.35f, hide * 0.85f, 4).TurnZ(-130).At(-0.92f, 0.46f, -0.05f) +
           ((Sphere(0.11f, 0xe2c0a0, 6).At(0.08f, 0, 0) +
             Cone(0.04f, 0.34f, Hue::White, 4).TurnX(170).At(0.1f, -0.04f, 0.05f))
                .Mirror() +
            Beads(0.04f, 0.22f).At(0, 0.16f, -0.03f))
               .At(0.25f, 0.4f, 0.39f);
}

Mesh PolarBear() {
    const Colour fur = 0xfff6e2;
    const Mesh head = (Sphere(0.33f, fur, 7) + Ellipsoid({0.17f, 0.14f, 0.22f}, fur, 5).At(0, -0.07f, 0.3f)).Smooth() +
                      Sphere(0.1f, fur, 4).At(0.23f, 0.27f, 0).Mirror() + Beads(0.045f, 0.28f).At(0, 0.1f, 0.27f) +
                      Sphere(0.07f, Hue::Ink, 4).At(0, -0.02f, 0.5f);
    // The head turns about its own origin before it is placed, then turns again with the body: -35
    // + 45 leaves it 10 degrees off +z while the body stands at 45.
    return ((Ellipsoid({0.5f, 0.5f, 0.85f}, fur, 8).Smooth().Up(0.8f) + FourLegs(0.24f, 0.7f, {0.28f, 0.45f}, fur))
                .Shaded() +
            head.TurnY(-35).At(0, 1.1f, 0.85f))
        .TurnY(45);
}

Mesh Reindeer() {
    const Colour coat = 0xa8703f;
    const Mesh antler =
        Tube({{0.08f, 0.12f, 0}, {0.3f, 0.35f, -0.05f}, {0.32f, 0.7f, 0}}, {0.04f, 0.02f}, Hue::Cream, 3) +
        Rod({0.25f, 0.3f, -0.04f}, {0.52f, 0.45f, 0}, 0.025f, Hue::Cream, 3);
    const Mesh head = Ellipsoid({0.17f, 0.17f, 0.29f}, coat, 6) + antler.Mirror() +
                      Beads(0.035f, 0.24f).At(0, 0.07f, 0.12f) + Sphere(0.075f, Hue::Red, 5).Unlit().At(0, 0, 0.29f);
    // As with the bear, the turns add up: -40 + 55 leaves the head 15 degrees off +z.
    return (Ellipsoid({0.28f, 0.3f, 0.6f}, coat, 6).Up(0.88f) + FourLegs(0.075f, 0.8f, {0.15f, 0.33f}, coat * 0.8f) +
            Rod({0, 0.95f, 0.4f}, {0, 1.42f, 0.6f}, 0.14f, Hue::Cream, 5) + head.TurnY(-40).At(0, 1.48f, 0.66f))
        .TurnY(55);
}

Mesh WhaleTail() {
    const Colour skin = 0x3a5490;
    // The ring lies at z -0.4 because the leaning tail crosses y 0 at about z -0.38.
    return Tube({{0, -0.3f, -0.5f}, {0, 0.7f, -0.1f}, {0, 1.6f, 0}}, {0.62f, 0.2f}, skin, 7).Smooth() +
           Extrude(Symmetric({{0.15f, 1.4f}, {0.95f, 1.7f}, {1.4f, 2.5f}, {0.6f, 2.3f}, {0, 2}}), 0.22f, skin, 0.07f) +
           Torus(0.75f, 0.14f, Hue::White, 9, 3).At(0, 0, -0.4f);
}
