/*
 * Models everyday made objects by joining, moving and recolouring simple kit shapes, and returns
 * each as a finished Mesh. Panel, Archway and Post are building blocks for later functions, so a
 * change to one reaches crates, doors, windows, chests and garlands, and other models that call
 * them. Nothing is kept between calls; the dice passed to the market stall are the one source of
 * chance. Flat details sit a small step in front of what they decorate, so that the two surfaces
 * do not share a plane.
 */
#include "worlds/common/Furniture.h"

Mesh Panel(float width, float height, Colour colour) {
    return Decal(Rectangle(width, height), colour);
}

Outline Archway(float width, float height) {
    Outline outline{{-width / 2, 0}, {width / 2, 0}};
    // The arc has radius width / 2 and its centre at height - width / 2, so its top lands on
    // height: for 0.7 by 0.7 the sides end at 0.35 and the crown at 0.7. A height below width / 2
    // would push the arc's ends under the base.
    for (const Vec3& point : Arc(width / 2, 0, 180, 4)) outline.emplace_back(point.x, point.y + height - width / 2);
    return outline;
}

Outline Chevron(float width, float height) {
    return Symmetric({{0, height / 2}, {width / 2, -height * 0.05f}, {width / 2, -height / 2}, {0, height * 0.05f}});
}

Mesh Eyes(float radius, float apart, Colour white) {
    const Mesh pupil = Decal(Oval(radius * 0.52f, radius * 0.58f, 6), Hue::Ink).At(-radius * 0.12f, 0, 0.012f);
    return (Decal(Oval(radius, radius * 1.1f, 8), white) + pupil).At(apart / 2, 0, 0).Mirror();
}

Mesh Halo(float radius, Colour colour) {
    return Disc(radius, colour, colour.Alpha(0), 8).TurnX(90).TwoSided().Additive(0.5f);
}

Mesh Flame(float height, Colour colour) {
    const Mesh tongue =
        Lathe({{0.12f, 0}, {0.32f, 0.28f}, {0, 1}}, colour, 5).Gradient(Mix(colour, 0xffffa0, 0.9f), colour);
    // Bending at unit height, before Scale, keeps the lean in proportion: the tip moves sideways
    // by 0.14 of the height, while the foot stays put.
    return tongue.Warp([](Vec3 p) { return p + Vec3(p.y * p.y * 0.14f, 0, 0); }).Scale(height).Unlit();
}

Mesh Barrel(float radius, float height, Colour wood, Colour hoops) {
    const Mesh staves =
        Lathe({{0, 0}, {0.8f, 0}, {0.95f, 0.2f}, {1, 0.3f}, {1, 0.7f}, {0.95f, 0.8f}, {0.8f, 1}, {0, 0.98f}}, wood, 8);
    const Mesh painted = staves.PaintFaces([=](const Triangle& face) {
        // These limits assume a barrel of height 1, so painting must come before Scale. Faces
        // between 0.2 and 0.3 or 0.7 and 0.8 have centres 0.2 to 0.3 from the middle and become
        // hoops; the lids, beyond 0.47, get lighter wood.
        const float fromMiddle = std::abs(face.Centre().y - 0.5f);
        return fromMiddle > 0.2f && fromMiddle < 0.3f ? hoops : fromMiddle > 0.47f ? wood * 1.15f : wood;
    });
    return painted.Shaded(0.85f).Scale(radius, height, radius);
}

Mesh Crate(Vec3 size, Colour wood, Colour frame) {
    const Mesh boards = Panel(0.76f, 0.76f, wood).Shaded(0.82f).At(0, 0, 0.505f);
    const Mesh side =
        boards +
        Decal({{-0.38f, -0.38f}, {-0.24f, -0.38f}, {0.38f, 0.24f}, {0.38f, 0.38f}, {0.24f, 0.38f}, {-0.38f, -0.24f}},
              frame)
            .At(0, 0, 0.515f);
    // All parts are made for a unit cube, whose sides lie at 0.5, and stretched last so that
    // boards and braces follow any size. The top gets boards but no brace, the bottom neither.
    return (Box({1, 1, 1}, frame) + side.Ring(4) + boards.TurnX(-90)).Up(0.5f).Scale(size.x, size.y, size.z);
}

Mesh TreasureChest(Colour wood, Colour metal) {
    const Mesh body = Extrude(Archway(0.7f, 0.7f), 1.1f, wood).TurnY(90).Shaded();
    const Mesh strap = Extrude(Archway(0.75f, 0.73f), 0.13f, metal).TurnY(90);
    return body + strap.At(0.4f, 0, 0).Mirror() + Box({1.13f, 0.06f, 0.73f}, metal * 0.85f).Up(0.36f) +
           Box({0.18f, 0.22f, 0.08f}, metal).At(0, 0.34f, 0.38f);
}

Mesh Wheel(float radius, Colour tyre, Colour hub) {
    const Mesh cap = Lathe({{radius * 0.6f, 0.085f}, {0, 0.11f}}, hub, 8);
    return (Cylinder(radius, 0.16f, tyre, 8).Up(-0.08f) + cap + cap.Scale(1, -1, 1)).TurnZ(90);
}

Mesh Post(float radius, float height, Colour colour) {
    return Lathe({{radius, -0.1f}, {radius, height}, {0, height + radius * 0.4f}}, colour, 5).Shaded(0.8f);
}

Mesh RailFence(float length, Colour colour) {
    return Block({0.14f, 0.8f, 0.14f}, colour).Shaded().Row(3, {length * 0.45f, 0, 0}) +
           Box({length, 0.11f, 0.06f}, colour * 1.08f).Up(0.32f).Repeat(2, {0, 0.3f, 0});
}

Mesh RopeFence(float length, Colour wood) {
    const Mesh rope =
        Tube({{-length / 2, 0.62f, 0}, {-length / 5, 0.42f, 0}, {length / 5, 0.42f, 0}, {length / 2, 0.62f, 0}},
             {0.035f}, Hue::Cream, 3);
    // Only the +x end has a post, so lengths laid end to end share one at each joint, and the
    // first -x end stays bare.
    return (Post(0.12f, 1.2f, wood).Up(-0.4f) + Lathe({{0.14f, 0.54f}, {0.14f, 0.68f}}, Hue::Cream, 5))
               .At(length / 2, 0, 0) +
           rope;
}

Mesh Pennant(float height, Colour colour) {
    return Taper(0.045f, 0.03f, height, Hue::Cream, 3) +
           Decal({{0, 0}, {0.8f, -0.22f}, {0, -0.5f}}, colour).TwoSided().Up(height);
}

Mesh StreetLamp(Colour iron, Colour light) {
    const Mesh pole = Lathe({{0.17f, 0}, {0.13f, 0.35f}, {0.055f, 0.5f}, {0.05f, 2.2f}, {0.16f, 2.3f}}, iron, 4);
    return pole + Lathe({{0.15f, 2.3f}, {0.26f, 2.72f}}, light, 4).Gradient(Hue::White, light).Unlit() +
           Cone(0.36f, 0.3f, iron, 4).Up(2.72f);
}

Mesh Garland(const Mesh& ornament, const std::vector<Colour>& colours, Colour poles) {
    constexpr int Ornaments = 11, MiddleOrnament = Ornaments / 2;
    constexpr float Reach = 3.2f;
    // High enough for the camera of a runner on a roof.
    const auto cordAt = [](float x) { return Vec3(x, 5.25f + 0.05f * x * x, 0); };
    Path cord;
    // Even if drawn straight between these seven points, the cord strays at most about 0.014 from
    // the curve, less than its 0.025 radius, so ornaments placed by cordAt still meet it.
    for (int i = -3; i <= 3; ++i) cord.push_back(cordAt(i * Reach / 3));
    return Post(0.08f, 5.9f, poles).At(Reach, 0, 0).Mirror() + Tube(cord, {0.025f}, poles * 0.6f, 3) +
           Many(Ornaments, [&](int i) {
               // Ornaments run from -2.7 to 2.7, inside the poles at 3.2, and hang by their own
               // origin. The list of colours must not be empty, since its size is the divisor.
               return ornament.Paint(colours[i % colours.size()]).At(cordAt(float(i - MiddleOrnament) * 0.54f));
           });
}

Mesh MarketStall(Dice& dice, Colour awning, Colour wood) {
    const Mesh canvas = Sheet({{{-1.05f, 1.95f, -0.7f}, {1.05f, 1.95f, -0.7f}},
                               {{-1.05f, 2.15f, -0.1f}, {1.05f, 2.15f, -0.1f}},
                               {{-1.05f, 1.7f, 0.85f}, {1.05f, 1.7f, 0.85f}},
                               {{-1.05f, 1.48f, 0.87f}, {1.05f, 1.48f, 0.87f}}},
                              awning);
    const Mesh wares = Many(3, [&](int i) {
        return Dome(0.27f, dice.Pick({Hue::Marigold, Hue::Red, Hue::Lime, Hue::Yellow}), 5)
            .At((i - 1) * 0.58f, 0.72f, 0.3f);
    });
    return Block({1.8f, 0.72f, 0.9f}, wood).Striped(wood * 0.86f, 0.24f).At(0, 0, 0.15f) + wares +
           Block({0.08f, 1.8f, 0.08f}, wood * 0.8f).At(0.92f, 0, 0.55f).Mirror().MirrorZ() +
           canvas.Striped(Hue::White, 0.35f, 0).TwoSided();
}

Mesh Rowboat(Colour hull, Colour stripe) {
    const auto level = [](float width, float y) {
        Path loop;
        for (const Vec2& p : Outline{{0, 1.3f},
                                     {-0.42f, 0.6f},
                                     {-0.5f, -0.3f},
                                     {-0.34f, -1.3f},
                                     {0.34f, -1.3f},
                                     {0.5f, -0.3f},
                                     {0.42f, 0.6f},
                                     {0, 1.3f}}) {
            // Only the bow point at 1.3 passes the test, so the rim rises there from 0.46 to about
            // 0.6.
            loop.emplace_back(p.x * width, y * (p.y > 1 ? 1.3f : 1), p.y * (0.5f + width / 2));
        }
        return loop;
    };
    return Sheet({level(0.55f, 0), level(0.95f, 0.32f)}, hull).Shaded() +
           Sheet({level(0.95f, 0.32f), level(1, 0.46f), level(0.84f, 0.46f)}, stripe) +
           Sheet({level(0.84f, 0.46f), level(0.55f, 0.16f), level(0, 0.16f)}, Hue::Wood).Shaded() +
           Box({0.8f, 0.05f, 0.24f}, 0xe2b678).At(0, 0.38f, -0.15f).Row(2, {0, 0, 0.9f});
}

Mesh Window(float width, float height, Colour frame, Colour glass) {
    const Mesh pane =
        Panel(width * 0.36f, height * 0.38f, glass).Row(2, {width * 0.43f, 0, 0}).Row(2, {0, height * 0.44f, 0});
    return Panel(width, height, frame).At(0, 0, 0.02f) +
           pane.Gradient(Mix(glass, Hue::White, 0.35f), glass).Unlit().At(0, 0, 0.04f);
}

Mesh Door(float width, float height, Colour frame, Colour leaf) {
    return Decal(Archway(width + 0.2f, height + 0.1f), frame).At(0, 0, 0.02f) +
           Decal(Archway(width, height), leaf).Shaded().At(0, 0, 0.04f) +
           Panel(0.09f, 0.09f, Hue::Gold).At(width * 0.3f, height * 0.42f, 0.06f);
}

Mesh GabledWalls(Vec3 size, float rise, Colour colour) {
    const Mesh walls =
        Extrude(Symmetric({{size.x / 2, -0.4f}, {size.x / 2, size.y}, {0, size.y + rise}}), size.z, colour);
    // Drops the floor and the two slopes, which ground and roof hide; the walls are therefore open
    // on top until a GableRoof covers them.
    return walls.Without([](const Triangle& face) { return std::abs(face.Normal().y) > 0.1f; });
}

Mesh GableRoof(float width, float depth, float rise, float thickness, Colour colour) {
    // The eave reaches 0.3 past the wall and drops by 0.3 times the slope, rise / (width / 2),
    // which keeps the pitch straight. With width 3 and rise 1.5 the drop is 0.3.
    const float eave = width / 2 + 0.3f, drop = rise * 0.6f / width;
    return Extrude(Symmetric({{0, rise},
                              {eave, -drop},
                              {eave + thickness * 0.3f, thickness * 0.8f - drop},
                              {0, rise + thickness * 1.2f}}),
                   depth + 0.5f, colour);
}

Mesh MillSails(float radius, Colour wood, Colour cloth) {
    const Mesh sail = Block({0.07f, 1, 0.05f}, wood) +
                      Panel(0.26f, 0.72f, cloth).Striped(cloth * 0.85f, 0.18f).At(0.16f, 0.62f, 0).TwoSided().Unlit();
    return Many(4, [&](int i) { return sail.Scale(radius).TurnZ(i * 90.0f); });
}
