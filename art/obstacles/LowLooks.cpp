/*
 * Makes the meshes for what the runner jumps, slides under or crosses, by joining simple shapes in
 * a Dress's colours. The helpers at the top supply parts that recur, and flat pieces are layered
 * upwards from PadHeight. The hanging sign and banner are built facing +z and turned round as
 * their last step, because the runner comes from -z. Colliders are set separately in
 * Obstacles.cpp, so the sizes in the two have to be kept in step.
 */
#include "obstacles/Looks.h"
#include "worlds/common/Furniture.h"
#include "worlds/common/Nature.h"

namespace {

// Lifts flat surfaces clear of the road so that the two do not flicker through each other. Contact
// shadows lie lower, at 0.018, and marks on a surface go 0.015 higher.
constexpr float PadHeight = 0.025f;

Mesh WarningBar(const Dress& dress, Vec3 size) {
    return Box(size, dress.warning).Striped(dress.warningLight, 0.28f, 0);
}

/// Two posts and a lintel. The space under the lintel stays open, since the ducking camera passes through it.
Mesh Gallows(const Dress& dress, float width) {
    // Taking off half the post's thickness puts its outer side at width / 2: for one lane it
    // covers x 0.54 to 0.70.
    const Mesh post = Block({0.16f, TallHeight, 0.16f}, dress.warningLight).Striped(dress.warning, 0.45f) +
                      Block({0.22f, 0.16f, 0.3f}, dress.metal);
    return post.At(width / 2 - 0.08f, 0, 0).Mirror() + Box({width, 0.16f, 0.13f}, dress.warning).Up(TallHeight - 0.16f);
}

Mesh DownArrows(int count, float step, Colour colour) {
    return Decal(Chevron(0.62f, 0.44f), colour).TurnZ(180).Row(count, {step, 0, 0}).Unlit();
}

/// Nested rounded outlines, each blending into the next, that lie on the road.
Mesh Basin(Vec2 size, const std::vector<std::pair<float, Colour>>& insets) {
    // The corner radius shrinks with the inset, which keeps a band even round the corners, but
    // stops at 0.05: an inset of 0.1 gives 0.4, while 0.55 would give -0.05.
    const auto loop = [&](float inset) {
        Path points;
        for (const Vec2& p : Rectangle(size.x - 2 * inset, size.y - 2 * inset, std::max(0.5f - inset, 0.05f)))
            points.emplace_back(p.x, PadHeight, p.y);
        // Repeating the first point closes the outline, or the band would have a gap.
        points.push_back(points.front());
        return points;
    };
    Mesh basin;
    // A ring needs the outline before it, so five insets make four rings and a filled middle. An
    // empty list is not allowed, as back() is read below.
    for (size_t i = 1; i < insets.size(); ++i) {
        const Path outer = loop(insets[i - 1].first);
        // A corner found on the outer outline takes the outer colour and any other the inner one,
        // so the colour blends across the ring. The comparison is exact, so positions must not be
        // moved before they are painted.
        basin += Sheet({outer, loop(insets[i].first)}, {}).PaintCorners([&](const Vertex& corner) {
            return insets[std::ranges::count(outer, corner.position) > 0 ? i - 1 : i].second;
        });
    }
    const auto& [inset, colour] = insets.back();
    return (basin + Patch(Rectangle(size.x - 2 * inset, size.y - 2 * inset, std::max(0.5f - inset, 0.05f)), colour)
                        .Up(PadHeight))
        .Sliced(2, 2);
}

}  // namespace

Mesh LyingBarrel(const Dress& dress) {
    // Lowering the barrel by half its length makes it turn about its middle, so it lies evenly
    // across the lane from x -0.65 to 0.65.
    return Barrel(0.33f, 1.3f, dress.paint, dress.warningLight).Up(-0.65f).TurnZ(90).Up(0.3f);
}

Mesh Hurdle(const Dress& dress, float width) {
    const Mesh foot = Frustum({0.14f, 0.4f}, {0.12f, 0.1f}, LowHeight, dress.darkWood);
    // The outer feet stand 0.1 in from the ends: a width of 1.4 has two, 1.2 apart, and 4.4 has
    // four, 1.4 apart. A single foot would divide by zero below.
    const int feet = width > OneLane ? 4 : 2;
    return foot.Row(feet, {(width - 0.2f) / (feet - 1), 0, 0}) +
           WarningBar(dress, {width, 0.26f, 0.08f}).At(0, 0.47f, -0.1f) +
           Box({width, 0.2f, 0.06f}, dress.wood).At(0, 0.16f, -0.18f);
}

Mesh LowCrates(const Dress& dress) {
    return Crate({0.66f, 0.6f, 0.66f}, dress.otherPaint, dress.otherPaint * 0.65f).TurnY(4).At(-0.35f, 0, 0) +
           Crate({0.62f, 0.55f, 0.62f}, dress.wood, dress.darkWood).TurnY(-8).At(0.35f, 0, 0);
}

Mesh LogPile(const Dress& dress) {
    const Mesh log = Log(0.18f, 1.36f, dress.darkWood * 1.2f);
    const Mesh strap =
        Extrude({{-0.38f, 0}, {0.38f, 0}, {0.36f, 0.28f}, {0.12f, 0.65f}, {-0.12f, 0.65f}, {-0.36f, 0.28f}}, 0.12f,
                dress.warning)
            .TurnY(90);
    // The third log rests in the dip between the lower two, which lie 0.175 either side of the
    // middle.
    return log.Row(2, {0, 0, 0.35f}) + log.Up(0.28f) + strap.At(0.4f, 0, 0).Mirror();
}

Mesh HangingSign(const Dress& dress, float width) {
    // Gives each lane one arrow and one pair of ropes: 1.4 / 1.5 rounds to 1 and 4.4 / 1.5 to 3.
    const int lanes = int(std::round(width / LaneGap));
    const Mesh board = Box({width - 0.1f, 0.76f, 0.12f}, dress.warningLight, 0.04f) +
                       Panel(width - 0.24f, 0.62f, dress.warning).At(0, 0, 0.07f) +
                       DownArrows(lanes, LaneGap, dress.warningLight).At(0, 0, 0.09f);
    const Mesh ropes = Block({0.04f, 1, 0.04f}, Hue::Cream).At(0.42f, 1.55f, 0).Mirror().Row(lanes, {LaneGap, 0, 0});
    return (Gallows(dress, width) + board.At(0, 1.2f, 0.08f) + ropes).TurnY(180);
}

Mesh HangingBanner(const Dress& dress) {
    const Mesh cloth = Extrude(Symmetric({{0.6f, 1.58f}, {0.6f, 0.8f}, {0.4f, 0.95f}, {0.2f, 0.8f}, {0, 0.95f}}), 0.04f,
                               dress.otherPaint)
                           .Shaded(0.85f);
    const Mesh lattice = Rod({-0.6f, 1.6f, 0}, {0.6f, 2.5f, 0}, 0.025f, Hue::Cream, 3).Mirror();
    return (Gallows(dress, OneLane) + cloth + lattice + WarningBar(dress, {OneLane, 0.14f, 0.2f}).Up(1.56f) +
            DownArrows(1, 0, Hue::White).At(0, 1.22f, 0.04f))
        .TurnY(180);
}

Mesh FallenTrunk(const Dress& dress) {
    Dice dice("Trunk");
    // Half a unit longer than the lanes, so that the ends at x 2.45 and -2.45 are hidden in the
    // rocks.
    const Mesh trunk =
        Log(0.13f, AllLanes + 0.5f, dress.darkWood * 1.3f).Striped(dress.wood, 0.4f, 0).Up(BarHeight - 0.25f);
    return trunk + Rock(dice, 0.42f, dress.stone, dress.cover).At(2.35f, 0, 0).Mirror() +
           dress.garnish().TurnY(180).At(2.2f, 0.6f, 0).Mirror();
}

Mesh BoomBarrier(const Dress& dress) {
    const Mesh post =
        Block({0.16f, 0.66f, 0.22f}, dress.metal, 0.04f) + Sphere(0.09f, Hue::Yellow, 6).Unlit().Up(0.72f);
    return post.At(0.62f, 0, 0).Mirror() + WarningBar(dress, {1.2f, 0.18f, 0.1f}).Up(BarHeight - 0.09f);
}

Mesh Trestle(const Dress& dress) {
    const Mesh legs = Rod({0.62f, 0, 0.15f}, {0.58f, 0.55f, 0}, 0.055f, dress.darkWood, 4).MirrorZ().Mirror();
    return legs + Box({OneLane, 0.2f, 0.2f}, dress.otherPaint, 0.04f)
                      .Striped(dress.warningLight, 0.35f, 0)
                      .Up(BarHeight - 0.1f);
}

Mesh Pool(const Dress& dress, Vec2 size) {
    Dice dice("Pool");
    // The spacing of the insets sets how sharp an edge looks: from 0.07 to 0.08 the dark rim turns
    // white almost at once, while from 0.14 to 0.55 the shallows fade slowly into deep water.
    const Mesh water = Basin(size + 0.12f, {{0, dress.darkWood},
                                            {0.07f, dress.darkWood * 0.6f},
                                            {0.08f, Hue::White},
                                            {0.14f, dress.shallowWater},
                                            {0.55f, dress.deepWater}});
    const Vec3 reach(size.x / 2 - 0.45f, 0, size.y / 2 - 0.5f), lift(0, PadHeight + 0.015f, 0);
    const Mesh glints = Many(int(size.x * 3), [&](int) {
        const Vec3 place{dice.Spread(reach.x), 0, dice.Spread(reach.z)};
        return Patch(Chevron(0.4f, 0.16f), Mix(dress.shallowWater, Hue::White, 0.6f)).At(place + lift);
    });
    // From afar the water is a thin line, so a fin shows that it is not one of the helpful pads.
    const Mesh fin =
        Extrude({{-0.26f, 0}, {0.26f, 0}, {0.14f, 0.16f}, {0.2f, 0.46f}, {-0.08f, 0.3f}}, 0.07f, Hue::Slate) +
        Torus(0.3f, 0.035f, Hue::White, 8, 3).Up(0.04f);
    const Mesh stones =
        Rock(dice, 0.16f, dress.stone, dress.cover).At(size.x / 2 - 0.1f, 0, size.y / 2 - 0.1f).Mirror().MirrorZ();
    // The step also moves along z, so three fins stand on a slant at z -0.5, 0 and 0.5. Water and
    // glints ignore the light, but stones and fins do not.
    return (water + glints).Unlit() + stones + fin.Row(int(std::round(size.x / LaneGap)), {LaneGap, 0, 0.5f});
}

Mesh RoadWorks(const Dress& dress, Vec2 size) {
    const Mesh pit =
        Basin(size, {{0, dress.wood}, {0.1f, dress.darkWood}, {0.14f, dress.darkWood * 0.5f}, {0.45f, 0x14101c}});
    const Mesh cone =
        Block({0.26f, 0.04f, 0.26f}, Hue::Marigold) + Cone(0.12f, 0.42f, Hue::Marigold, 6).Striped(Hue::White, 0.15f);
    return pit + cone.At(size.x / 2 - 0.14f, 0, size.y / 2 - 0.14f).Mirror().MirrorZ() +
           WarningBar(dress, {size.x - 0.5f, 0.1f, 0.14f}).At(0, 0.05f, size.y / 2 - 0.1f).MirrorZ();
}

Mesh SpringPad(const Dress& dress) {
    const Mesh coil = Torus(0.45f, 0.035f, Hue::Steel, 10, 3).Up(0.04f).Repeat(2, {0, 0.06f, 0});
    // The ring reaches 0.62 + 0.08 = 0.7 from the centre, which fills the lane's width. Stretching
    // it by 1.07 below makes it about 1.5 long, like its collider.
    const Mesh bed = Torus(0.62f, 0.08f, Hue::Yellow, 12, 4).Striped(dress.warning, 0.35f, 0) +
                     Disc(0.6f, 0xb8ff6a, Hue::Green).Unlit();
    // These stand upright facing +z, so without TwoSided a runner coming from -z would see nothing
    // of them.
    const Mesh arrows = Decal(Chevron(0.6f, 0.36f), 0xb8ff6a).TwoSided().Up(0.55f).Repeat(2, {0, 0.3f, 0}).Blend(0.8f);
    return coil + bed.Scale(1, 1, 1.07f).Up(0.15f) + arrows;
}

Mesh FastStrip(float length) {
    const Mesh arrows = Patch(Chevron(1, 0.9f), {}).Row(5, {0, 0, length / 5.4f}).Gradient(Hue::Yellow, Hue::White, 2);
    return (Basin({OneLane, length}, {{0, Hue::Yellow}, {0.07f, Hue::Yellow}, {0.1f, 0xff6a1f}}) +
            arrows.Up(PadHeight + 0.015f))
        .Unlit();
}

Mesh SlowStrip(const Dress& dress, float length) {
    Dice dice("Mud");
    constexpr Colour Mud = 0x7a5560;
    const Mesh bubbles = Scatter(dice, 9, {{-0.5f, PadHeight, 0.4f - length / 2}, {0.5f, PadHeight, length / 2 - 0.4f}},
                                 [&] { return Dome(dice(0.06f, 0.13f), Mud * 1.3f, 6); });
    // Unlike the arrows of FastStrip, these are turned round to point back at the runner.
    return Basin({OneLane, length}, {{0, Mud * 1.35f}, {0.15f, Mud}}) + bubbles +
           Patch(Chevron(0.8f, 0.6f), dress.warningLight)
               .TurnY(180)
               .Row(3, {0, 0, length / 3.4f})
               .Up(PadHeight + 0.015f);
}

Mesh Chute(const Dress& dress, float length) {
    const Mesh bed = Patch(Rectangle(1.2f, length), 0xa8ecff).Striped(0xdcf9ff, 1, 2).Unlit().Up(PadHeight);
    return bed + Rod({0.62f, 0.03f, -length / 2}, {0.62f, 0.03f, length / 2}, 0.09f, dress.paint, 5)
                     .Striped(dress.warningLight, 2, 2)
                     .Mirror();
}
