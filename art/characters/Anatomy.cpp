/*
 * Makes the body parts and simple clothes that figures are put together from, and assembles them
 * into a plain figure in Person. Most parts are turned from a profile of radius and height or
 * built from balls, with limbs hanging down from the origin. Faces are flat artwork in which a
 * higher z lies on top, stamped on the cranium. Hair uses the same OnHead shape as the cranium, so
 * a change there moves both together.
 */
#include "characters/Anatomy.h"

using namespace Skeleton;

namespace {

constexpr Colour Lips = 0x7a2230, Tongue = 0xff7d8a;
constexpr float ChestFlatness = 0.82f;

/// From a point of the unit sphere to one of the head, which is a little fuller in the cheeks.
Vec3 OnHead(Vec3 point) {
    // At the crown, y = 1, the factor is 0.93; at the chin, y = -1, it is 1.07. Height is left as
    // it is.
    const float fullness = 1 - 0.07f * point.y;
    return point * HeadRadii * Vec3(fullness, 1, fullness);
}

// Chest, pelvis and belt share this flattening, so they stay nested when given the same girth.
Mesh Trunk(const Outline& profile, Colour colour, float girth) {
    return Lathe(profile, colour, 10).Smooth(80).Scale(girth, 1, girth * ChestFlatness);
}

}  // namespace

Mesh Cranium(Colour skin) {
    Mesh cranium = Sphere(1, skin, 14).Warp(OnHead).Smooth();
    // Tipping the normals up keeps the mouth and chin out of shadow.
    for (Triangle& triangle : cranium.triangles) {
        for (Vertex& corner : triangle.corners) corner.normal = glm::normalize(corner.normal + Vec3(0, 0.5f, 0));
    }
    return cranium;
}

// One eye is drawn round the origin, then moved out and mirrored. The iris and pupil are shifted
// by -0.005 first, which after mirroring turns both slightly towards the nose.
Mesh EyeArt(Colour iris, bool lashes) {
    Mesh eye = Spot(0.05f, 0.06f, Hue::White, 12) +
               Spot(0.039f, 0.051f, iris).Gradient(iris * 1.25f, iris * 0.55f).At(-0.005f, 0.004f, 1) +
               Decal(Oval(0.025f, 0.033f, 8), Hue::Ink).At(-0.005f, 0.006f, 2) +
               Stroke(Arc(0.05f, 15, 165, 5), lashes ? 0.013f : 0.008f, Hue::Ink).Scale(1, 1.17f, 1).At(0, 0, 2);
    if (lashes) eye += Decal({{0.036f, 0.038f}, {0.046f, 0.012f}, {0.072f, 0.044f}}, Hue::Ink).At(0, 0, 2);
    const Mesh glint = Decal(Oval(0.012f, 0.013f, 6), Colour(1, 1, 1)).At(0.011f, 0.012f, 3.5f);
    // The glints are repeated instead of mirrored, so both shine from the same side. Row centres
    // its copies, which puts them at x -0.071 and 0.093, by pupils at -0.083 and 0.083.
    return (eye.At(0.088f, -0.01f, 0).Mirror() + glint.Row(2, {0.164f, 0, 0})).At(0, 0, 1);
}

Mesh LidArt() {
    return Stroke(Arc(0.044f, 208, 332, 4), 0.014f, Hue::Ink).At(0.088f, 0.012f, -0.8f).Mirror();
}

Mesh BrowArt(Colour colour, float slant) {
    return Stroke({{-0.034f, 0, 0}, {0, 0.008f, 0}, {0.034f, 0, 0}}, 0.014f, colour)
        .TurnZ(slant)
        .At(0.088f, 0.072f, 0)
        .Mirror();
}

Mesh MouthArt(Mouth mouth) {
    if (mouth == Mouth::Smile) return Stroke(Arc(0.06f, 220, 320, 5), 0.012f, Lips).Up(-0.06f);
    // The smile's arc is centred on 270 degrees and so is even, but this one is centred on 280 and
    // climbs further on the +x side.
    if (mouth == Mouth::Smirk) return Stroke(Arc(0.075f, 240, 320, 5), 0.012f, Lips).Up(-0.04f);
    // Six triangles fan out from a point near the top to arcs of 30 degrees, covering 180 to 360
    // and so the lower half of a circle.
    const Mesh open = Many(6, [](int i) {
        const Path lip = Arc(0.054f, 180 + 30.0f * i, 210 + 30.0f * i, 1);
        return Decal({{0, -0.004f}, lip[0], lip[1]}, Lips);
    });
    const Mesh teeth = Stroke({{-0.044f, -0.009f, 1}, {0, -0.012f, 1}, {0.044f, -0.009f, 1}}, 0.014f, Hue::White);
    return (open + teeth + Decal(Oval(0.024f, 0.011f, 6), Tongue).At(0, -0.04f, 1)).Up(-0.092f);
}

Mesh Scalp(Colour colour, Hairline line, float puff) {
    constexpr int Locks = 18, Rings = 5;
    std::vector<Path> rings(Rings + 2);
    for (int i = 0; i <= Locks; ++i) {
        // The modulo makes the last column repeat the first exactly, which closes the shell. Locks
        // has to stay even, or the fringe would differ between those two columns. fromFront
        // measures the angle from the face either way round: -60 and -300 both give 60.
        const float around = -360.0f * (i % Locks) / Locks, fromFront = 180 - std::abs(around + 180);
        // The front value holds up to 35 degrees, the side value from 85 to 90 and the back value
        // from 135. With 54, 112 and 132, a column at 60 degrees is halfway from front to side and
        // reaches 83.
        const float reach = glm::mix(glm::mix(line.front, line.side, glm::smoothstep(35.0f, 85.0f, fromFront)),
                                     line.back, glm::smoothstep(90.0f, 135.0f, fromFront));
        const auto point = [&](float down, float size) {
            return OnHead({Sin(down) * Sin(around), Cos(down), Sin(down) * Cos(around)}) * size;
        };
        const float edge = reach + (i % 2 == 0 ? line.fringe : 0);
        // From the bottom up, starting with a ring tucked into the head so that the shell has a thickness.
        rings[0].push_back(point(edge, 0.92f));
        // The outer edge alone has the fringe; the rings above divide the plain reach evenly. A
        // reach of 80 gives 64, 48, 32, 16 and 0, the last ring meeting at the crown.
        for (int ring = 0; ring <= Rings; ++ring)
            rings[ring + 1].push_back(point(ring == 0 ? edge : reach * (Rings - ring) / Rings, puff));
    }
    return Sheet(rings, colour).Smooth(50).Shaded(0.8f);
}

Mesh Hair(Colour colour, Hairline line, float puff) {
    return Scalp(colour, line, puff).PaintCorners([](const Vertex& corner) {
        // Nine light and nine dark bands run round the head, at most 10% from the base colour.
        // They fade where the normal points up, since the bands would crowd together at the crown.
        const float streak = std::cos(9 * std::atan2(corner.position.x, corner.position.z));
        return corner.colour * (1 + 0.1f * streak * (1 - std::max(corner.normal.y, 0.0f)));
    });
}

// Both ends go past the joints, by 0.9 of the top radius above and 0.8 of the bottom radius below,
// so neighbouring limbs overlap when bent.
Mesh Limb(float topRadius, float bottomRadius, float length, Colour colour) {
    return Lathe({{0, -length - bottomRadius * 0.8f},
                  {bottomRadius, -length},
                  {topRadius, 0.2f * topRadius},
                  {0, topRadius * 0.9f}},
                 colour, 7)
        .Smooth(85);
}

Mesh Cuff(float radius, float from, float to, Colour colour) {
    // Depths are positive downwards: from 0.08 to 0.16 gives a tube 0.08 long between y -0.16 and
    // -0.08.
    return Cylinder(radius, to - from, colour, 7).Smooth().Up(-to);
}

Mesh Hand(Colour colour, float size) {
    // Scaling precedes the move, so a larger hand stays centred at the same wrist depth.
    return (Ball({0.05f, 0.054f, 0.052f}, colour, 6) +
            Ball({0.02f, 0.028f, 0.02f}, colour, 4).TurnX(-40).At(-0.018f, 0.004f, 0.044f))
        .Scale(size)
        .Up(-0.125f);
}

Mesh Shoe(Colour upper, Colour sole) {
    const Mesh toe = Dome(1, upper, 8).Smooth().Scale(0.064f, 0.078f, 0.104f).Up(0.026f);
    // The treads lie 0.002 below the sole so that the two surfaces do not coincide.
    const Mesh tread = Patch(Rectangle(0.085f, 0.024f), upper).InsideOut().Row(3, {0, 0, 0.05f}).Up(-0.002f);
    return (toe + tread + Cylinder(1, 0.028f, sole, 8).Smooth().Scale(0.069f, 1, 0.11f)).At(0, -AnkleHeight, 0.03f);
}

Mesh Paw(Colour colour, Colour claws) {
    const Mesh claw = Cone(0.02f, 0.05f, claws, 4).TurnX(98).At(0, -0.045f, 0.12f);
    return Ball({0.082f, 0.052f, 0.115f}, colour, 8).At(0.008f, -0.022f, 0.03f) +
           claw.Row(3, {0.04f, 0, 0}).At(0.008f, 0, 0);
}

Mesh Chest(Colour colour, float girth) {
    return Trunk({{0, 0.4f}, {0.142f, 0.4f}, {0.138f, 0.5f}, {0.136f, 0.6f}, {0.1f, 0.66f}, {0, 0.69f}}, colour, girth)
        .Shaded(0.85f);
}

Mesh Pelvis(Colour colour, float girth) {
    return Trunk({{0, 0.3f}, {0.11f, 0.325f}, {0.138f, 0.38f}, {0.125f, 0.44f}}, colour, girth);
}

Mesh Belt(Colour strap, Colour buckle, float girth) {
    // The strap's edges turn in to 0.13, inside the chest's 0.142, which hides them. At girth 1
    // the buckle's face is at z 0.128, just ahead of the strap at 0.123.
    return Trunk({{0.13f, 0.395f}, {0.15f, 0.4f}, {0.15f, 0.44f}, {0.13f, 0.445f}}, strap, girth) +
           Box({0.06f, 0.05f, 0.02f}, buckle).At(0, 0.42f, 0.118f * girth);
}

Mesh Straps(Colour colour) {
    const Path over{{0.085f, 0.46f, 0.09f},
                    {0.075f, 0.6f, 0.095f},
                    {0.08f, 0.665f, 0.035f},
                    {0.08f, 0.66f, -0.06f},
                    {0.07f, 0.6f, -0.11f}};
    return Tube(over, {0.019f}, colour, 4).Mirror();
}

Figure Person(const Face& face, const Outfit& outfit) {
    const Mesh cranium = Cranium(face.skin);
    const Colour blush = Mix(face.skin, 0xff5a5a, 0.35f);
    const Mesh features = LidArt() + BrowArt(face.brows, face.browSlant) + MouthArt(face.mouth) +
                          Spot(0.028f, 0.017f, blush, 6).At(0.135f, -0.082f, 0).Mirror();
    Figure person;
    person.head = cranium + Stamp(cranium, features) +
                  Ball({0.024f, 0.018f, 0.02f}, Mix(face.skin, blush, 0.5f), 6).At(0, -0.055f, 0.206f) +
                  Ball({0.028f, 0.042f, 0.025f}, face.skin, 5).At(0.232f, -0.035f, 0.01f).Mirror();
    // Eyes are kept out of the head mesh, where the shut lids are already stamped, so they can be
    // hidden separately.
    person.eyes = Stamp(cranium, EyeArt(face.iris, face.lashes));
    person.torso = Chest(outfit.top);
    person.hips = Pelvis(outfit.bottom);
    person.arm = Limb(0.052f, 0.044f, ArmBone, outfit.sleeves);
    person.forearm = Limb(0.039f, 0.035f, 0.09f, outfit.forearms) + Hand(face.skin);
    person.thigh = Limb(0.068f, 0.06f, LegBone - 0.01f, outfit.bottom);
    person.shin = Limb(0.047f, 0.041f, LegBone, outfit.shins);
    person.foot = Shoe(outfit.shoes, outfit.soles);
    return person;
}
