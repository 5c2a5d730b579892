/*
 * Builds the pickups that float over the track, along with the coin, gem and magnet shapes that
 * other props reuse. Most go through Floating, which hangs an item and its halo on one bobbing
 * node and makes the item spin or sway. The runner looks at the -z side, so glyphs and chest locks
 * are placed or turned that way. Coin and CoinRing build their own models, and Letter extends a
 * floating badge.
 */
#include "props/Props.h"

using namespace Hue;

namespace {

constexpr float CoinHeight = 0.42f, FloatHeight = 0.58f;

/// Things that have a right way round only sway; the rest spin.
enum class Idle { Spin, Sway };

/// A soft light that faces the runner, with rays.
Mesh Halo(Colour colour) {
    const Mesh ray = Decal({{0, 0}, {-0.11f, 0.72f}, {0.11f, 0.72f}}, White).Gradient(White, colour.Alpha(0));
    // The rays lie just in front of the disc before the half turn, so they are still in front when
    // the halo faces -z.
    return (Disc(0.62f, colour, colour.Alpha(0), 14).TurnX(90) +
            Many(8, [&](int i) { return ray.TurnZ(45.0f * i).At(0, 0, 0.01f); }))
        .TurnY(180)
        .Blend(0.85f);
}

Model Floating(const Mesh& item, Idle idle, Colour glow) {
    constexpr float Seconds = 2.4f;
    Model model;
    // The bob acts on the parent and so moves item and halo together, while their turns stay
    // separate.
    Node& lift = model.root.Add("Lift", {}, {0, FloatHeight, 0});
    lift.Add("Item", item);
    lift.Add("Halo", Halo(glow), {0, 0, 0.2f});
    // The clip ends where it began: a spin is a full 360 degrees, and 90 degrees carries the
    // halo's eight rays, 45 apart, onto one another.
    model.Autoplay(Seconds)
        .Move("Lift", Swing({0, 0.06f, 0}, 2))
        .Turn("Item", idle == Idle::Spin ? Keyed({{0, {0, 0, 0}}, {1, {0, 360, 0}}}, Ease::Linear) : Swing({0, 28, 5}))
        .Turn("Halo", {{0, {0, 0, 0}}, {1, {0, 0, 90}}}, Ease::Linear);
    return model;
}

/// A rimmed plate that faces the runner.
Mesh Badge(const Outline& outline, Colour face, Colour rim) {
    // The plate reaches 0.05 to either side, so the faces at 0.055 sit just clear of it, and
    // scaling them to 0.82 leaves the rim showing. Unlit applies to the faces alone.
    return Extrude(outline, 0.1f, rim, 0.03f) +
           Decal(outline, face).Gradient(face * 0.85f, face * 1.1f).Scale(0.82f).At(0, 0, 0.055f).MirrorZ().Unlit();
}

Mesh Doubled(float height, Colour colour) {
    // At z -0.07 the glyphs stand in front of a badge's face at -0.055.
    return (Glyph('X', height * 0.68f, colour).At(-0.4f * height, -0.12f * height, 0) +
            Glyph('2', height, colour).At(0.3f * height, 0, 0))
        .At(0, 0, -0.07f)
        .Unlit();
}

Model Coin() {
    Model coin;
    const Mesh shape = CoinShape(0.235f).Up(CoinHeight);
    coin.root.Add("Coin1", shape);
    // Both nodes carry the same shape at the same height, but Coin2 starts inactive.
    coin.root.Add("Coin2", shape).active = false;
    return coin;
}

Model Letter() {
    Model letter = Floating(Badge(Rectangle(0.76f, 0.76f, 0.16f), 0x7a3fd0, Gold), Idle::Sway, Pink);
    // The empty node hangs under Item so that whatever it holds sways with the badge. The lookup
    // relies on the name that Floating gives.
    letter.root.Find("Item").Add("Glyph", {}, {0, 0, -0.07f});
    return letter;
}

Model CoinRing() {
    const Mesh ring =
        Hoop(0.9f, 0.06f, Gold, 18) + Slab(Star(4, 0.16f, 0.06f), 0.14f, Cream).At(0, -0.07f, 0.9f).Ring(6).Unlit();
    Model model;
    // The upright turn is baked into the mesh, which leaves the node free to turn about z. Six
    // stars lie 60 degrees apart, so a 60 degree turn loops unseen.
    model.root.Add("Ring", ring.TurnX(90), {0, 1, 0});
    model.Autoplay(1).Turn("Ring", {{0, {0, 0, 0}}, {1, {0, 0, 60}}}, Ease::Linear);
    return model;
}

Mesh WingedShoe() {
    const Mesh upper =
        Extrude({{-0.24f, -0.12f}, {0.3f, -0.12f}, {0.29f, -0.02f}, {0.04f, 0.08f}, {0, 0.24f}, {-0.22f, 0.24f}}, 0.22f,
                Green, 0.035f)
            .Shaded(0.85f);
    const Mesh wing =
        Extrude(
            {{0, 0}, {-0.2f, 0.02f}, {-0.13f, 0.08f}, {-0.3f, 0.15f}, {-0.17f, 0.18f}, {-0.32f, 0.34f}, {0.02f, 0.18f}},
            0.03f, White)
            .Unlit()
            .TurnY(15);
    // The step follows the slope of the upper, which drops 0.1 over 0.25: -0.026 / 0.065 is the
    // same -0.4.
    const Mesh laces = Box({0.03f, 0.03f, 0.16f}, Yellow).Repeat(3, {0.065f, -0.026f, 0}).At(0.07f, 0.075f, 0);
    return (upper + Box({0.59f, 0.08f, 0.25f}, White, 0.03f).At(0.03f, -0.15f, 0) + laces +
            wing.At(-0.08f, 0.03f, 0.13f).MirrorZ())
        .TurnZ(14)
        .Scale(1.1f);
}

Mesh Shield() {
    const Outline outline = Symmetric({{0, -0.4f}, {0.24f, -0.22f}, {0.33f, 0.04f}, {0.33f, 0.28f}, {0, 0.38f}});
    // The stripe is 0.17 thick against the plate's 0.1, so it stands out on both faces.
    return Badge(outline, Blue, White) + Extrude(Rectangle(0.15f, 0.46f, 0.07f), 0.17f, Marigold, 0.02f).TurnZ(-35);
}

Mesh Card() {
    return Badge(Rectangle(0.58f, 0.78f, 0.08f), Teal, Cream) +
           ChestShape().Scale(0.1f, 0.12f, 0.06f).TurnY(180).At(0, -0.15f, -0.02f);
}

Mesh BeachBall() {
    constexpr std::array Panels{Red, White, Blue, White, Yellow, White};
    const Mesh ball = Ball(0.3f, White, 12).PaintFaces([&](const Triangle& triangle) {
        const Vec3 centre = triangle.Centre();
        // Adding 375 keeps the angle positive for the unsigned index. Angle 0 gives 6.25, so panel
        // 0; -180 gives 3.25 and 180 gives 9.25, which both come to panel 3, so the colours agree
        // where the range wraps.
        return Panels[size_t((glm::degrees(std::atan2(centre.x, centre.z)) + 375) / 60) % Panels.size()];
    });
    return ball.TurnZ(28);
}

Mesh Clover() {
    const Outline heart = Symmetric({{0, 0}, {0.15f, 0.18f}, {0.16f, 0.27f}, {0.08f, 0.33f}, {0, 0.28f}});
    const Mesh leaf = Extrude(heart, 0.07f, Green, 0.02f).Gradient(0x237a35, Lime);
    // Starting at 45 degrees sets the leaves on the diagonals and leaves room for the stem below.
    return Many(4, [&](int i) { return leaf.TurnZ(45 + 90.0f * i); }) +
           Strand({{0, 0, 0}, {0.01f, -0.25f, 0}, {0.09f, -0.42f, 0}}, {0.025f}, Green);
}

Mesh PizzaSlice() {
    const Mesh salami = Extrude(Oval(0.058f, 0.058f, 8), 0.085f, 0xd3322c);
    return Extrude({{0, -0.38f}, {0.27f, 0.24f}, {-0.27f, 0.24f}}, 0.06f, 0xffd24d) +
           Strand({{-0.3f, 0.23f, 0}, {0, 0.29f, 0}, {0.3f, 0.23f, 0}}, {0.06f}, 0xdb9a4e) + salami.At(0.1f, 0.11f, 0) +
           salami.At(-0.08f, 0.08f, 0) + salami.At(0.01f, -0.1f, 0);
}

Mesh Present() {
    const Mesh bow =
        Hoop(0.08f, 0.035f, Yellow, 7).Turn({90, 0, 0}).Scale(1.2f, 0.9f, 1.4f).At(0.1f, 0.29f, 0).Mirror();
    // The ribbon is slightly larger than the lid, 0.485 against 0.47, so that it shows on the
    // sides.
    return (Box({0.42f, 0.36f, 0.42f}, Pink).Shaded().Up(-0.04f) + Box({0.47f, 0.1f, 0.47f}, Pink).Up(0.16f) +
            Box({0.1f, 0.45f, 0.485f}, Yellow).Ring(4) + bow)
        .TurnZ(10);
}

}  // namespace

Mesh CoinShape(float radius) {
    // Unlit, with the shine painted on, so that coins gleam alike in every world and in the dark.
    const Mesh rim =
        Lathe({{0.74f, -0.17f}, {1, 0}, {0.74f, 0.17f}}, White, 10).TurnX(90).PaintCorners([](const Vertex& corner) {
            // Squaring z tests both sides at once: the outer edge at z 0 is dark, while the rings
            // at 0.17 give 0.029 and take the shine, which brightens with y. The limits suit a
            // coin of radius 1, so painting comes before scaling.
            return corner.position.z * corner.position.z < 0.01f
                       ? Colour(0xc96a00)
                       : Mix(0xffd21f, 0xfff566, 0.5f + 0.6f * corner.position.y);
        });
    const Mesh face = Decal(Oval(0.745f, 0.745f, 10), White).TurnZ(18).Gradient(0xffd60a, 0xffab00).At(0, 0, 0.17f) +
                      Decal(Star(4, 0.58f, 0.24f), 0xfffbd0).At(0, 0, 0.2f);
    return (rim + face.MirrorZ()).Scale(radius).Unlit();
}

Mesh GemShape(float radius, Colour colour) {
    return Lathe({{0, -1}, {1, 0.25f}, {0.6f, 0.7f}, {0, 0.7f}}, colour, 6)
        .Scale(radius)
        .Gradient(colour * 0.8f, Mix(colour, White, 0.5f))
        .Mottled(0.14f);
}

Mesh MagnetShape(float size) {
    Path bend = Arc(0.32f, 180, 360, 6);
    // The legs must go on the two ends of the arc, in this order, for the tube to run as one
    // unbroken bend.
    bend.insert(bend.begin(), {-0.32f, 0.28f, 0});
    bend.emplace_back(0.32f, 0.28f, 0);
    return (Tube(bend, {0.18f}, 0xff3b36, 4) + Box({0.26f, 0.22f, 0.26f}, 0xf0f5ff).At(0.32f, 0.38f, 0).Mirror())
        .Scale(size);
}

void AddPickups(Catalogue& catalogue) {
    const auto add = [&](const char* name, Idle idle, Colour glow, Mesh (*shape)()) {
        // The inner lambda copies its values because it is called after add has returned.
        catalogue.push_back({std::string("Pickups/") + name, [=] { return Floating(shape(), idle, glow); }});
    };
    catalogue.push_back({"Pickups/Coin", Coin});
    catalogue.push_back({"Pickups/Letter", Letter});
    catalogue.push_back({"Pickups/CoinRing", CoinRing});

    add("Magnet", Idle::Sway, Sky, [] { return MagnetShape(0.72f).TurnZ(-20); });
    add("CoinMultiplier", Idle::Sway, Yellow,
        [] { return Badge(Oval(0.38f, 0.38f, 14), 0xf58a0c, Yellow) + Doubled(0.33f, White); });
    add("ScoreMultiplier", Idle::Sway, Pink,
        [] { return Badge(Star(5, 0.52f, 0.32f), 0x8c3fe8, White) + Doubled(0.3f, Yellow); });
    add("DoubleJump", Idle::Sway, Lime, WingedShoe);
    add("Helmet", Idle::Sway, Sky, Shield);
    add("Random", Idle::Sway, Yellow,
        [] { return Badge(Oval(0.44f, 0.44f, 6), Teal, White) + Glyph('?', 0.46f, White).At(0, 0, -0.07f).Unlit(); });
    add("Gem", Idle::Spin, Pink, [] { return GemShape(0.32f, 0xff4fc3); });
    add("EventToken", Idle::Spin, Marigold, [] {
        // The bloom sits just above the token's half thickness of 0.04 and is mirrored, as the
        // token shows both sides when it spins.
        return Extrude(Oval(0.34f, 0.34f, 12), 0.08f, Teal, 0.02f) + MarigoldBloom(0.27f).At(0, 0, 0.042f).MirrorZ();
    });
    add("ChestCard", Idle::Sway, Teal, Card);
    add("Shopping1", Idle::Spin, Cream, BeachBall);
    add("Shopping2", Idle::Sway, Cream, Clover);
    add("Shopping3", Idle::Sway, Cream, PizzaSlice);
    add("Shopping4", Idle::Spin, Cream, Present);
    // The chest stands on y 0 and is about 2.55 * 0.17 = 0.43 high, so lowering it by 0.22 centres
    // it.
    add("Shopping5", Idle::Sway, Cream, [] { return ChestShape().Scale(0.17f).TurnY(180).Up(-0.22f); });
}
