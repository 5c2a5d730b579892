/*
 * Builds the huts, towers, boats, carvings and animals of a tropical shore from kit shapes and the
 * shared furniture and plant colours. Larger models reuse smaller ones: ThatchedRoof covers both
 * houses, TikiHead is stacked into the totem, and Rowboat is the hull of the sailboat and the
 * galleon. Parts are placed by fixed numbers that depend on each other, so resizing a wall or deck
 * means moving whatever rests on it.
 */
#include "worlds/islands/IslandProps.h"

#include "worlds/common/Furniture.h"
#include "worlds/common/Nature.h"

using namespace Tropic;

Mesh ThatchedRoof(float radius, float height, int sides) {
    const Mesh tier = Lathe({{0, 0.05f}, {1, 0}, {0.98f, 0.07f}, {0.52f, 0.5f}}, Thatch, sides)
                          .Gradient(Thatch * 1.05f, Thatch * 0.8f);
    // The peak starts lower and wider than the tier ends, 0.66 against 0.52, so it overhangs like
    // a second layer of thatch. Its tip reaches 1.14 times the given height.
    const Mesh peak = Lathe({{0.66f, 0.42f}, {0.08f, 1}, {0.15f, 1.14f}, {0, 1.1f}}, Thatch, sides)
                          .Gradient(Thatch * 1.08f, Thatch * 0.85f);
    return (tier + peak).Mottled(0.03f).Scale(radius, height, radius);
}

Mesh BeachHouse(Dice& dice, Colour paint) {
    const float height = dice(1.7f, 2.2f);
    const Mesh window =
        Window(0.62f, 0.7f, Hue::White, 0x2c6fa8) + Panel(0.2f, 0.7f, paint * 0.62f).At(0.43f, 0, 0.03f).Mirror();
    const Mesh walls = Block({2.6f, height, 2.4f}, paint)
                           .WithoutFacing({0, 1, 0})
                           .Striped(Mix(paint, Hue::White, 0.22f), 0.45f)
                           .Shaded(0.85f);
    const Mesh house = walls + Door(0.62f, 1.25f, Hue::White, Hue::DarkWood).At(-0.62f, 0, 1.2f) +
                       window.At(0.55f, 0.95f, 1.2f) + window.At(0, 0.95f, 1.3f).TurnY(90).Mirror() +
                       ThatchedRoof(2.55f, 1.5f, 4).Up(height - 0.1f);
    // The deck's top is at 0.48 + 0.07 = 0.55, the height to which the house is lifted. Its front
    // edge is at 0.3 + 1.6 = 1.9, where the step below the door begins.
    const Mesh deck = Box({3, 0.14f, 3.2f}, Hue::Wood).At(0, 0.48f, 0.3f) +
                      Block({0.18f, 1, 0.18f}, Hue::DarkWood).At(1.3f, -0.5f, 1.4f).MirrorZ().Mirror().At(0, 0, 0.3f);
    return house.Up(0.55f) + deck + Block({0.9f, 0.28f, 0.4f}, Hue::Wood * 1.1f).At(-0.62f, 0, 2.1f);
}

Mesh RoundHut(Colour paint) {
    const Mesh wall =
        Lathe({{1.35f, -0.4f}, {1.35f, 0.4f}}, paint, 8) + Lathe({{1.35f, 0.4f}, {1.3f, 1.8f}}, Hue::Cream, 8);
    // With eight sides the flat faces lie nearer than the corners, at cos(22.5) of the radius:
    // about 1.23 at this height, and 1.25 at the ground, where the door stands. TurnY(45) brings
    // the window to the next flat face.
    const Mesh window = Window(0.5f, 0.5f, paint, 0x2c6fa8).At(0, 1, 1.23f).TurnY(45).Mirror();
    return wall + Door(0.6f, 1.25f, paint, Hue::DarkWood).At(0, 0, 1.25f) + window +
           ThatchedRoof(1.95f, 1.8f, 8).Up(1.6f);
}

Mesh Lighthouse() {
    // The wall narrows with height, so the window sits further in than the door: its flat face is
    // about 1.15 out at the ground and 0.93 out at 2.5. Balcony, lamp and roof stack at 5, 5.3 and
    // 6.1.
    return Lathe({{1.25f, -0.5f}, {0.75f, 5}}, Hue::White, 10).Striped(Hue::Red, 1) +
           Taper(0.8f, 1.15f, 0.3f, Hue::Slate, 10).Up(5) + Lathe({{0.58f, 5.3f}, {0.58f, 6.1f}}, 0xfff08a, 8).Unlit() +
           Cone(0.95f, 0.8f, Hue::Red, 8).Up(6.1f) + Door(0.5f, 0.95f, Hue::Cream, Hue::Blue).At(0, 0, 1.16f) +
           Window(0.35f, 0.45f, Hue::Cream, Hue::Blue).At(0, 2.5f, 0.94f);
}

Mesh LifeguardTower() {
    const Mesh legs = Rod({0.85f, -0.4f, 0.85f}, {0.6f, 1.6f, 0.6f}, 0.08f, Hue::White, 4).Ring(4);
    const Mesh cabin = Block({1.4f, 1.1f, 1.4f}, Hue::Red).Striped(Hue::White, 0.35f, 0) +
                       Window(1, 0.5f, Hue::White, 0x2c6fa8).At(0, 0.7f, 0.7f).Ring(4);
    // Each level starts where the last ends: the platform's top is at 1.67, and the cabin, 1.1
    // tall, carries the roof at 2.77. The legs end inside the platform.
    return legs + Block({2, 0.12f, 2}, Hue::Wood).Up(1.55f) + cabin.Up(1.67f) +
           Cone(1.45f, 0.6f, Hue::Yellow, 4).Up(2.77f) +
           Torus(0.26f, 0.08f, Hue::Marigold, 8, 4).TurnX(90).At(0, 1.3f, 1) + Pennant(1, Hue::Red).Up(3.3f);
}

Mesh SugarMill() {
    return Lathe({{1.5f, -0.5f}, {0.95f, 3.4f}}, Hue::Cream, 8).Striped(0xf0dcb4, 0.85f).Shaded() +
           Lathe({{1.2f, 3.3f}, {0.9f, 4.1f}, {0, 4.6f}}, Coral, 8) +
           Door(0.65f, 1.2f, Coral, Hue::DarkWood).At(0, 0, 1.32f);
}

Mesh TikiTorch() {
    return Lathe({{0.05f, 0}, {0.05f, 1.25f}}, Bamboo * 0.85f, 4) +
           Lathe({{0.05f, 1.25f}, {0.16f, 1.6f}, {0, 1.6f}}, Hue::DarkWood, 5);
}

Mesh TikiHead(Colour wood, Colour paint) {
    const Mesh mouth = Decal(Rectangle(0.72f, 0.3f, 0.1f), paint) +
                       Panel(0.11f, 0.17f, Hue::White).Row(4, {0.14f, 0, 0}).At(0, 0, 0.012f);
    // Turning the right brow by 12 degrees raises its outer end; mirrored, the pair slants down to
    // the nose in a frown.
    return Block({1, 1, 0.9f}, wood, 0.13f).Shaded(0.82f) + Eyes(0.15f, 0.42f, Hue::Cream).At(0, 0.66f, 0.46f) +
           mouth.At(0, 0.25f, 0.46f) + Box({0.4f, 0.09f, 0.12f}, paint).TurnZ(12).At(0.22f, 0.85f, 0.46f).Mirror() +
           Frustum({0.22f, 0.24f}, {0.08f, 0.08f}, 0.3f, wood * 0.8f).At(0, 0.43f, 0.46f);
}

Mesh TikiTotem() {
    const Mesh wing = Extrude({{0.45f, 0}, {0.68f, 0.2f}, {0.72f, 0.62f}, {0.45f, 0.45f}}, 0.12f, Hue::Yellow).Mirror();
    // Up before TurnZ sets the plumes on an arc, fanned from -48 to 48 degrees. Paints holds five
    // colours, so more plumes would read past its end.
    const Mesh plumes =
        Many(5, [](int i) { return Cone(0.14f, 0.55f, Paints[i], 4).Up(0.25f).TurnZ((i - 2) * 24.0f); });
    return TikiHead(0xa8653a, Hue::Teal).Scale(1.2f, 1.1f, 1.2f) + (TikiHead(0xd08a48, Hue::Red) + wing).Up(1.08f) +
           plumes.Up(1.85f);
}

Mesh StoneHead() {
    // Shaded covers the joined stone only; eyes and hat are added after it and keep their plain
    // colours.
    return (Frustum({1.3f, 1.1f}, {1.05f, 0.85f}, 2.5f, Stone).Up(-0.2f) +
            Box({1.15f, 0.24f, 0.4f}, Stone * 1.08f, 0.05f).At(0, 1.85f, 0.42f) +
            Frustum({0.46f, 0.6f}, {0.18f, 0.2f}, 0.85f, Stone * 1.1f).At(0, 0.95f, 0.5f) +
            Box({0.66f, 0.16f, 0.2f}, Stone * 0.8f).At(0, 0.62f, 0.53f) +
            Box({0.14f, 0.9f, 0.26f}, Stone).At(0.62f, 1.4f, 0).Mirror())
               .Shaded() +
           Eyes(0.11f, 0.6f).At(0, 1.6f, 0.48f) + Cylinder(0.52f, 0.45f, 0xc9604a, 8, 0.06f).Up(2.3f);
}

Mesh Surfboard(Colour paint) {
    const Outline shape = Symmetric({{0.17f, -0.1f}, {0.28f, 0.7f}, {0.2f, 1.35f}, {0, 1.75f}});
    return (Extrude(shape, 0.07f, paint) + Panel(0.1f, 1.5f, Hue::White).At(0, 0.75f, 0.045f)).TurnX(-8);
}

Mesh Parasol(Colour paint) {
    const Mesh canopy =
        Lathe({{1.05f, 1.45f}, {0.6f, 1.8f}, {0, 1.95f}}, paint, 8).PaintFaces([=](const Triangle& face) {
            // atan2 gives -180 to 180, and adding 360 keeps the value positive, so that int always
            // rounds down. The other 22.5 is half a panel, which puts panel centres mid-step: the
            // one facing +z gives 382.5 / 45 = 8.5, so 8 and paint, while its neighbour at 45
            // gives 9.5, so 9 and white.
            const float bearing = glm::degrees(std::atan2(face.Centre().x, face.Centre().z)) + 382.5f;
            return int(bearing / 45) % 2 == 0 ? paint : Hue::White;
        });
    const Mesh lounger = Box({0.55f, 0.08f, 0.9f}, paint).At(0, 0.2f, 0.4f) +
                         Block({0.55f, 0.65f, 0.08f}, Hue::White).TurnX(-35).At(0, 0.2f, -0.05f);
    return (canopy.TwoSided() + Post(0.035f, 1.9f, Hue::White)).TurnZ(8) + lounger.At(0.5f, 0, 0.2f);
}

Mesh Sandcastle() {
    const Colour wet = 0xe8bf74;
    const Mesh tower = Lathe({{0.2f, 0}, {0.16f, 0.5f}, {0.21f, 0.5f}, {0, 0.75f}}, wet, 5);
    // The flag is scaled to a pole 0.44 tall and starts at 1, just inside the middle tower's tip
    // at 1.05.
    return (Block({0.8f, 0.32f, 0.8f}, wet) + tower.At(0.4f, 0, 0.4f).Ring(4) + tower.Scale(1.4f)).Shaded() +
           Pennant(1.1f, Hue::Red).Scale(0.4f).Up(1);
}

Mesh Sailboat(Colour paint) {
    const Mesh sails = Decal({{0.08f, 0.75f}, {1.35f, 0.8f}, {0.08f, 3}}, Hue::White).Striped(paint, 0.75f) +
                       Decal({{-0.08f, 0.7f}, {-0.08f, 2.6f}, {-1.2f, 0.7f}}, Hue::Cream);
    // The sails are drawn across the boat, and TurnY(80) swings them nearly along it, the larger
    // one towards the stern. The second turn moves hull and rig together, and the last step sinks
    // the keel below y 0.
    return (Rowboat(paint, Hue::White).Scale(1.15f) + Post(0.05f, 3.1f, Hue::DarkWood) +
            sails.TwoSided().Unlit().TurnY(80))
        .TurnY(70)
        .Up(-0.12f);
}

Mesh Galleon() {
    const Mesh sail = Sheet({{{-1.1f, 1.4f, 0.1f}, {1.1f, 1.4f, 0.1f}},
                             {{-1.3f, 0.7f, 0.5f}, {1.3f, 0.7f, 0.5f}},
                             {{-1.3f, 0, 0.25f}, {1.3f, 0, 0.25f}}},
                            Hue::Cream);
    const Mesh mast = Post(0.09f, 5.4f, Hue::DarkWood) +
                      (sail.Up(2) + sail.Scale(0.7f).Up(3.7f)).Striped(Hue::Red, 0.45f, 0).TwoSided() +
                      Pennant(1, Hue::Ink).Up(5.2f);
    // The windows are spaced along x first, so TurnY(90) spreads them along the ship's side, at
    // 0.95, the castle's half width.
    const Mesh castle =
        Block({1.9f, 1, 1.5f}, 0x9c5a34) +
        Window(0.4f, 0.4f, Hue::Gold, Hue::Sky).Row(2, {0.65f, 0, 0}).At(0, 0.6f, 0.95f).TurnY(90).Mirror();
    return (Rowboat(0x8a4c2c, Hue::Gold).Scale(2.6f, 3, 2.8f) + mast.At(0, 0, -0.6f) +
            mast.Scale(0.8f).At(0, 0.2f, 1.5f) + castle.At(0, 1.1f, -2.7f) +
            Rod({0, 1.6f, 3.2f}, {0, 2.3f, 4.8f}, 0.07f, Hue::DarkWood, 4))
        .Up(-0.25f);
}

Mesh Buoy() {
    return (Lathe({{0.42f, -0.15f}, {0.42f, 0.15f}, {0.22f, 0.25f}, {0.1f, 1}}, Hue::Red, 6)
                .Striped(Hue::White, 0.35f) +
            Sphere(0.16f, Hue::Yellow, 5).Up(1.1f))
        .TurnZ(8);
}

Mesh Pineapple() {
    const Mesh fruit =
        Ellipsoid({0.3f, 0.4f, 0.3f}, Hue::Gold, 7).Gradient(Hue::Marigold, Hue::Yellow).Mottled(0.12f).Up(0.36f);
    return fruit + Cone(0.08f, 0.45f, Leaves, 3).TurnX(25).Ring(5).Up(0.7f);
}

Mesh Flamingo() {
    // Neck and leg start inside the body, so no joint shows. TurnX(135) points the beak forwards
    // and down.
    const Mesh bird =
        Ellipsoid({0.2f, 0.2f, 0.36f}, Hue::Pink, 6).Up(0.8f) +
        Tube({{0, 0.85f, 0.25f}, {0, 1.05f, 0.38f}, {0, 1.3f, 0.26f}, {0, 1.48f, 0.34f}, {0, 1.45f, 0.5f}},
             {0.07f, 0.05f, 0.09f}, Hue::Pink, 4) +
        Cone(0.06f, 0.22f, Hue::Ink, 3).TurnX(135).At(0, 1.45f, 0.49f) +
        Rod({0, -0.1f, 0}, {0, 0.7f, 0}, 0.025f, Coral, 3);
    return bird.TurnY(60);
}

Mesh Crab() {
    const Mesh claw = Rod({0.3f, 0.25f, 0.1f}, {0.52f, 0.36f, 0.2f}, 0.045f, Hue::Red, 4) +
                      Extrude({{0, -0.14f}, {0.15f, 0}, {0.1f, 0.2f}, {0.01f, 0.03f}, {-0.1f, 0.2f}, {-0.15f, 0}},
                              0.14f, Coral, 0.03f)
                          .At(0.54f, 0.42f, 0.22f);
    const Mesh legs =
        Tube({{0.3f, 0.2f, 0}, {0.52f, 0.2f, 0}, {0.62f, 0, 0}}, {0.045f, 0.025f}, Hue::Red, 3).Row(3, {0, 0, 0.15f});
    const Mesh eye =
        (Sphere(0.095f, Hue::White, 6) + Sphere(0.05f, Hue::Ink, 5).At(0, 0, 0.065f)).Smooth().At(0.13f, 0.52f, 0.16f);
    // Body and eyes are smoothed before joining, so the claws and legs keep their hard edges. Only
    // the +x side is modelled; Mirror adds the other.
    return Ellipsoid({0.42f, 0.21f, 0.32f}, Hue::Red, 10).Gradient(0xffb48a, Hue::Red).Smooth().Up(0.26f) +
           (claw + legs + eye).Mirror();
}

Mesh Cannon() {
    // The last point goes back down to 0.3 from the muzzle at 0.62, which hollows out the bore.
    const Mesh barrel =
        Lathe({{0, -0.6f}, {0.2f, -0.5f}, {0.15f, 0.5f}, {0.2f, 0.52f}, {0.2f, 0.62f}, {0.11f, 0.62f}, {0, 0.3f}},
              Hue::Slate, 8);
    // TurnX(80) tips the muzzle towards +z, 10 degrees above level. The wheels' centres are one
    // radius, 0.24, above the ground.
    return (barrel.TurnX(80).Up(0.4f) + Block({0.4f, 0.28f, 0.8f}, Hue::Red).At(0, 0.08f, -0.1f) +
            Wheel(0.24f, Hue::DarkWood, Hue::Gold).At(0.3f, 0.24f, 0).Mirror())
        .TurnY(75);
}

Mesh CoralFan(Dice& dice, Colour colour) {
    return Many(5,
                [&](int i) {
                    // Each branch draws its own height once and uses it for both bend and tip, so
                    // short branches keep the same curve upwards.
                    const float height = dice(0.6f, 1.2f);
                    return Tube({{0, 0, 0}, {0, height * 0.45f, 0.25f}, {0, height, 0.34f}}, {0.06f, 0.1f}, colour, 4)
                        .TurnY(i * 72.0f);
                })
        .Gradient(colour * 0.5f, Mix(colour, Hue::White, 0.35f))
        .Mottled(0.08f)
        .Unlit();
}
