/*
 * Models four characters, all by the same route: Person makes a plain body in the given colours,
 * and the function then dresses it with hair, headgear, clothes and luggage built from stock
 * shapes. Adding to a part keeps what Person made, while assigning to it throws that away, so the
 * choice between the two matters throughout. Braid and Drape are shared by several characters.
 * Artwork that has to follow a curved surface is stamped on the mesh beneath it, so that mesh must
 * exist first.
 */
#include "characters/Anatomy.h"
#include "characters/Cast.h"

using namespace Hue;

namespace {

/// A plait of beads that hangs from the origin, with a ribbon at its end.
Mesh Braid(Colour hair, Colour ribbon) {
    // The profile runs from the bottom up as radius and height. It ends slightly above the origin
    // so that the braid's root sinks into the hair.
    return Lathe({{0, -0.27f},
                  {0.034f, -0.225f},
                  {0.016f, -0.19f},
                  {0.04f, -0.155f},
                  {0.026f, -0.115f},
                  {0.046f, -0.075f},
                  {0.03f, -0.035f},
                  {0.05f, 0.01f}},
                 hair, 6)
               .Smooth(70) +
           Cuff(0.028f, 0.18f, 0.2f, ribbon);
}

Mesh Tricorn(Colour felt, Colour trim) {
    // The brim is turned up on three sides, leaving a corner at the front.
    const auto turnUp = [](Vec3 p) {
        const float radius = glm::length(Vec2(p.x, p.z));
        // The cosine is 1 straight ahead and at each 120 degrees from there, which gives no fold;
        // halfway between, at 60 degrees, it is -1 and the fold is full. The smoothstep leaves
        // radii up to 0.2 flat, so the brim still meets the crown, and from 0.33 outwards it lifts
        // the cloth the whole 0.14 and draws it in to 70% of its radius.
        const float fold = (0.5f - 0.5f * std::cos(3 * std::atan2(p.x, p.z))) * glm::smoothstep(0.2f, 0.33f, radius);
        return Vec3(p.x * (1 - 0.3f * fold), p.y + 0.14f * fold, p.z * (1 - 0.3f * fold));
    };
    const Mesh brim =
        Lathe({{0.31f, 0.012f}, {0.19f, 0}}, felt, 18) + Lathe({{0.345f, 0.02f}, {0.31f, 0.012f}}, trim, 18);
    // Corners and folds alternate every 60 degrees, so this turn moves the corner away from the
    // front and puts a turned-up side there, which is where Coral's hat carries its skull.
    return (brim.Warp(turnUp).Smooth().TwoSided() + Dome(0.215f, felt, 12).Smooth().Scale(1, 0.8f, 1)).TurnY(60);
}

Mesh Parrot() {
    return Ball({0.04f, 0.06f, 0.045f}, Green, 6).Up(0.04f) + Ball(0.036f, Yellow, 6).At(0, 0.11f, 0.012f) +
           Cone(0.016f, 0.04f, Marigold, 4).TurnX(115).At(0, 0.11f, 0.04f) +
           Box(Vec3(0.012f), Ink).At(0.024f, 0.12f, 0.032f).Mirror() +
           Cone(0.025f, 0.13f, Blue, 4).TurnX(-140).At(0, 0.02f, -0.02f);
}

/// Cloth that hangs round the back, from one height and radius to another.
Mesh Drape(Vec2 top, Vec2 hem, float halfAngle, Colour colour) {
    std::vector<Path> rows;
    // Rows go from the hem up, each vector holding a radius and a height. The middle row is pushed
    // out by 0.015 so that the cloth bulges: for Hex's cape, from (0.12, 0.67) to (0.26, 0.27), it
    // lies at radius 0.191 and height 0.51.
    for (const Vec2& ring : {hem, glm::mix(hem, top, 0.6f) + Vec2(0.015f, 0), top}) {
        Path& row = rows.emplace_back();
        for (int i = -3; i <= 3; ++i) {
            // At the hem, columns -2, 0 and 2 are raised, so the other four hang down as points.
            // The test compares with the hem's own value, which the other two rows must therefore
            // not equal.
            const float scallop = ring == hem && i % 2 == 0 ? 0.03f : 0;
            // Column 0 is straight behind, at -z, and the outer columns lie at the half angle on
            // either side. Beyond 90 degrees the cloth comes round to the front: at 105 its edges
            // reach z = +0.26 of the radius.
            row.emplace_back(ring.x * Sin(halfAngle * i / 3), ring.y + scallop, -ring.x * Cos(halfAngle * i / 3));
        }
    }
    return Sheet(rows, colour).Smooth();
}

}  // namespace

/// A pirate captain: tricorn, eyepatch, peg leg and parrot.
Figure Coral() {
    const Colour skin = 0xf2b184, hair = 0xff6f61, coat = 0xc4283c, felt = 0x2f3152;
    Figure coral =
        Person({.skin = skin, .iris = Teal, .brows = hair * 0.6f, .lashes = true, .browSlant = 14}, {.top = coat,
                                                                                                     .sleeves = coat,
                                                                                                     .forearms = coat,
                                                                                                     .bottom = felt,
                                                                                                     .shins = DarkWood,
                                                                                                     .shoes = DarkWood,
                                                                                                     .soles = Ink});
    const Mesh patch = Spot(0.058f, 0.062f, Ink).At(-0.088f, -0.01f, 1) +
                       Stroke(Curve({{-0.2f, -0.055f, 0}, {-0.088f, 0.02f, 0}, {0.05f, 0.125f, 0}}), 0.016f, Ink);
    // The patch sits at x = -0.088, over the eye on that side, so the triangles of that eye are
    // dropped and the patch has nothing to compete with.
    coral.eyes = coral.eyes.Without([](const Triangle& triangle) { return triangle.Centre().x < 0; });
    // The patch is stamped on a fresh bare cranium of the same shape as the one inside the head.
    // The head itself already has a nose and ears merged into it, which would be part of the
    // target.
    coral.head += Stamp(Cranium(skin), patch) + Hair(hair, {50, 90, 135, 9}) +
                  Torus(0.028f, 0.008f, Gold, 6, 3).TurnX(90).At(0.245f, -0.095f, 0.015f);
    coral.hatHair =
        (Tricorn(felt, Gold) + Skull(0.04f, White, felt).Scale(1, 1, 0.002f).TurnX(12).At(0, 0.085f, 0.245f))
            .Scale(1.1f)
            .TurnX(-4)
            .Up(0.125f);
    coral.tress = {Braid(hair * 0.85f, Gold).Scale(1.2f).TurnX(15).At(0, -0.05f, -0.215f), {0, -0.05f, -0.2f}, 0.8f};

    const Mesh shirt = Stroke({{0, 0.44f, 0}, {0, 0.6f, 0}, {0, 0.65f, 0}}, 0.085f, White).Striped(Blue, 0.03f);
    // The right-hand side is worked out before the torso changes, so the shirt is stamped on the
    // plain chest and not on the belt or parrot. It starts at height 0.44, just under the belt's
    // upper edge at 0.445, which hides its end.
    coral.torso += Stamp(coral.torso, shirt) + Belt(Ink, Gold) + Parrot().TurnY(20).At(0.225f, 0.645f, -0.01f);
    const Mesh tails = Drape({0.125f, 0.42f}, {0.2f, 0.2f}, 105, coat);
    // The sheet faces outwards, so a reversed copy in gold supplies the lining seen from the other
    // side.
    coral.tail = {tails + tails.InsideOut().Paint(Gold), {0, 0.42f, -0.06f}, 0.55f};
    coral.forearm += Cuff(0.052f, 0.045f, 0.09f, Gold);
    coral.shin += Cuff(0.062f, 0.02f, 0.06f, Wood);
    // The peg and the empty foot below apply to the left leg; the shin and shoe from Person remain
    // in the shared parts.
    coral.leftShin =
        Lathe({{0, -0.226f}, {0.026f, -0.226f}, {0.02f, -0.1f}, {0.055f, -0.04f}, {0.055f, 0}}, Wood, 7).Smooth();
    coral.leftFoot = Mesh();
    return coral;
}

/// An explorer in a sun helmet, with everything she owns on her back.
Figure Itza() {
    const Colour skin = 0xc98552, hair = 0x3a2c3c, khaki = 0xe6cb8f, olive = 0x6f8f3a;
    Figure itza = Person({.skin = skin, .iris = 0x7a4520, .brows = hair, .mouth = Mouth::Smile, .lashes = true},
                         {.top = khaki,
                          .sleeves = khaki,
                          .forearms = skin,
                          .bottom = olive,
                          .shins = skin,
                          .shoes = DarkWood,
                          .soles = Cream});
    itza.head += Hair(hair, {56, 94, 128, 6}, 1.08f);
    const Mesh helmet = Lathe({{0, 0.01f},
                               {0.315f, -0.035f},
                               {0.32f, -0.02f},
                               {0.232f, 0.035f},
                               {0.205f, 0.12f},
                               {0.12f, 0.185f},
                               {0, 0.2f}},
                              Cream, 12)
                            .Smooth(45)
                            .Shaded(0.85f);
    // The band starts on the helmet's surface, whose radius at height 0.03 is 0.24, and ends at
    // 0.227 where the helmet has narrowed to about 0.219, so it stands clear of it.
    const Mesh band = Lathe({{0.24f, 0.03f}, {0.227f, 0.075f}}, Teal, 12).Smooth();
    const Mesh feather =
        Ball({0.012f, 0.11f, 0.035f}, Red, 5).Gradient(Yellow, Red).Turn({-30, 0, -12}).At(0.235f, 0.14f, -0.05f);
    // Helmet, band and feather are joined upright and tilted as one, which keeps them fitted to
    // each other.
    itza.hatHair = (helmet + band + feather).TurnX(-10).Up(0.105f);
    // Mirroring makes two braids in a single mesh, so the point given with them lies on the centre
    // line, at the height and depth where both begin.
    itza.tress = {Braid(hair, Red).TurnZ(14).At(0.185f, -0.07f, -0.075f).Mirror(), {0, -0.07f, -0.075f}, 0.9f};

    itza.torso += Belt(DarkWood, Gold) + Straps(DarkWood) + Hoop(0.075f, 0.026f, Red, 7).Up(0.665f) +
                  Extrude({{-0.05f, 0.66f}, {0, 0.57f}, {0.05f, 0.66f}}, 0.02f, Red).At(0, 0, 0.108f);
    // The boxes overlap so that no gap shows: the pack ends at z -0.24 and the pocket begins at
    // -0.23, while the buckle is sunk 0.003 into the pocket.
    const Mesh pack = Box({0.25f, 0.22f, 0.14f}, Wood, 0.035f).Shaded().At(0, 0.5f, -0.17f) +
                      Box({0.15f, 0.09f, 0.04f}, DarkWood).At(0, 0.47f, -0.25f) +
                      Box({0.035f, 0.035f, 0.01f}, Gold).At(0, 0.49f, -0.272f);
    // The roll is centred on the origin before it is laid across the back, so it sticks out
    // equally on both sides. Its straps match: the first spans -0.12 to -0.09 and the copy, 0.21
    // further up, 0.09 to 0.12.
    const Mesh bedroll = Cylinder(0.058f, 0.36f, Teal, 7).Up(-0.18f).Smooth() +
                         Cuff(0.062f, 0.09f, 0.12f, Yellow).Repeat(2, {0, 0.21f, 0});
    itza.cape = {pack + bedroll.TurnZ(90).At(0, 0.645f, -0.21f), {0, 0.64f, -0.11f}, 0.12f};
    itza.shin += Cuff(0.052f, 0.08f, 0.16f, Cream);
    return itza;
}

/// A young witch under a crooked hat, in a cape of stars.
Figure Hex() {
    const Colour skin = 0xb5e3a0, hair = 0xe9e2ff, robe = 0x7a45d1, night = 0x45338f;
    Figure hex =
        Person({.skin = skin, .iris = 0xb04fe0, .brows = night, .mouth = Mouth::Smirk, .lashes = true, .browSlant = 12},
               {.top = robe,
                .sleeves = robe,
                .forearms = robe,
                .bottom = night,
                .shins = Marigold,
                .shoes = night,
                .soles = Ink});
    hex.head += Hair(hair, {54, 112, 132, 12}, 1.11f);
    const Mesh crown = Strand({{0, 0, 0}, {0, 0.15f, -0.01f}, {0.03f, 0.28f, -0.06f}, {0.13f, 0.3f, -0.15f}},
                              {0.19f, 0.115f, 0.055f, 0}, robe, 9);
    // The profile goes out along the underside and returns over the top to radius 0.14 at height
    // 0.05. The crown is about 0.165 wide there, so the brim's inner edge is hidden inside it.
    const Mesh brim = Lathe({{0, -0.01f}, {0.34f, -0.03f}, {0.14f, 0.05f}}, robe * 0.9f, 14).Smooth(40);
    const Mesh band = Lathe({{0.19f, 0.025f}, {0.163f, 0.08f}}, Marigold, 9).Smooth() +
                      Box({0.07f, 0.065f, 0.02f}, Gold).TurnX(-22).At(0, 0.055f, 0.172f);
    hex.hatHair = (crown.Shaded(0.85f) + brim + band).Turn({-13, 0, 5}).At(0, 0.145f, -0.03f);

    hex.torso += Belt(Ink, Gold) + Ball(0.026f, Lime, 5).At(0, 0.63f, 0.105f);
    // This skirt replaces the hips. Its profile starts on the axis, which closes it from below,
    // and its waist at 0.43 ends behind the belt.
    hex.hips = Lathe({{0, 0.3f}, {0.215f, 0.26f}, {0.17f, 0.35f}, {0.12f, 0.43f}}, robe, 10)
                   .Smooth(60)
                   .Scale(1, 1, 0.9f)
                   .Shaded();
    const Mesh cape = Drape({0.12f, 0.67f}, {0.26f, 0.27f}, 70, night), star = Decal(Star(5, 0.036f, 0.017f), Yellow);
    // Stars are scaled before they are moved; the other way round, scaling would shift their
    // places as well. Their heights stay between the cape's hem at 0.27 and its top at 0.67.
    const Mesh stars = star.At(-0.09f, 0.38f, 0) + star.At(0.1f, 0.36f, 0) + star.Scale(1.4f).At(0.01f, 0.47f, 0) +
                       star.Scale(0.7f).At(-0.06f, 0.56f, 0);
    hex.cape = {cape + cape.InsideOut().Paint(Marigold) + StampBack(cape, stars), {0, 0.67f, -0.08f}, 0.65f};
    hex.forearm += Taper(0.062f, 0.04f, 0.07f, robe, 7).Smooth().Up(-0.09f);
    // Assigned and not added: with a radius of 0.044 the stocking would be partly buried in
    // Person's shin, which tapers from 0.047 to 0.041.
    hex.shin = Cuff(0.044f, 0, 0.16f, Marigold).Striped(night, 0.04f);
    hex.foot += Strand({{0, -0.03f, 0.09f}, {0, -0.02f, 0.16f}, {0, 0.03f, 0.17f}}, {0.032f, 0}, night, 4);
    return hex;
}

/// An astronaut with her visor up and her air on her back.
Figure Nova() {
    const Colour skin = 0xf7cfa8, hair = 0x3a55c8, suit = 0xf2f5ff;
    Figure nova = Person(
        {.skin = skin, .iris = 0x5a3a28, .brows = hair * 0.7f, .lashes = true},
        {.top = suit, .sleeves = suit, .forearms = suit, .bottom = suit, .shins = suit, .shoes = Blue, .soles = Slate});
    nova.head += Hair(hair, {56, 100, 125, 5}, 1.07f);
    // The helmet's axis is turned to point forwards, so that its open end frames the face.
    const Mesh shell =
        Lathe({{0, -0.275f}, {0.14f, -0.24f}, {0.245f, -0.13f}, {0.283f, 0}, {0.262f, 0.1f}, {0.222f, 0.165f}}, suit,
              12)
            .Smooth();
    // Scaling comes after the turn, so the 0.93 lowers the helmet's height and leaves its depth
    // alone.
    const Mesh helmet =
        (shell + Hoop(0.222f, 0.024f, Marigold, 12).Up(0.165f)).TurnX(90).Scale(1, 0.93f, 1).Shaded(0.85f);
    const Mesh planet = Spot(0.07f, 0.07f, Blue) +
                        Stroke(Curve({{-0.125f, 0, 1}, {0, -0.02f, 1}, {0.125f, 0, 1}}), 0.026f, Marigold).TurnZ(20);
    nova.hatHair = helmet + StampBack(helmet, planet.At(0, 0.07f, 2)) +
                   Cylinder(0.07f, 0.04f, Blue, 7).Smooth().TurnZ(-90).At(0.27f, 0, -0.01f).Mirror() +
                   Rod({0.295f, 0, -0.01f}, {0.31f, 0.26f, -0.04f}, 0.008f, Steel, 3) +
                   Ball(0.026f, Red, 5).At(0.31f, 0.27f, -0.04f);

    // The lights stand at x -0.038, 0 and 0.038. The box behind them has its front at z 0.145, so
    // 0.146 keeps them just clear of its surface.
    const Mesh lights = Many(3, [](int i) {
        return Decal(Oval(0.014f, 0.014f, 6), std::array{Red, Yellow, Lime}[i]).At(0.038f * (i - 1), 0.535f, 0.146f);
    });
    // Chest, belt and pelvis take the same girth. At 1.12 the chest is 0.159 wide at its base, and
    // a belt left at its normal 0.15 would vanish inside it.
    nova.torso = Chest(suit, 1.12f) + Belt(Marigold, Steel, 1.12f) +
                 Box({0.14f, 0.08f, 0.04f}, Slate).At(0, 0.535f, 0.125f) + lights;
    nova.hips = Pelvis(suit, 1.12f);
    const Mesh tank = Capsule(0.062f, 0.27f, Marigold, 7).Smooth() + Cuff(0.065f, -0.02f, 0.02f, suit);
    nova.cape = {Box({0.25f, 0.2f, 0.07f}, Slate).At(0, 0.52f, -0.14f) + tank.At(0.066f, 0.5f, -0.205f).Mirror(),
                 {0, 0.64f, -0.11f},
                 0.08f};
    nova.arm = Limb(0.06f, 0.052f, Skeleton::ArmBone, suit);
    nova.forearm = Limb(0.05f, 0.048f, 0.08f, suit) + Hand(Blue, 1.15f);
    // A limb's rounded end reaches 0.8 of its lower radius past its length, so this thicker shin
    // is made 0.02 shorter. It ends 0.026 beyond LegBone, close to the 0.033 of Person's.
    nova.shin = Limb(0.058f, 0.058f, Skeleton::LegBone - 0.02f, suit) + Cuff(0.064f, 0.1f, 0.15f, Blue);
    nova.shoulderReach = 0.165f;
    return nova;
}
