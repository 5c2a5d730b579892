/*
 * Grows rocks and plants from low-sided shapes, many of them turned profiles that are roughened,
 * shaded and repeated around the y axis. Where a Dice is passed, it sets sizes, angles or
 * roughness, so adding or removing a draw also changes whatever is built later from the same dice.
 * Leaf, Blossom, Bush and Crown double as parts of larger plants.
 */
#include "worlds/common/Nature.h"

namespace {

constexpr Colour Sunlight = 0xf4ff8a;

}  // namespace

Mesh Rock(Dice& dice, float radius, Colour colour, Colour top) {
    const Mesh lump =
        Lathe({{0.9f, -0.25f}, {1, 0.35f}, {0.62f, 0.9f}, {0, 1.05f}}, colour, 6).Jitter(0.15f, dice.Next());
    return lump.Topped(top, 0.75f).Shaded().Scale(radius, radius * dice(0.75f, 1.1f), radius);
}

Mesh Crag(Dice& dice, float radius, float height, Colour colour, Colour top) {
    const Mesh pillar = Lathe({{1.1f, -0.1f}, {0.85f, 0.35f}, {0.9f, 0.6f}, {0.6f, 0.95f}, {0, 1}}, colour, 6);
    // Unlike in Rock, Jitter comes after Scale: on a tall crag, roughening the unit shape first
    // would stretch the bumps upwards. The amount is tied to radius instead.
    return pillar.Scale(radius, height, radius)
        .Jitter(radius * 0.16f, dice.Next())
        .Topped(top, 0.7f)
        .Shaded(0.65f)
        .Mottled();
}

Mesh Crystals(Dice& dice, float height, Colour root, Colour tip) {
    const Mesh spike = Lathe({{0.1f, 0}, {0.17f, 0.72f}, {0, 1}}, root, 4).Gradient(root, tip);
    const Mesh cluster = Many(4, [&](int i) {
        const float size = i == 0 ? 1 : dice(0.45f, 0.75f);
        // The first spike stands nearly upright at full size; the others lean 30 degrees at 120,
        // 240 and 360, an even ring around it.
        return spike.Scale(size * height).TurnX(i == 0 ? 5 : 30).TurnY(i * 120.0f);
    });
    return cluster.Mottled(0.14f).Unlit();
}

Mesh Leaf(float length, float width, float rise, Colour colour) {
    constexpr std::array Widths{0.0f, 0.5f, 0.42f, 0.0f};
    std::vector<Path> ribs;
    Vec3 spine(0);
    for (float share : Widths) {
        const Vec3 edge(share * width, -share * width * 0.45f, 0);
        // The edges lie below the spine, which folds the leaf along its middle.
        ribs.push_back({spine + edge * Vec3(-1, 1, 1), spine, spine + edge});
        spine += Vec3(0, Sin(rise), Cos(rise)) * (length / 3);
        // Each third bends down by 34 degrees. From a rise of 60 the pieces climb at 60, 26 and
        // -8, so a leaf of length 3 ends about 1.17 up and 2.39 out.
        rise -= 34;
    }
    const Mesh top = Sheet(ribs, colour).Gradient(colour * 0.8f, Mix(colour, Sunlight, 0.3f), 2);
    // A flipped copy serves as the underside, which lets it have its own colour.
    return top + top.InsideOut().Paint(colour * 0.95f);
}

Mesh Fern(Dice& dice, float size, Colour colour) {
    return Many(6, [&](int i) { return Leaf(size, size * 0.4f, dice(52, 82), colour).TurnY(i * 60.0f); });
}

Mesh Tuft(Dice& dice, Colour colour) {
    return Many(3, [&](int i) {
        const Mesh blade =
            Cone(0.08f, dice(0.25f, 0.45f), colour, 3).Gradient(colour * 0.8f, Mix(colour, Sunlight, 0.3f));
        return blade.TurnX(22).TurnY(i * 120.0f);
    });
}

Mesh Reeds(Dice& dice, Colour colour) {
    return Many(4, [&](int i) {
        const float height = dice(0.8f, 1.4f);
        const Mesh head = i % 2 == 0 ? Ellipsoid({0.08f, 0.2f, 0.08f}, Hue::DarkWood, 4).Up(height * 0.85f) : Mesh();
        return (Cone(0.06f, height, colour, 3) + head).TurnX(10).At(0, 0, 0.12f).TurnY(i * 90.0f);
    });
}

Mesh Blossom(float radius, Colour petals) {
    const Mesh petal = Patch({{0, 0}, {0.5f, 0.72f}, {0, 1}, {-0.5f, 0.72f}}, petals)
                           .Gradient(Mix(petals, Hue::White, 0.5f), petals, 2);
    return (petal.TurnX(-15).Ring(5) + Lathe({{0.25f, 0.06f}, {0, 0.25f}}, Hue::Yellow, 4)).Scale(radius);
}

Mesh Flower(Dice& dice, float height, Colour petals) {
    return Cone(height * 0.05f, height, 0x3d9c45, 3) +
           Blossom(height * 0.42f, petals).TurnX(dice(50, 70)).At(0, 0, height * 0.03f).Up(height);
}

Mesh Bush(Dice& dice, float radius, Colour colour) {
    return Many(3, [&](int i) {
        const float size = radius * (i == 0 ? 0.85f : dice(0.5f, 0.65f));
        const Mesh lump = Lathe({{0.85f, -0.1f}, {1, 0.45f}, {0.62f, 1}, {0, 1.2f}}, colour, i == 0 ? 6 : 5)
                              .Jitter(0.1f, dice.Next());
        // Scale comes before At, so the offset of the outer lumps depends on radius and not on
        // their own size. They land at 150 and 300 degrees, which keeps the bush uneven.
        return lump.Gradient(colour * 0.68f, Mix(colour, Sunlight, 0.18f))
            .Scale(size)
            .At(0, 0, i == 0 ? 0 : radius * 0.65f)
            .TurnY(i * 150.0f);
    });
}

Mesh FloweringBush(Dice& dice, float radius, Colour colour, Colour petals) {
    // Lifting the bloom before it is tilted puts all seven on a ball of 0.72 radius, whose centre
    // is then raised by 0.3 radius to match the bush.
    const Mesh bloom = Lathe({{0.2f * radius, 0}, {0, 0.1f * radius}}, petals, 5).Up(radius * 0.72f);
    return Bush(dice, radius, colour) +
           Many(7, [&](int i) { return bloom.TurnX(dice(15, 75)).TurnY(i * 51.0f).Up(radius * 0.3f); });
}

Mesh Mushroom(float height, Colour cap, Colour spots) {
    const Mesh spot = Lathe({{0.1f, 0}, {0, 0.03f}}, spots, 5).TurnX(42).At(0, 0.8f, 0.43f);
    const Mesh hat = Lathe({{0, 0.66f}, {0.58f, 0.62f}, {0.3f, 0.94f}, {0, 1}}, cap, 8).Shaded(0.8f);
    return (Lathe({{0.17f, 0}, {0.11f, 0.68f}}, Hue::Cream, 5).Shaded() + hat + spot.Ring(4).TurnY(45).Unlit())
        .Scale(height);
}

Mesh LilyPad(Dice& dice, Colour colour) {
    const float radius = dice(0.35f, 0.65f);
    Mesh pad = Disc(radius, Mix(colour, Sunlight, 0.3f), colour, 8).Up(0.04f);
    // Leaving out the last triangle cuts the notch in the pad.
    pad.triangles.pop_back();
    return dice.Chance(0.35f) ? pad + Blossom(0.25f, Hue::Pink).Up(0.08f) : pad;
}

Mesh Palm(Dice& dice, float height, Colour leaves) {
    const float lean = height * dice(0.08f, 0.26f), reach = 1.3f + height * 0.22f;
    Path spine;
    // The lean grows with the square of t, so the trunk leaves the ground upright and bends more
    // towards the top. The foot starts 0.1 under the ground.
    for (float t : {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}) spine.emplace_back(0, height * t - 0.1f, lean * t * t);
    const Mesh trunk = Tube(spine, {0.24f, 0.15f, 0.12f}, Hue::Wood, 5).PaintFaces([=](const Triangle& face) {
        return Colour(int(face.Centre().y / height * 5) % 2 == 0 ? 0xb9844f : 0xd3a368);
    });
    const Mesh fronds = Many(8, [&](int i) {
        return Leaf(reach, reach * 0.36f, i % 2 == 0 ? dice(5, 20) : dice(38, 55), leaves).TurnY(i * 45.0f);
    });
    return trunk +
           (fronds + Sphere(0.19f, Hue::DarkWood, 4).At(0, -0.2f, 0.2f).Ring(3)).TurnY(dice(0, 90)).At(spine.back());
}

Mesh Crown(Dice& dice, float radius, Colour colour) {
    const Mesh ball = Ellipsoid({radius, radius * 0.72f, radius}, colour, 7).Jitter(radius * 0.11f, dice.Next());
    return ball.Gradient(colour * 0.66f, Mix(colour, Sunlight, 0.22f));
}

Mesh LeafyTree(Dice& dice, float height, Colour leaves) {
    const float radius = height * 0.36f;
    // The trunk ends at 0.7 of the height, inside the main crown, whose underside is at about 0.5.
    return Lathe({{height * 0.1f, -0.2f}, {height * 0.055f, height * 0.15f}, {height * 0.045f, height * 0.7f}},
                 0x8a5a36, 5) +
           Crown(dice, radius, leaves).Up(height * 0.76f) +
           Crown(dice, radius * 0.62f, leaves * 1.08f).At(radius * 0.8f, height * 0.56f, 0);
}

Mesh Log(float radius, float length, Colour bark) {
    const Mesh rings = Disc(radius * 0.8f, 0xc99659, 0xf0cf96, 7).Up(length / 2 + 0.01f);
    // The log is built upright around the origin, so TurnZ lays it evenly along x and Up(radius)
    // then rests it on the ground. The end discs stand 0.01 clear of the cylinder.
    return (Cylinder(radius, length, bark, 7).Up(-length / 2).Mottled() + rings + rings.Scale(1, -1, 1))
        .TurnZ(90)
        .Up(radius)
        .Shaded(0.8f);
}
