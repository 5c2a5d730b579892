/*
 * Builds four figures out of simple meshes. Person gives each function a whole figure in the
 * colours passed to it; the function then adds to that figure's parts or replaces them, and
 * returns it. Order matters for the torso: a replacement has to come before any detail is stamped,
 * because Stamp and StampBack take the torso as it is at that moment. In every figure x runs
 * sideways, y up and z towards the front, so caps, packs and boards at the back have a negative z.
 */
#include "characters/Anatomy.h"
#include "characters/Cast.h"

using namespace Hue;

namespace {

// Only one lens is modelled, to one side of the middle, and Mirror supplies the other. The bridge
// is added after that because it already sits on the middle line.
Mesh Sunglasses(Colour frame, Colour lenses) {
    // The tinted spot is smaller than the frame and lies 0.012 further forward, so that a rim of
    // the frame colour shows around it.
    const Mesh lens = Extrude(Oval(0.062f, 0.048f, 8), 0.02f, frame) +
                      Spot(0.049f, 0.036f, lenses, 8).Gradient(lenses, lenses * 0.5f).At(0, 0, 0.012f);
    // The turn comes before the move, so that the lens pivots about its own middle. After the move
    // it would swing around the origin instead.
    return lens.TurnY(16).At(0.072f, 0, 0).Mirror() + Box({0.04f, 0.016f, 0.016f}, frame).At(0, 0.015f, 0.012f);
}

// Returns the shirt together with its print, so callers assign it to a torso instead of adding it.
// The girth reaches Chest alone; the flowers keep their places on a wider shirt.
Mesh FloweredShirt(Colour cloth, Colour petals, float girth) {
    const Mesh shirt = Chest(cloth, girth), flower = Daisy(0.036f, petals, Yellow);
    // Two flowers, mirrored, make four, and stamping them on the front and the back makes eight.
    // The second is turned by 30 degrees before it is moved, so it spins in place.
    const Mesh print = (flower.At(0.075f, 0.46f, 0) + flower.TurnZ(30).At(0.07f, 0.58f, 0)).Mirror();
    return shirt + Stamp(shirt, print) + StampBack(shirt, print);
}

}  // namespace

/// The hero: a marigold hoodie, a bouncing ponytail and the flower itself on her pack.
Figure Goldie() {
    const Colour skin = 0xffc99c, hair = 0xcf4a1a;
    Figure goldie = Person(
        {.skin = skin, .iris = 0x2f9e58, .brows = hair * 0.7f, .lashes = true},
        {.top = Marigold, .sleeves = Marigold, .forearms = Marigold, .bottom = 0x1b8fa6, .shins = skin, .shoes = Red});
    goldie.head +=
        Hair(hair, {52, 92, 128, 11}) +
        Strand({{0.2f, 0.07f, 0.09f}, {0.222f, -0.03f, 0.085f}, {0.195f, -0.13f, 0.09f}}, {0.035f, 0.034f, 0}, hair, 5)
            .Mirror();
    goldie.hatHair = MarigoldBloom(0.095f, 7).Turn({-35, 42, 0}).At(0.15f, 0.15f, 0.145f) +
                     Hoop(0.052f, 0.022f, Teal, 7).TurnX(-48).At(0, 0.14f, -0.18f);
    // Tied low at the back, so that it swings out from under a helmet rather than through its crown.
    const Mesh ponytail = Strand({{0, 0.12f, -0.16f}, {0, 0.18f, -0.28f}, {0, 0.1f, -0.37f}, {0, -0.1f, -0.33f}},
                                 {0.035f, 0.085f, 0.1f, 0}, hair, 7);
    // The point after the mesh lies beside the root of the strand and the hoop that ties it, so
    // move all three together.
    goldie.tress = {ponytail.Gradient(0xffa51f, 0xf2691a), {0, 0.14f, -0.17f}, 0.7f};

    const Mesh pocket = Decal({{-0.07f, 0.43f}, {0, 0.43f}, {0, 0.5f}, {-0.045f, 0.5f}}, Yellow).Mirror();
    // The pocket is stamped on the torso as it was before this statement, so the hoop and the
    // straps do not affect where it lands.
    goldie.torso += Stamp(goldie.torso, pocket) + Hoop(0.085f, 0.036f, Yellow, 8).TurnX(12).At(0, 0.665f, -0.012f) +
                    Straps(Teal * 0.8f);
    // The pack is 0.11 deep around z -0.155, so its back lies at -0.21. The flower at -0.213 just
    // clears that face, and the half turn makes it look backwards.
    goldie.cape = {Box({0.23f, 0.23f, 0.11f}, Teal, 0.04f).Smooth().Shaded().At(0, 0.53f, -0.155f) +
                       MarigoldBloom(0.115f).TurnY(180).At(0, 0.53f, -0.213f),
                   {0, 0.64f, -0.11f},
                   0.15f};
    goldie.forearm += Cuff(0.044f, 0.06f, 0.09f, Yellow);
    goldie.shin += Cuff(0.048f, 0.085f, 0.15f, White);
    return goldie;
}

/// A surfer, sun-bleached and barefoot, who goes nowhere without his board.
Figure Kai() {
    const Colour skin = 0xd8935c, hair = 0xffdf6b;
    Figure kai = Person({.skin = skin, .iris = 0x2f8fe0, .brows = 0xa8762a},
                        {.sleeves = Sky, .forearms = skin, .bottom = Red, .shins = skin, .shoes = skin, .soles = Lime});
    kai.head += Hair(hair, {46, 84, 122, 13}, 1.07f);
    // Each spike is built upright above the origin and then turned about it, so the spikes fan out
    // around the head. A larger `lean` tips the spike further back, and a negative one tips it
    // forward.
    const auto spike = [&](float lean, float around) {
        return Strand({{0, 0.15f, 0}, {0, 0.26f, 0}, {0, 0.35f, -0.05f}}, {0.085f, 0.06f, 0}, hair, 5)
            .Gradient(hair * 0.85f, 0xfff2b0)
            .Turn({-lean, 0, around});
    };
    // The three spikes on the middle line stay single, while the two turned aside are mirrored,
    // which makes seven in all.
    kai.hatHair = spike(-8, 0) + spike(38, 0) + spike(82, 0) + (spike(12, 36) + spike(62, 40)).Mirror() +
                  Sunglasses(Pink, Ink).TurnX(-42).At(0, 0.15f, 0.185f);

    // This replaces the torso from Person, so it has to stay ahead of the stamped stripe and the
    // necklace below.
    kai.torso = FloweredShirt(Sky, White, 1);
    kai.torso += Stamp(kai.torso, Stroke({{0, 0.41f, 1}, {0, 0.5f, 1}, {0, 0.6f, 1}, {0, 0.65f, 1}}, 0.06f, White)) +
                 Hoop(0.085f, 0.016f, DarkWood, 8).TurnX(24).At(0, 0.65f, 0.02f) +
                 Cone(0.018f, 0.05f, Red, 4).TurnX(180).At(0, 0.61f, 0.12f);
    // Board, stripe and fin are put together upright at the origin, and only the finished board is
    // tilted and moved to the back. The stripe ends at 0.3, short of the tips at 0.33.
    const Mesh board = Ball({0.105f, 0.33f, 0.025f}, Yellow, 10);
    const Mesh stripe = Stroke(Curve({{0, -0.3f, 0}, {0, 0.3f, 0}}, 8), 0.04f, Red);
    // The outline is drawn flat, and the quarter turn swings its x towards negative z. The corner
    // at x 0.08 therefore stands out 0.08 behind the board.
    const Mesh fin = Extrude({{0, 0}, {0.08f, -0.07f}, {0, -0.1f}}, 0.016f, Teal).TurnY(90).At(0, -0.14f, -0.015f);
    kai.cape = {
        (board + StampBack(board, stripe) + fin).Turn({-14, 0, 42}).At(0, 0.5f, -0.165f), {0, 0.6f, -0.11f}, 0.12f};
    kai.thigh += Cuff(0.068f, 0.12f, 0.15f, White);
    return kai;
}

/// A skater in a team jacket, with her cap on backwards over two puffs of hair.
Figure Juno() {
    const Colour skin = 0x96603c, hair = 0x42293a;
    Figure juno = Person(
        {.skin = skin, .iris = 0x8a4a1c, .brows = hair, .lashes = true, .browSlant = 8},
        {.top = Purple, .sleeves = White, .forearms = White, .bottom = 0x30395c, .shins = 0x30395c, .shoes = Yellow});
    juno.head +=
        Hair(hair, {54, 90, 126}, 1.07f) +
        Ball(0.108f, hair, 9).Jitter(0.009f).Smooth().Gradient(hair, 0x6a3f6e).At(0.255f, 0.035f, -0.085f).Mirror();
    const Mesh peak = Ball({0.15f, 0.018f, 0.14f}, Lime, 8).TurnX(-8).At(0, 0.045f, -0.255f);
    juno.hatHair = Scalp(Pink, {50, 66, 80}, 1.16f) + peak + Ball(0.025f, Lime, 5).Up(0.24f) +
                   Box({0.11f, 0.022f, 0.012f}, White).TurnX(-42).At(0, 0.16f, 0.178f);

    const Mesh zip = Stroke({{0, 0.41f, 0}, {0, 0.5f, 0}, {0, 0.6f, 0}, {0, 0.65f, 0}}, 0.016f, White);
    const Mesh earcup = Cylinder(0.045f, 0.035f, Lime, 7).Smooth().Turn({50, 35, 0}).At(0.07f, 0.635f, 0.07f);
    // Both stamps read the torso before anything is added, so zip, star and lightning lie on the
    // bare jacket and not on the earcups or the hoop.
    juno.torso += Stamp(juno.torso, zip + Decal(Star(5, 0.032f, 0.015f), Yellow).At(0.065f, 0.54f, 0)) +
                  StampBack(juno.torso, Decal(Lightning(0.2f), Yellow).Sliced(0, 0.04f).Up(0.53f)) + earcup.Mirror() +
                  Hoop(0.09f, 0.016f, Ink, 8).Up(0.67f);
    juno.forearm += Cuff(0.044f, 0.06f, 0.09f, Purple);
    juno.shin += Ball({0.052f, 0.055f, 0.035f}, Pink, 6).At(0, -0.01f, 0.045f) + Cuff(0.054f, 0.105f, 0.16f, Yellow);
    return juno;
}

/// The holidaymaker who strolls along the track.
Figure Tourist() {
    const Colour skin = 0xffb59a, straw = 0xf2d38a;
    Figure tourist =
        Person({.skin = skin, .iris = DarkWood, .brows = Steel, .mouth = Mouth::Smile},
               {.sleeves = Pink, .forearms = skin, .bottom = Cream, .shins = White, .shoes = Wood, .soles = DarkWood});
    // The hat's profile pairs a radius with a height, and starts and ends at radius 0 to close the
    // shape. The red band sits 0.05 above the hat's base, where the crown, narrowing from 0.2 to
    // 0.17, measures 0.195, the band's own radius.
    tourist.head +=
        Scalp(Steel, {40, 88, 120}, 1.07f) + Sunglasses(White, Ink).At(0, -0.005f, 0.215f) +
        Lathe({{0, 0}, {0.34f, -0.02f}, {0.2f, 0.03f}, {0.17f, 0.15f}, {0, 0.17f}}, straw, 12).Smooth(50).Up(0.11f) +
        Hoop(0.195f, 0.02f, Red, 12).Up(0.16f);
    tourist.torso = FloweredShirt(Pink, White, 1.2f) + Box({0.13f, 0.08f, 0.05f}, Slate).At(0, 0.52f, 0.15f) +
                    Cylinder(0.03f, 0.04f, Ink).TurnX(90).At(0, 0.52f, 0.17f);
    // Uses the same 1.2 as the shirt above; change both together, or the waist and the hips no
    // longer match.
    tourist.hips = Pelvis(Cream, 1.2f);
    tourist.shoulderReach = 0.17f;
    return tourist;
}
