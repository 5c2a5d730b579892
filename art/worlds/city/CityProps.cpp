/*
 * Builds the buildings, graves, creatures and pumpkins of the night world by joining simple shapes
 * and returning the finished mesh. A chained call acts on what has been joined so far, so the
 * order of turning, moving, mirroring and colouring decides the result. Larger props reuse smaller
 * ones: the manor wraps a crooked house, and the scarecrow wears a pumpkin head. Functions that
 * take a Dice vary from call to call, while the others depend on their arguments alone. Several
 * props are modelled at unit size and scaled last, so their inner numbers are proportions.
 */
#include "worlds/city/CityProps.h"

#include "worlds/common/Furniture.h"
#include "worlds/common/Nature.h"

using namespace Night;

namespace {

constexpr Colour Slates = 0x45407a;

/// Makes a building lean and bulge towards its top.
Mesh Crooked(const Mesh& mesh, float lean) {
    // Widens x by 4% per unit of height and shifts it by the lean. With a lean of 0.05, a point at
    // x 1, y 4 moves to 1.16 + 0.2 = 1.36. Points at y 0 stay put, so the building keeps its
    // footprint.
    return mesh.Warp([=](Vec3 p) { return Vec3(p.x * (1 + p.y * 0.04f) + p.y * lean, p.y, p.z); });
}

Mesh Spire(float radius, float height, Colour colour, int sides) {
    // The profile has unit radius and height, and the warp stretches it. The cubed height bends
    // the tip: halfway up the shift is 0.06, at the top 0.5, whatever the spire's size. The first
    // two points close the underside.
    return Lathe({{0, 0}, {1, 0}, {0.5f, 0.25f}, {0.2f, 0.65f}, {0, 1}}, colour, sides).Shaded(0.8f).Warp([=](Vec3 p) {
        return Vec3(p.x * radius + p.y * p.y * p.y * 0.5f, p.y * height, p.z * radius);
    });
}

}  // namespace

// Walls, trim and windows are joined upright and go through Crooked together at the end, so that
// openings stay attached to the leaning walls.
Mesh CrookedHouse(Dice& dice, Colour plaster) {
    const float height = dice(2.7f, 3.5f), rise = dice(1.5f, 2.1f);
    // Candlelight is listed twice among four choices, so about half the windows get it. The lambda
    // rolls again at each call.
    const auto window = [&] { return Window(0.55f, 0.75f, Iron, dice.Pick({Candlelight, Candlelight, Rind, Slime})); };
    Mesh house = GabledWalls({2.3f, height, 2.5f}, rise, plaster).Shaded(0.75f) +
                 Box({2.42f, 0.14f, 2.62f}, Iron).WithoutFacing({0, 1, 0}).Up(1.55f) +
                 Block({0.14f, height, 0.14f}, Iron).At(1.13f, 0, 1.23f).Mirror() +
                 Door(0.6f, 1.2f, Iron, 0x9c4a2c).At(-0.5f, 0, 1.25f);
    house += GableRoof(2.3f, 2.4f, rise, 0.16f, dice.Pick({Slates, Colour(0x6a3568), Colour(0x2f5568)}))
                 .Shaded(0.8f)
                 .Up(height) +
             Block({0.4f, 1.5f, 0.4f}, 0x7a4a5a).At(0.7f, height + 0.5f, -0.4f);
    // Three windows fill a grid of four; the lower left place belongs to the door at x -0.5.
    for (const Vec2& place : {Vec2(0.5f, 0.85f), Vec2(-0.5f, 2.2f), Vec2(0.5f, 2.2f)})
        house += window().At(place.x, place.y, 1.25f);
    // A window is set at 1.15, half the wall's width of 2.3, then swung round to the side.
    // Mirroring copies it after the roll, so both sides show the same light.
    for (float y : {0.85f, 2.2f}) house += window().At(0, y, 1.15f).TurnY(90).Mirror();
    house += Decal(Oval(0.24f, 0.24f, 8), Candlelight).Unlit().At(0, height + 0.45f, 1.27f);
    return Crooked(house, dice.Spread(0.08f));
}

Mesh ClockTower() {
    // Dial, face and hands are stepped forward by 0.02 so that they do not share a plane. A hand
    // is raised before it is turned, which makes it pivot near the dial's centre.
    const Mesh clock =
        Decal(Oval(0.78f, 0.78f), Iron) + Decal(Oval(0.66f, 0.66f), 0xfff0b0).Unlit().At(0, 0, 0.02f) +
        (Panel(0.08f, 0.55f, Iron).Up(0.25f) + Panel(0.1f, 0.4f, Iron).Up(0.18f).TurnZ(50)).At(0, 0, 0.04f);
    return Crooked(Block({1.7f, 3.4f, 1.7f}, Tombstone * 0.8f).Striped(Tombstone * 0.7f, 0.57f).Shaded() +
                       Block({2, 1.8f, 2}, Plasters[0]).Up(3.3f) + clock.At(0, 4.2f, 1.02f).Ring(4) +
                       Spire(1.8f, 2.8f, Slates, 4).Up(5.1f) + Door(0.7f, 1.3f, Iron, 0x9c4a2c).At(0, 0, 0.85f) +
                       Window(0.4f, 0.7f, Iron, Slime).At(0, 2.4f, 0.85f).Ring(4),
                   0.03f);
}

Mesh HauntedManor(Dice& dice) {
    const Mesh turret = Lathe({{0.85f, -0.4f}, {0.95f, 3.8f}}, Plasters[1], 8).Shaded() +
                        Spire(1.35f, 2.4f, Slates, 8).Up(3.8f) +
                        Window(0.45f, 0.7f, Iron, Candlelight).At(0, 1.3f, 0.87f).Repeat(2, {0, 1.5f, 0.02f});
    // The negative x scale flips the second, smaller turret. Spires bend towards +x, so both tips
    // curl away from the house.
    return CrookedHouse(dice, Plasters[0]).Scale(1.25f, 1.15f, 1.1f) + turret.At(2.3f, 0, 0) +
           turret.Scale(-0.9f, 0.8f, 0.9f).At(-2.2f, 0, 0.2f);
}

// The plinth is 0.55 high and sunk by 0.3, which puts its top at 0.25, where the columns and
// doorway start. The lit doorway lies at 1.02, just before the wall at 1, with the bars in front
// of it at 1.04.
Mesh Mausoleum() {
    const Mesh column = Lathe({{0.2f, 0.25f}, {0.16f, 2.1f}}, Tombstone * 1.1f, 6).At(0.9f, 0, 1.25f).Mirror();
    return Block({2.7f, 0.55f, 3.1f}, Tombstone * 0.7f).At(0, -0.3f, 0.1f) +
           Block({2.1f, 2.1f, 2}, Tombstone * 0.85f).Striped(Tombstone * 0.76f, 0.5f).Shaded() + column +
           Extrude({{-1.4f, 0}, {1.4f, 0}, {1.4f, 0.2f}, {0, 1}, {-1.4f, 0.2f}}, 2.8f, Tombstone)
               .Topped(Slates)
               .At(0, 2.1f, 0.2f) +
           Skull(0.22f).At(0, 2.25f, 1.6f) +
           Decal(Archway(0.9f, 1.5f), {}).Gradient(Slime, 0x1f7a5a).Unlit().At(0, 0.25f, 1.02f) +
           Panel(0.05f, 1.35f, Iron).Row(3, {0.24f, 0, 0}).At(0, 0.92f, 1.04f);
}

Mesh WitchHut() {
    // The six-sided wall flares by 0.2 over 1.7, so door and windows lean out by 6 degrees to
    // follow it. A flat side lies nearer than the radius: 1.15 gives about 1.0, hence the door at
    // 1.01. Turning a window by 60 degrees moves it to the next side.
    const Mesh cabin = Lathe({{0, 0}, {1.15f, 0}, {1.35f, 1.7f}}, 0x8a6a62, 6).Striped(0x765852, 0.42f) +
                       Door(0.55f, 1.1f, Iron, Rind * 0.7f).TurnX(6).At(0, 0, 1.01f) +
                       Window(0.5f, 0.55f, Iron, Slime).TurnX(6).At(0, 0.9f, 1.1f).TurnY(60).Mirror() +
                       Spire(2.1f, 2.8f, 0x6a3fa0, 8).Up(1.65f) + Lathe({{1.2f, 2.25f}, {0.95f, 2.6f}}, Rind, 8);
    // The legs reach y 1, slightly into the cabin raised to 0.9, and their feet go down to -0.4 to
    // meet uneven ground.
    return Crooked(cabin.Up(0.9f) + Rod({0.9f, -0.4f, 0.9f}, {0.6f, 1, 0.6f}, 0.11f, Deadwood, 4).Ring(4), 0.05f);
}

// Has no sails of its own; the caller adds them as a spinning part. The window leans back by 7
// degrees because this wall narrows upwards.
Mesh OldMill() {
    return Lathe({{1.5f, -0.5f}, {0.95f, 3.4f}}, 0x76689a, 6).Striped(0x675a8a, 0.6f).Shaded() +
           Spire(1.4f, 2, Slates, 6).Up(3.4f) + Window(0.5f, 0.7f, Iron, Candlelight).TurnX(-7).At(0, 1.5f, 1.07f);
}

Mesh Gravestone(Dice& dice) {
    const Colour stone = Tombstone * dice(0.85f, 1.15f);
    const Mesh slab = Extrude(Archway(0.7f, 1), 0.18f, stone).Shaded() +
                      Panel(0.4f, 0.05f, stone * 0.5f).At(0, 0.4f, 0.1f).Repeat(3, {0, 0.13f, 0});
    const Mesh cross = (Block({0.2f, 1.25f, 0.16f}, stone) + Box({0.7f, 0.2f, 0.17f}, stone).Up(0.85f) +
                        Block({0.5f, 0.25f, 0.36f}, stone))
                           .Shaded();
    // The stone tilts about its foot and then sinks by 0.08, which hides the edge that the tilt
    // lifts. The mound is added after that and stays level.
    return (dice.Chance(0.65f) ? slab : cross).Turn({dice.Spread(8), 0, dice.Spread(11)}).Up(-0.08f) +
           Frustum({0.7f, 1.1f}, {0.4f, 0.8f}, 0.16f, 0x54445a).At(0, -0.03f, 0.7f);
}

Mesh Obelisk() {
    // The star leans back by 5 degrees to lie along the shaft. At 1.7 up the radius is 0.465 and a
    // flat side is about 0.33 out, so 0.345 clears the stone.
    return (Block({1.2f, 0.3f, 1.2f}, Tombstone * 0.85f) + Block({0.95f, 0.7f, 0.95f}, Tombstone).Up(0.3f) +
            Lathe({{0.55f, 1}, {0.38f, 2.4f}, {0, 2.8f}}, Tombstone * 1.15f, 4))
               .Shaded() +
           Skull(0.22f).At(0, 0.42f, 0.45f) + Decal(Star(4, 0.26f, 0.09f), Slime).Unlit().TurnX(-5).At(0, 1.7f, 0.345f);
}

Mesh Coffin() {
    const Outline shape = Symmetric({{0.24f, 0}, {0.44f, 1.25f}, {0.26f, 1.8f}});
    return Extrude(shape, 0.45f, 0xc0566a, 0.05f).Shaded() +
           (Panel(0.09f, 0.7f, Hue::Gold) + Panel(0.4f, 0.09f, Hue::Gold).Up(0.12f)).At(0, 1.1f, 0.24f);
}

// Seven bars spaced by an eighth of the length leave an equal gap at both ends. The single post at
// +x lets panels be chained without doubled posts; a run's other end has none. The bars are flat,
// so they need both sides drawn.
Mesh IronFence(float length) {
    const Mesh bar = Decal({{-0.03f, 0}, {0.03f, 0}, {0.03f, 0.95f}, {0, 1.15f}, {-0.03f, 0.95f}}, Iron);
    return (bar.Row(7, {length / 8, 0, 0}) + Panel(length, 0.06f, Iron).Up(0.8f)).TwoSided() +
           (Block({0.3f, 1.05f, 0.3f}, Tombstone * 0.8f).Shaded() + Cone(0.3f, 0.28f, Tombstone, 4).Up(1.05f))
               .At(length / 2, 0, 0);
}

// Grown one unit tall and scaled by the height at the end, so a taller tree is thicker too.
Mesh DeadTree(Dice& dice, float height) {
    const float twist = dice.Spread(0.09f);
    const Mesh trunk = Tube({{0, -0.05f, 0}, {0, 0.12f, 0}, {twist, 0.4f, 0}, {-twist, 0.7f, 0.03f}, {twist, 1, 0}},
                            {0.13f, 0.07f, 0.06f, 0.04f, 0.004f}, Deadwood, 5);
    // Boughs rise from 0.36 to 0.69 of the height and shorten on the way up. Steps of 165 degrees
    // put them at 0, 165, 330 and 135, so that no two are in line.
    const Mesh boughs = Many(4, [&](int i) {
        const float y = 0.36f + i * 0.11f, reach = dice(0.3f, 0.42f) - i * 0.03f;
        const Mesh bough =
            Tube({{0, y, 0}, {reach * 0.6f, y + 0.07f, 0}, {reach * 0.75f, y + 0.22f, 0}, {reach * 1.1f, y + 0.28f, 0}},
                 {0.04f, 0.003f}, Deadwood, 3);
        return (bough + Cone(0.018f, 0.18f, Deadwood, 3).TurnZ(-85).At(reach * 0.58f, y + 0.07f, 0)).TurnY(i * 165.0f);
    });
    return (trunk + boughs).Gradient(Deadwood * 0.8f, Deadwood * 1.35f).Scale(height);
}

Mesh Pumpkin(float radius) {
    const Mesh ribbed =
        Lathe({{0.55f, 0}, {1, 0.45f}, {1, 0.95f}, {0.6f, 1.42f}, {0, 1.32f}}, Rind, 8)
            .PaintFaces([](const Triangle& face) {
                // Colours the eight ribs in turn. Adding 360 keeps the angle positive, so that int
                // rounds down, and adding 22.5 puts a rib's middle at the centre of its 45-degree
                // band. The front rib gives 382.5 / 45 = 8.5, thus 8, which is even and gets Rind;
                // the next gives 9.
                return int((glm::degrees(std::atan2(face.Centre().x, face.Centre().z)) + 382.5f) / 45) % 2 == 0
                           ? Rind
                           : Colour(0xe8650f);
            });
    return (ribbed.Shaded(0.75f).Unlit() + Taper(0.16f, 0.1f, 0.45f, Hue::Green, 3).TurnZ(12).Up(1.3f)).Scale(radius);
}

Mesh JackOLantern(float radius) {
    const Mesh face =
        Decal({{0.12f, 0.78f}, {0.52f, 0.78f}, {0.34f, 1.1f}}, 0xfff38a).Mirror() +
        Decal(Symmetric({{0, 0.3f}, {0.36f, 0.36f}, {0.56f, 0.66f}, {0.3f, 0.54f}, {0.16f, 0.62f}, {0, 0.52f}}),
              0xfff38a);
    // The face is drawn for a pumpkin of radius 1 and scaled to match. An eight-sided body is only
    // about 0.92 deep at the middle of its front, so 0.94 keeps the face just outside it.
    return Pumpkin(radius) + face.Unlit().At(0, 0, 0.94f).Scale(radius);
}

Mesh Scarecrow() {
    const Mesh straw = Cone(0.16f, 0.3f, Hue::Yellow, 4).TurnZ(90).At(0.95f, 1.55f, 0).Mirror();
    // The head is 1.42 times its radius high, so it ends near 1.72 + 0.51 = 2.23; the hat starts
    // at 2.18 to sit down over it.
    return Post(0.07f, 1.7f, Deadwood) +
           Frustum({0.9f, 0.5f}, {0.55f, 0.34f}, 1.15f, 0x3f9c7a).Striped(0x2f7a66, 0.25f).Up(0.6f) +
           Box({1.4f, 0.26f, 0.26f}, 0x3f9c7a).Up(1.55f) + straw + JackOLantern(0.36f).Up(1.72f) +
           Spire(0.56f, 0.7f, 0x6a3fa0, 7).Up(2.18f);
}

Mesh Cauldron() {
    // Bubbles shrink from 0.1 to 0.06 as they climb. They are moved off centre before the turn,
    // which spreads them around the pot.
    const Mesh bubbles = Many(3, [](int i) {
        return Sphere(0.1f - i * 0.02f, Slime * 1.1f, 5).At(0.18f, 0.7f + i * 0.07f, 0).TurnY(i * 130.0f);
    });
    return Lathe({{0.28f, 0}, {0.56f, 0.22f}, {0.52f, 0.52f}, {0.44f, 0.6f}, {0.54f, 0.68f}, {0.42f, 0.68f}}, 0x4a4668,
                 9)
               .Smooth(45) +
           (Disc(0.44f, 0xeaff9a, Slime, 9).Up(0.66f) + bubbles).Unlit();
}

Mesh Candles() {
    return Many(3, [](int i) {
        const float height = 0.5f - i * 0.13f;
        return (Post(0.07f, height, Hue::Cream).Unlit() + Cone(0.05f, 0.18f, Candlelight, 3).Unlit().Up(height + 0.03f))
            .At(0.14f, 0, 0)
            .TurnY(i * 120.0f);
    });
}

// The base is at y 0, not the centre, and the whole stands 2.2 times the radius high: a Skull of
// 0.22 is about 0.48 tall.
Mesh Skull(float radius) {
    const Mesh holes =
        Decal(Oval(0.24f, 0.27f, 5), Iron).At(0.36f, 1.15f, 0).Mirror() + Decal(Oval(0.12f, 0.15f, 3), Iron).Up(0.78f);
    return (Sphere(1, Hue::Cream, 6).Up(1.2f) +
            Block({0.95f, 0.6f, 0.9f}, Hue::Cream).Striped(0xcfc4b0, 0.24f, 0).At(0, 0, 0.3f) + holes.At(0, 0, 0.88f))
        .Scale(radius);
}

Mesh Cobweb(float radius) {
    constexpr Colour Silk = 0xb8b4d8;
    Mesh web;
    const auto thread = [&](Vec3 from, Vec3 to) {
        // The cross product gives a sideways direction within the web's plane, which turns a line
        // into a thin strip. The two ends must differ, as a zero length cannot be normalised.
        const Vec3 side = glm::normalize(glm::cross(Vec3(0, 0, 1), to - from)) * 0.018f;
        web.Add(from - side, to - side, to + side, from + side, Silk);
    };
    // The web fills the quarter towards -x and -y of the origin, so the origin goes in the upper
    // corner it hangs from. Mirroring serves the opposite corner.
    const Path rim = Arc(radius, 180, 270, 3);
    for (size_t i = 0; i < rim.size(); ++i) {
        thread(Vec3(0), rim[i]);
        if (i == 0) continue;
        for (float share : {0.35f, 0.6f, 0.85f}) thread(rim[i - 1] * share, rim[i] * share);
    }
    return web.Unlit();
}

Mesh Ghost() {
    // The warp moves the hem alone, by up to 0.09. Five waves over ten sides make neighbouring
    // corners go opposite ways: one at 18 degrees gets Sin(90), the next at 54 gets Sin(270).
    const Mesh sheet =
        Lathe({{0.46f, 0}, {0.36f, 0.4f}, {0.35f, 0.75f}, {0.24f, 1}, {0, 1.1f}}, {}, 10).Warp([](Vec3 p) {
            return p.y > 0 ? p : p + Vec3(0, 0.09f * Sin(glm::degrees(std::atan2(p.x, p.z)) * 5), 0);
        });
    const Mesh face =
        Decal(Oval(0.06f, 0.09f, 6), Iron).At(0.12f, 0.74f, 0).Mirror() + Decal(Oval(0.07f, 0.09f, 6), Iron).Up(0.52f);
    // The gradient recolours the sheet and arms before the face is added; applied later, it would
    // paint over the eyes and mouth.
    return ((sheet + Cone(0.12f, 0.36f, {}, 4).TurnZ(-60).At(0.28f, 0.5f, 0).Mirror()).Gradient(0x7fd8d8, Hue::White) +
            face.At(0, 0, 0.355f))
        .Unlit();
}

Mesh Bat(float span, Colour colour) {
    const Outline shape = Symmetric({{0, -0.3f},
                                     {0.2f, -0.08f},
                                     {0.4f, -0.2f},
                                     {0.58f, 0.02f},
                                     {1, -0.05f},
                                     {0.6f, 0.4f},
                                     {0.16f, 0.14f},
                                     {0.13f, 0.38f},
                                     {0, 0.22f}});
    // The outline is 2 wide from tip to tip, so scaling by half the span gives exactly that width.
    return Decal(shape, colour).Scale(span / 2);
}

Mesh Spider() {
    const Colour fur = 0x8a48d0;
    // Four legs at -36, -12, 12 and 36 degrees are mirrored into eight.
    const Mesh legs = Many(4, [&](int i) {
        return Tube({{0.15f, 0.28f, 0}, {0.42f, 0.5f, 0}, {0.62f, 0, 0}}, {0.045f, 0.025f}, Rind, 3)
            .TurnY((i - 1.5f) * 24);
    });
    return (Ellipsoid({0.32f, 0.28f, 0.32f}, fur, 8).At(0, 0.36f, -0.14f) +
            Sphere(0.22f, fur * 1.15f, 8).At(0, 0.28f, 0.2f))
               .Smooth() +
           legs.Mirror() + Eyes(0.085f, 0.18f).Unlit().TurnX(-15).At(0, 0.34f, 0.42f);
}
