/*
 * Makes the meshes for obstacles that fill a lane to about TallHeight, and for the tunnel's
 * barricade. Most are stacked from the road upwards with their front towards +z, then turned by
 * 180 degrees to face the runner, so offsets inside a function are read before that turn. Fitted
 * does the same for shapes of unknown size, and Obstacles.cpp uses it to match a world's own
 * shapes to their colliders.
 */
#include "obstacles/Looks.h"
#include "worlds/aztec/AztecProps.h"
#include "worlds/common/Furniture.h"
#include "worlds/common/Nature.h"

namespace {

/// A round sign with a bar across it, facing +z.
Mesh NoEntry(const Dress& dress, float radius) {
    // Drawn with radius 1 and scaled last, so the small gaps that keep the layers apart shrink
    // with the sign: at a radius of 0.4, the 0.03 between disc and bar becomes 0.012.
    return (Extrude(Oval(1, 1), 0.15f, dress.warningLight) + Decal(Oval(0.84f, 0.84f), dress.warning).At(0, 0, 0.1f) +
            Panel(1.2f, 0.32f, dress.warningLight).At(0, 0, 0.13f))
        .Scale(radius);
}

}  // namespace

Mesh Fitted(const Mesh& mesh, Vec3 size) {
    const Extent bounds = mesh.Bounds();
    // Height is measured from y 0, not from the lowest point, so whatever reaches below the road
    // stays below it: a mesh from -0.1 to 1.8 fitted to 2.7 grows by 1.5 and ends at -0.15. A mesh
    // with no width, depth or height above the road would divide by zero.
    const Vec3 factor = size / Vec3(bounds.Size().x, bounds.high.y, bounds.Size().z);
    // Centring comes before scaling, so the result stays centred whatever the factors are.
    return mesh.At(-bounds.Centre().x, 0, -bounds.Centre().z).Scale(factor.x, factor.y, factor.z).TurnY(180);
}

Mesh BarrelStack(const Dress& dress) {
    return Barrel(0.74f, 1.4f, dress.wood, dress.metal) +
           Barrel(0.66f, 1.25f, dress.paint, dress.warningLight).TurnY(20).Up(1.38f) +
           dress.garnish().TurnY(180).Up(2.6f);
}

Mesh CrateStack(const Dress& dress) {
    // The heights add up to TallHeight: 1.1 + 0.9 + 0.7 = 2.7.
    return Crate({1.36f, 1.1f, 1.36f}, dress.wood, dress.darkWood) +
           Crate({1.15f, 0.9f, 1.15f}, dress.otherPaint, dress.otherPaint * 0.68f).TurnY(10).Up(1.1f) +
           Crate({0.95f, 0.7f, 0.95f}, dress.wood * 1.12f, dress.darkWood).TurnY(-12).Up(2);
}

Mesh Cairn(const Dress& dress) {
    const Mesh stones = Many(3, [&](int i) {
        // Radii shrink from 0.8 to 0.58 going up. Centres are 0.85 apart but a stone is 1.16 high,
        // so neighbours sink into each other and no gap shows.
        const float radius = 0.8f - i * 0.11f;
        return Ellipsoid({radius, 0.58f, radius}, dress.stone * (0.92f + i * 0.08f), 7)
            .Jitter(0.06f, uint32_t(i))
            .Topped(dress.cover, 0.8f)
            .Shaded()
            .Up(0.45f + i * 0.85f);
    });
    return stones + dress.garnish().TurnY(180).At(0.4f, 0, -0.6f);
}

Mesh Lorry(const Dress& dress) {
    const Mesh cab = Block({1.3f, 0.75f, 1.5f}, dress.paint, 0.14f).At(0, 0.3f, 1.2f) +
                     Block({1.26f, 1, 0.95f}, dress.paint, 0.12f).At(0, 0.9f, 0.95f) +
                     Decal(Rectangle(1, 0.55f, 0.08f), {}).Gradient(0x7fd4f5, 0xd9f6ff).Unlit().At(0, 1.45f, 1.435f) +
                     Panel(0.55f, 0.5f, 0x8fdcf7).TurnY(90).At(0.64f, 1.45f, 0.95f).Mirror() +
                     Panel(0.46f, 0.36f, Hue::Slate).Striped(Hue::Steel, 0.06f).At(0, 0.68f, 1.96f) +
                     Decal(Oval(0.13f, 0.13f, 8), 0xfff6b0).Unlit().At(0.4f, 0.74f, 1.96f).Mirror() +
                     Box({1.4f, 0.18f, 0.2f}, Hue::Steel, 0.05f).At(0, 0.32f, 1.92f);
    // Reaches from y 0.45 to 2.7 and back to about z -2, so that cab and load together fill the 4
    // long collider.
    const Mesh load = Block({1.4f, 2.25f, 2.45f}, dress.warningLight, 0.1f)
                          .At(0, 0.45f, -0.78f)
                          .Striped(dress.otherPaint, 0.7f)
                          .Shaded(0.85f);
    return (cab + load + dress.garnish().Scale(1.3f).At(0, 1.9f, 0.95f) +
            Wheel(0.34f, Hue::Ink, Hue::Steel).At(0.62f, 0.34f, 1.2f).Mirror().MirrorZ())
        .TurnY(180);
}

Mesh Kiosk(const Dress& dress) {
    const Mesh walls =
        GabledWalls({1.2f, 2, 3.6f}, 0.5f, dress.otherPaint).Striped(dress.otherPaint * 0.86f, 0.4f).Shaded(0.85f);
    // The pair is laid out along x and pushed out by half the walls' width before the turn, which
    // swings the row along z and onto the side wall. Turning first would leave it on the front.
    const Mesh windows =
        Window(0.7f, 0.7f, dress.warningLight, 0xffe08a).Row(2, {1.6f, 0, 0}).At(0, 1.25f, 0.6f).TurnY(90).Mirror();
    const Mesh roof = GableRoof(0.85f, 3.5f, 0.42f, 0.14f, dress.warning).Striped(dress.warningLight, 0.5f, 2).Up(2.1f);
    return (walls + windows + roof + Door(0.7f, 1.4f, dress.warningLight, dress.darkWood).At(0, 0, 1.8f) +
            NoEntry(dress, 0.24f).At(0, 1.9f, 1.83f))
        .TurnY(180);
}

Mesh BatteringRam(const Dress& dress) {
    const Mesh shed = GabledWalls({1.2f, 1.4f, 2.9f}, 0.5f, dress.wood).Striped(dress.wood * 0.85f, 0.35f).Shaded() +
                      GableRoof(0.85f, 2.6f, 0.42f, 0.14f, dress.paint).Striped(Hue::Gold, 0.5f, 2).Up(1.5f);
    return (shed.At(0, 0.6f, -0.45f) + SerpentHead().Scale(0.9f, 1, 0.9f).At(0, 0.45f, 1.3f) +
            SunDisc(0.4f).At(0, 2.2f, 1.15f) +
            Wheel(0.45f, dress.darkWood, Hue::Gold).At(0.64f, 0.45f, -0.4f).Mirror().Row(2, {0, 0, 2}))
        .TurnY(180);
}

Mesh Shrine(const Dress& dress) {
    const Mesh front = Decal(Symmetric({{0.34f, 0}, {0.24f, 1.1f}}), dress.darkWood * 0.6f).At(0, 0, 1.91f) +
                       GoldMask().Scale(0.6f).At(0, 1.5f, 1.9f);
    // Set on walls 2.1 high, its 0.6 brings the shrine to TallHeight.
    const Mesh cornice = Block({OneLane, 0.6f, 4}, dress.stone * 1.08f).Topped(dress.cover) +
                         Frieze(OneLane, 0.42f, dress.paint, Hue::Cream).At(0, 0.3f, 2) +
                         Frieze(4, 0.42f, dress.paint, Hue::Cream).At(0, 0.3f, OneLane / 2).TurnY(90).Mirror();
    return (Block({1.25f, 2.1f, 3.8f}, dress.stone).Striped(dress.stone * 0.88f, 0.42f).Shaded() + front +
            cornice.Up(2.1f))
        .TurnY(180);
}

Mesh Palisade(const Dress& dress, float width) {
    // Rounds down, then widens the step to fill the width exactly: 2.9 gives 8 stakes, 0.3625
    // apart. A width under 0.36 would give none and divide by zero.
    const int count = int(width / 0.36f);
    const float step = width / count;
    const Mesh stakes = Many(count, [&](int i) {
        const float height = i % 2 == 0 ? 2.35f : 2.2f;
        // A radius of 0.58 steps is more than half the spacing, so neighbouring stakes overlap and
        // leave no gaps.
        return Lathe({{step * 0.58f, 0}, {step * 0.58f, height}, {0, height + 0.35f}},
                     dress.wood * (i % 3 == 0 ? 0.9f : 1.02f), 6)
            .At((i + 0.5f) * step - width / 2, 0, 0);
    });
    const Mesh bars = Box({width, 0.2f, 0.1f}, dress.warning)
                          .Striped(dress.warningLight, 0.36f, 0)
                          .At(0, 0.55f, 0.24f)
                          .Repeat(2, {0, 1.3f, 0});
    return (stakes.Shaded() + bars + NoEntry(dress, 0.42f).At(0, 1.2f, 0.26f)).TurnY(180);
}

Mesh StoneWall(const Dress& dress, float width, float depth) {
    constexpr int Courses = 4;
    constexpr float Course = 0.62f;
    Dice dice("Wall");
    const Mesh blocks = Many(Courses, [&](int course) {
        // Odd courses get one block more, so that the joints do not line up: a width of 2.9 gives
        // 2, 3, 2, 3 and one lane gives 1, 2, 1, 2.
        const int count = int(std::round(width / 1.3f)) + course % 2;
        return Many(count, [&](int i) {
            return Block({width / count, Course, depth}, dress.stone * dice(0.88f, 1.1f), 0.06f)
                .At((i + 0.5f) * width / count - width / 2, course * Course, 0);
        });
    });
    return (blocks.Shaded(0.8f) +
            Block({width, TallHeight - Courses * Course, depth}, dress.cover, 0.08f).Up(Courses * Course) +
            NoEntry(dress, 0.4f).At(0, 1.4f, depth / 2 + 0.02f))
        .TurnY(180);
}

Mesh NarrowGate(const Dress& dress) {
    // The quarter turn points the arrow towards -x, which is inwards for the pier on the +x side;
    // mirroring makes the other pier point inwards too.
    const Mesh arrow =
        Panel(0.9f, 0.7f, dress.otherPaint) + Decal(Chevron(0.55f, 0.5f), Hue::White).TurnZ(90).At(0, 0, 0.02f);
    const Mesh pier = Block({OneLane, 0.4f, OneLane}, dress.stone * 0.85f, 0.07f) +
                      Block({1.2f, 2.1f, 1.2f}, dress.stone, 0.06f).Striped(dress.stone * 0.9f, 0.5f).Up(0.3f) +
                      Block({OneLane, 0.3f, OneLane}, dress.cover, 0.08f).Up(2.4f) + arrow.At(0, 1.4f, 0.62f);
    return pier.At(LaneGap, 0, 0).Mirror().TurnY(180);
}

Mesh TunnelBarricade(const Dress& dress) {
    Dice dice("Barricade");
    // Boards tilt by -1, 0 and 1 degrees in turn. Over their length that closes the 0.04 gaps in
    // places, so odd ones stand 0.06 forward to keep the faces apart.
    const Mesh boards = Many(9, [&](int i) {
        return Box({8.6f, 0.56f, 0.2f}, dress.wood * dice(0.8f, 1.1f))
            .TurnZ(i % 3 - 1.0f)
            .At(0, 0.3f + i * 0.6f, i % 2 * 0.06f);
    });
    const Mesh brace =
        Box({7.5f, 0.45f, 0.15f}, dress.warning).Striped(dress.warningLight, 0.6f, 0).TurnZ(30).At(0, 2.3f, 0.22f);
    const Mesh target =
        Extrude(Star(10, 1.25f, 0.85f), 0.12f, Hue::Yellow).Unlit() +
        Decal({{0.3f, 0.75f}, {-0.42f, -0.1f}, {-0.04f, -0.1f}, {-0.3f, -0.75f}, {0.42f, 0.16f}, {0.04f, 0.16f}},
              Hue::Red)
            .At(0, 0, 0.08f);
    // The second brace is a flipped copy set 0.05 forward instead of a Mirror, so the two cross
    // without sharing a plane.
    const Mesh wall = boards + brace + brace.Scale(-1, 1, 1).At(0, 0, 0.05f) + target.At(0, 2.3f, 0.42f) +
                      Barrel(0.45f, 1, dress.paint, dress.metal).At(2.2f, 0, 0.6f).Mirror();
    const Mesh runUp = Patch(Chevron(3.6f, 1.5f), Hue::Yellow).Unlit().Up(0.025f).Repeat(7, {0, 0, 4});
    // The wall stands at z 15 and the first chevron begins at -15, in line with the two trigger
    // curtains in Obstacles.cpp. Seven chevrons, 4 apart, then lead up to z 10.5.
    return wall.TurnY(180).At(0, 0, BoostRunUp / 2) + runUp.At(0, 0, -BoostRunUp / 2 + 0.75f);
}
