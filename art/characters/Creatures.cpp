/*
 * Builds the figures of a robot, a penguin, a yeti and a dinosaur from simple solids joined with
 * +. Head parts are placed about the centre of the head, body parts where they are on the standing
 * figure, and limbs hanging from their joints, as Rigged expects. Flat art is stamped onto the
 * round surfaces, with the eyes kept as a separate mesh so that they can be squeezed shut. Fields
 * that a function leaves alone stay empty or at their defaults, and the left limbs are reflections
 * of the right ones.
 */
#include "characters/Anatomy.h"
#include "characters/Cast.h"

using namespace Hue;
using Skeleton::ArmBone;
using Skeleton::LegBone;

namespace {

/// An oval with a ring of inner points, so that it follows a round surface when it is stamped.
Mesh Bib(float radiusX, float radiusY, Colour colour) {
    // The profile is radius and height with the height at 0 throughout, so the lathe makes a flat
    // disc with rings at 0.7 and 0.38. It is turned to face forwards before it is scaled into an
    // oval.
    return Lathe({{1, 0}, {0.7f, 0}, {0.38f, 0}, {0, 0}}, colour, 12).TurnX(90).Scale(radiusX, radiusY, 1).At(0, 0, 2);
}

/// A skirt of pointed tufts that hang from the origin.
Mesh Tufts(float radius, float length, Colour colour, int count) {
    // The width comes from the count, so that more tufts are thinner ones: radius 0.19 and 10
    // tufts give cones of 0.061. Turning by 160 rather than 180 points them down with the tips 20
    // degrees outwards.
    return Cone(radius * 3.2f / count, length, colour, 4).TurnX(160).At(0, 0, radius * 0.78f).Smooth(100).Ring(count);
}

// The stick reaches up to -0.12 and the ice down to -0.125, so they overlap slightly and leave no
// gap.
Mesh IceLolly() {
    return Extrude(Rectangle(0.19f, 0.33f, 0.06f), 0.07f, Pink).Striped(Yellow, 0.11f).Up(0.04f) +
           Box({0.05f, 0.16f, 0.025f}, Wood).Up(-0.2f);
}

// The shaft starts at the origin and runs backwards, which makes the origin the point where the
// key enters the back.
Mesh WindUpKey() {
    const Mesh wing = Torus(0.055f, 0.02f, Gold, 8, 4).Smooth(100).TurnX(90).At(0.075f, 0, -0.13f);
    return Rod({0, 0, 0}, {0, 0, -0.15f}, 0.022f, Gold * 0.85f) + wing.Mirror();
}

}  // namespace

/// A tin robot with a screen for a face and a key in his back.
Figure Bolt() {
    const Colour tin = 0x7fc4e8, glow = 0x7dffd8;
    Figure bolt;
    // The back of the head is at -0.17, so the slats lie just proud of it.
    const Mesh vent = Box({0.2f, 0.02f, 0.012f}, Slate).Row(3, {0, 0.05f, 0}).At(0, 0, -0.172f);
    // The two thin glowing bars lie 0.001 behind the eyes and share their centres. They belong to
    // the head, so they stay as closed eyes when the eye mesh is squeezed. The mouth is the bottom
    // of a circle, from 230 to 310 degrees, which makes a smile.
    bolt.head =
        Box({0.43f, 0.34f, 0.34f}, tin, 0.06f).Shaded(0.82f) +
        Extrude(Rectangle(0.33f, 0.235f, 0.05f), 0.02f, 0x1b2440).At(0, -0.005f, 0.17f) + vent +
        (Cylinder(0.075f, 0.035f, Red, 8) + Cylinder(0.035f, 0.065f, Yellow, 6)).TurnZ(-90).At(0.21f, 0, 0).Mirror() +
        Stroke(Arc(0.075f, 230, 310, 4), 0.018f, glow).At(0, -0.012f, 0.184f).Unlit() +
        Decal(Rectangle(0.056f, 0.016f), glow).At(0.078f, 0.022f, 0.183f).Mirror().Unlit() +
        Cuff(0.06f, 0.16f, 0.22f, Slate);
    bolt.eyes = Decal(Rectangle(0.058f, 0.088f, 0.026f), glow).At(0.078f, 0.022f, 0.184f).Mirror().Unlit();
    // Kept apart from the head because the dome and the lightning bolt would stick out through a
    // helmet.
    bolt.hatHair = Dome(0.055f, Slate).Up(0.168f) + Extrude(Lightning(0.2f), 0.03f, Yellow).At(0.03f, 0.3f, 0);

    const Mesh dial = Spot(0.05f, 0.05f, Cream) + Stroke({{0, -0.01f, 0.002f}, {0.025f, 0.033f, 0.002f}}, 0.012f, Red);
    const Mesh buttons =
        Box({0.04f, 0.025f, 0.012f}, Yellow).Up(0.025f) + Box({0.04f, 0.025f, 0.012f}, Lime).Up(-0.025f);
    // The box is 0.23 deep, so its front is at 0.115; dial and buttons sit at 0.118 to stay clear
    // of it.
    bolt.torso = Box({0.29f, 0.25f, 0.23f}, Red, 0.04f).Shaded(0.8f).Up(0.545f) + dial.At(-0.04f, 0.55f, 0.118f) +
                 buttons.At(0.06f, 0.55f, 0.118f);
    bolt.hips = Cylinder(0.09f, 0.06f, Slate).Smooth().Up(0.38f) + Box({0.24f, 0.08f, 0.17f}, tin, 0.025f).Up(0.36f);
    // The key is moved to the same point that is given as its root, so it rocks about its slot.
    // Change both together.
    bolt.cape = {WindUpKey().At(0, 0.54f, -0.11f), {0, 0.54f, -0.11f}, 0.3f};

    // A ball at the origin of forearm and shin covers the gap that would open when the elbow or
    // knee bends.
    const Mesh joint = Ball(0.043f, Yellow, 6);
    // The arc covers 300 degrees and leaves out the lowest 60, so the claw opens downwards.
    const Mesh pincer = Tube(Arc(0.042f, -60, 240, 5), {0.016f, 0.024f, 0.016f}, Red, 4).TurnY(90).Up(-0.14f);
    bolt.arm = Ball(0.058f, tin, 7) + Cuff(0.028f, 0, ArmBone, Steel).Striped(Slate, 0.03f);
    bolt.forearm = joint + Taper(0.052f, 0.036f, 0.08f, tin, 7).Smooth().Up(-0.1f) + pincer;
    bolt.thigh = Cuff(0.034f, 0, LegBone, Steel).Striped(Slate, 0.03f);
    bolt.shin = joint + Taper(0.064f, 0.042f, 0.13f, tin, 7).Smooth().Up(-0.15f);
    // The sole comes out 0.07 below the ankle, the same drop that Pip's feet have.
    bolt.foot = Box({0.125f, 0.075f, 0.19f}, Red, 0.025f).At(0, -0.032f, 0.03f);
    // Half the torso is 0.145 wide; at 0.18 the shoulder ball of radius 0.058 still reaches into
    // it.
    bolt.shoulderReach = 0.18f;
    return bolt;
}

/// A round penguin, wrapped up warm in a bobble hat and scarf.
Figure Pip() {
    const Colour coat = 0x3a4c86;
    Figure pip;
    const Mesh cranium = Cranium(coat);
    // The white ovals already stand at a depth of 2, the cheeks at 3 and the lids at 3.5, so the
    // later pieces lie in front of the earlier ones.
    const Mesh mask = Bib(0.1f, 0.115f, White).At(0.078f, -0.03f, 0).Mirror() +
                      Spot(0.026f, 0.017f, 0xffb3c0, 6).At(0.125f, -0.085f, 3).Mirror();
    pip.head = cranium + Stamp(cranium, mask + LidArt().At(0, 0.008f, 3.5f)) +
               Ball({0.06f, 0.028f, 0.085f}, Marigold, 7).At(0, -0.062f, 0.215f) +
               Ball({0.045f, 0.02f, 0.06f}, 0xe8731a, 6).TurnX(18).At(0, -0.092f, 0.205f);
    // The same offset as the lids in the head; moving one without the other would pull them apart.
    pip.eyes = Stamp(cranium, EyeArt(Blue).At(0, 0.008f, 3.5f));
    const Mesh beanie = Dome(0.2f, Red, 12).Smooth().Scale(1, 0.9f, 1).Striped(White, 0.05f) +
                        Hoop(0.195f, 0.034f, Red, 12) + Ball(0.062f, White, 7).Jitter(0.007f).Up(0.215f);
    pip.hatHair = beanie.TurnX(-14).At(0, 0.115f, -0.025f);

    // Pairs of radius and height from bottom to top. The radius of 0 at both ends closes the body,
    // which is widest between 0.32 and 0.43 and a tenth flatter from front to back.
    const Mesh body = Lathe({{0, 0.14f},
                             {0.12f, 0.16f},
                             {0.19f, 0.23f},
                             {0.225f, 0.32f},
                             {0.225f, 0.43f},
                             {0.19f, 0.56f},
                             {0.13f, 0.68f},
                             {0, 0.72f}},
                            coat, 12)
                          .Smooth()
                          .Scale(1, 1, 0.9f);
    pip.torso =
        body + Stamp(body, Bib(0.155f, 0.2f, White).At(0, 0.42f, 1)) + Hoop(0.15f, 0.045f, Yellow, 10).Up(0.675f);
    // Lowered by half its length, so that the top edge is at the origin and both ends turn about
    // the knot.
    const Mesh scarfEnd = Box({0.085f, 0.26f, 0.025f}, Yellow).Up(-0.13f).Striped(Teal, 0.052f);
    // The second end is three quarters as long and leans the other way. The offset repeats as the
    // root, so the scarf swings from the knot.
    pip.cape = {(scarfEnd.Turn({20, 0, 14}) + scarfEnd.Scale(1, 0.75f, 1).Turn({26, 0, -20})).At(0.03f, 0.68f, -0.175f),
                {0.03f, 0.68f, -0.175f},
                0.9f};
    pip.tail = {Cone(0.08f, 0.15f, coat, 5).Scale(1, 1, 0.5f).TurnX(-100).Smooth().At(0, 0.26f, -0.15f),
                {0, 0.26f, -0.15f},
                0.4f};

    // A flipper is all of a piece.
    pip.arm = Ball({0.03f, 0.16f, 0.075f}, coat, 8).TurnZ(10).At(0.025f, -0.12f, 0);
    // The body reaches down to 0.14 and covers the tops of the legs, so the hips are left empty.
    pip.thigh = Limb(0.07f, 0.05f, LegBone, coat);
    // Longer than the bone by 0.025, to run on into the foot.
    pip.shin = Limb(0.04f, 0.036f, LegBone + 0.025f, Marigold);
    pip.foot =
        Slab(Symmetric({{0.03f, -0.05f}, {0.085f, 0.12f}, {0.035f, 0.105f}, {0, 0.15f}}), 0.045f, Marigold, 0.012f)
            .Up(-0.07f);
    pip.shoulderReach = 0.17f;
    pip.backDepth = 0.18f;
    return pip;
}

/// A shaggy yeti, all shoulders and horns, with an ice lolly slung on his back.
Figure Bruno() {
    const Colour fur = 0xf4f0ff, shade = 0xb9a8ee, skin = 0x6fb2e8;
    Figure bruno;
    const Mesh cranium = Cranium(skin);
    // The point is the upper corner, so the fangs stand up from the lower jaw.
    const Mesh fang = Decal({{-0.013f, 0}, {0.013f, 0}, {0, 0.04f}}, White).At(0.05f, -0.13f, 3).Mirror();
    const Mesh features =
        MouthArt(Mouth::Grin).Scale(1.7f, 1, 1).At(0, 0.004f, 1) + fang + LidArt() + BrowArt(0x2c4a80, 10);
    bruno.head = cranium + Stamp(cranium, features) +
                 Ball({0.04f, 0.024f, 0.025f}, 0x2c4a80, 6).At(0, -0.052f, 0.208f) +
                 Hair(fur, {50, 135, 150, 14}, 1.14f);
    bruno.eyes = Stamp(cranium, EyeArt(Marigold));
    // The widths shrink to 0 along the path, which gives the horn its tip. One horn is modelled
    // and mirrored.
    const Mesh horn = Strand({{0.17f, 0.12f, 0}, {0.3f, 0.17f, 0.01f}, {0.3f, 0.31f, 0.03f}}, {0.058f, 0.042f, 0}, Wood)
                          .Gradient(Wood, Cream);
    const Mesh quiff = Cone(0.055f, 0.13f, fur, 5).Smooth(100);
    // The tufts turn by -28, 0 and 28 degrees and stand at 0.045, 0 and -0.045, so they fan
    // outwards.
    bruno.hatHair = horn.Mirror() + Many(3, [&](int i) {
                        return quiff.Turn({-10, 0, 28.0f * (i - 1)}).At(-0.045f * (i - 1), 0.2f, 0.03f);
                    });

    const Mesh body = Ball({0.235f, 0.225f, 0.19f}, fur, 12).Gradient(shade, fur).Up(0.52f);

    bruno.torso = body + Stamp(body, Bib(0.125f, 0.13f, 0xa9d4f7).Up(0.48f));
    // The root is above the lolly and nearer the body, so it swings as if from its strap, and with
    // 0.12 of the trail only slightly.
    bruno.cape = {IceLolly().Turn({12, 0, -40}).At(0, 0.55f, -0.225f), {0, 0.6f, -0.18f}, 0.12f};
    // The scaling gives 0.231 by 0.193, close to the body's 0.235 by 0.19, before the strap is
    // tilted across it. It belongs to the torso, not to the cape, so it does not swing with the
    // lolly.
    bruno.torso += Hoop(0.222f, 0.022f, Red, 12).Scale(1.04f, 1, 0.87f).TurnZ(35).Up(0.52f);
    // On the hips rather than the torso, so the skirt follows the pelvis when the torso twists.
    bruno.hips = Tufts(0.19f, 0.15f, shade, 10).Up(0.42f);
    bruno.tail = {Ball(0.06f, fur, 6).At(0, 0.36f, -0.19f), {0, 0.4f, -0.14f}, 0.5f};
    bruno.arm = Limb(0.082f, 0.07f, ArmBone, fur);
    bruno.forearm = Limb(0.07f, 0.085f, 0.1f, fur) + Tufts(0.08f, 0.09f, shade, 6).Up(-0.07f) + Hand(skin, 1.5f);
    bruno.thigh = Limb(0.085f, 0.075f, LegBone, shade);
    bruno.shin = Limb(0.07f, 0.078f, LegBone - 0.04f, fur);
    bruno.foot = Paw(skin, Cream).Scale(1.1f, 1, 1.15f);
    bruno.shoulderReach = 0.235f;
    bruno.backDepth = 0.19f;
    return bruno;
}

/// A small dinosaur with a large grin, plated from crest to tail.
Figure Rorez() {
    const Colour hide = 0x4fc24a, belly = 0xfbeaa0, spots = 0x2f9440;
    // The lean is in degrees back from upright: 0 points up and 90 straight back. The order
    // matters: the cone is turned by 45 before it is narrowed, and placed last so that the lean
    // does not move it.
    const auto plate = [](float size, float lean, Vec3 place) {
        return Cone(size * 0.72f, size * 1.15f, Marigold, 4)
            .TurnY(45)
            .Scale(0.7f, 1, 1)
            .Gradient(0xff6a2a, Yellow)
            .TurnX(-lean)
            .At(place);
    };
    Figure rorez;
    const Mesh cranium = Cranium(hide), dapples = (Spot(0.03f, 0.026f, spots, 6).At(0.1f, 0.06f, 0) +
                                                   Spot(0.02f, 0.018f, spots, 6).At(0.13f, -0.02f, 0))
                                                      .Mirror();
    const Mesh snout = Ball({0.175f, 0.085f, 0.17f}, hide * 1.08f, 10).At(0, -0.075f, 0.16f);
    // Tilting by 14 degrees lowers the front, which holds the mouth open over the pink disc.
    const Mesh jaw = (Ball({0.155f, 0.05f, 0.15f}, belly, 9) + Disc(0.125f, Pink, 0x7a2230, 9).Up(0.045f))
                         .TurnX(14)
                         .At(0, -0.175f, 0.135f);
    // The angles are -70, -42, -14, 14, 42 and 70. The teeth are turned about the vertical axis
    // first and moved to 0.16 afterwards, so the arc is centred on the snout and not on the head.
    const Mesh teeth = Many(6, [](int i) {
        return Cone(0.02f, 0.045f, White, 4).TurnX(180).At(0, -0.115f, 0.135f).TurnY(28 * (i - 2.5f)).At(0, 0, 0.16f);
    });
    rorez.head = cranium + snout + jaw + teeth +
                 StampTop(snout, Spot(0.014f, 0.016f, 0x1d5a2a, 6).At(0.05f, 0.275f, 0).Mirror()) +
                 StampBack(cranium, dapples) + Stamp(cranium, LidArt().Up(0.072f)) +
                 plate(0.11f, 95, {0, -0.01f, -0.195f});
    // Raised by the same 0.072 as the lids, to clear the snout.
    rorez.eyes = Stamp(cranium, EyeArt(Marigold).Up(0.072f));
    // The plates lean further back as they go down the head. The fourth is part of the head
    // itself, low enough to stay under a helmet.
    rorez.hatHair = plate(0.11f, -8, {0, 0.19f, 0.04f}) + plate(0.14f, 28, {0, 0.17f, -0.08f}) +
                    plate(0.12f, 62, {0, 0.09f, -0.165f});

    const Mesh body =
        Lathe({{0, 0.27f}, {0.14f, 0.3f}, {0.185f, 0.41f}, {0.165f, 0.54f}, {0.115f, 0.68f}, {0, 0.72f}}, hide, 12)
            .Smooth()
            .Shaded(0.85f);
    // The dapples made for the head are used again here, raised to the back.
    rorez.torso = body + Stamp(body, Bib(0.115f, 0.16f, belly).At(0, 0.48f, 1)) + StampBack(body, dapples.Up(0.44f));
    // A looseness of 0 keeps these plates rigid; they are in the cape so that they count as being
    // in a jetpack's way.
    rorez.cape = {plate(0.11f, 75, {0, 0.61f, -0.125f}) + plate(0.12f, 80, {0, 0.49f, -0.16f}), {0, 0.55f, -0.14f}, 0};
    // The path starts inside the body, which hides the open end, and narrows to a point that curls
    // to one side.
    const Mesh tail = Strand({{0, 0.38f, -0.06f}, {0, 0.3f, -0.26f}, {0.03f, 0.27f, -0.42f}, {0.1f, 0.33f, -0.56f}},
                             {0.125f, 0.09f, 0.05f, 0}, hide, 8);
    // The tail's upper surface is at about 0.3 + 0.09 = 0.39 and 0.27 + 0.05 = 0.32, so plates at
    // 0.375 and 0.31 are slightly sunk into it.
    rorez.tail = {tail + plate(0.1f, 25, {0, 0.375f, -0.28f}) + plate(0.075f, 5, {0.03f, 0.31f, -0.42f}),
                  {0, 0.38f, -0.1f},
                  0.45f};
    rorez.arm = Limb(0.046f, 0.038f, ArmBone, hide);
    rorez.forearm =
        Limb(0.038f, 0.04f, 0.05f, hide) + Cone(0.014f, 0.045f, Cream, 4).TurnX(180).Row(2, {0, 0, 0.035f}).Up(-0.065f);
    // Set 0.03 outwards from the hip joint, which gives wide haunches; the reflection does the
    // same on the left.
    rorez.thigh = Ball({0.085f, 0.125f, 0.1f}, hide, 8).At(0.03f, -0.06f, 0);
    rorez.shin = Limb(0.058f, 0.054f, LegBone - 0.01f, hide * 0.92f);
    rorez.foot = Paw(hide, Cream);
    rorez.shoulderReach = 0.15f;
    rorez.backDepth = 0.16f;
    return rorez;
}
