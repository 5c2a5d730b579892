/*
 * Assembles a night-time world from four stretches of road, a home scene and a sky, and exposes
 * them as one table of functions at the end. For a stretch, one function builds the road mesh, one
 * gives ground height and colour at a point, one sets out props, lights and creatures on a Site,
 * and one builds the gate. The dressing functions draw from site.dice by reference, so an added or
 * reordered draw shifts the rolls after it. They read site.variant to swap landmarks, and keep a
 * set of spots in a variable where a mesh and its light must share places.
 */
#include "worlds/city/CityProps.h"
#include "worlds/common/Furniture.h"
#include "worlds/common/Nature.h"
#include "worlds/tile/Roads.h"
#include "worlds/tile/Site.h"
#include "worlds/tile/Sky.h"

using namespace Night;

namespace {

// Bog serves the town, the graveyard and the swamp; Ooze is for the crypt alone.
constexpr Water Bog{0x3f9c5a, 0x2c8a58, 0x14444c, true}, Ooze{0x2f7a3a, 0x58d03a, 0xb8ff5a, true};
constexpr Colour Haze = 0x8a58b0, Brick = 0x5f5488;

// Makes a lamp from a post, a halo and a light at 0.75 of the colour. The halo is placed by
// coordinates, 2.5 up and 0.3 towards -z, so a spot's own turn does not carry it round.
void LightLamps(Site& site, const Spots& spots, Colour light) {
    site.Put(spots, StreetLamp(Iron, light));
    for (const Spot& spot : spots) site.Add(Halo(0.95f, light).At(spot.x, 2.5f, spot.z - 0.3f));
    site.Light(spots, 1.2f, 4.2f, light * 0.75f);
}

void LightPumpkins(Site& site, const Spots& spots) {
    // Passing a lambda instead of a finished mesh lets the radius be rolled again, rather than one
    // pumpkin being repeated.
    site.Put(spots, [&] { return JackOLantern(site.dice(0.3f, 0.48f)); });
    site.Light(spots, 0.3f, 2, Rind * 0.7f);
}

void PlantDeadTrees(Site& site, int count, float near, float far) {
    site.Put(site.Strew(count, near, far, 0.7f, Footing::Any),
             [&] { return DeadTree(site.dice, site.dice(3.6f, 5.6f)); });
}

void Haunt(Site& site, int count) {
    // Held in a variable because the ghosts and their lights must use the same places.
    const Spots ghosts = site.Strew(count, 3.4f, 5.5f, 0.3f, Footing::Any);
    // The tilt comes before the lift, so a ghost leans about its own hem. Lifted first, it would
    // swing sideways around the ground point.
    site.Float(ghosts, [&] { return Ghost().TurnZ(site.dice.Spread(14)).Up(site.dice(0.9f, 2)); });
    site.Light(ghosts, 1, 2.4f, Spectral * 0.4f);
}

// The town

Mesh TownRoad(Dice& dice) {
    return Flagstones(dice, {0x6f6a9c, 0x666092, 0x7a73a6, 0x6a7098}, 0x35305a, 15, 0.2f) +
           Kerbs(Tombstone, Tombstone * 0.8f);
}

// Returns the height, then the colour. Where Beyond is 0 the ground lies at -0.03, just under y 0;
// where it is 1 the height is 1.97 plus Swell. The turf takes over between 3.5 and 7, well before
// the land starts to rise at 9.
Soil TownGround(float x, float z) {
    return {-0.03f + Beyond(x, 9, 22) * (2 + Swell(x, z)), Mix(0x575080, Turf, Beyond(x, 3.5f, 7))};
}

void DressTown(Site& site) {
    Dice& dice = site.dice;
    // The three tests pick one landmark: clock tower, manor or a row of stalls. Everything after
    // them is set out whatever the variant, though the garland moves.
    if (site.variant == 0) site.Put(site.At(-5.2f, 4, 1.5f), ClockTower());
    if (site.variant == 1) site.Put(site.At(7.2f, 0, 3.4f), HauntedManor(dice));
    if (site.variant == 2)
        site.Put(site.Row(4.1f, 2, 1.2f), [&] { return MarketStall(dice, Hue::Purple, Deadwood * 1.3f); });
    // The lantern has a half-height of 0.22 and is lowered by 0.22, so its top meets the origin
    // and it hangs from the line instead of being threaded on it.
    site.Span(site.variant == 2 ? -9 : 11, Garland(Ellipsoid({0.18f, 0.22f, 0.18f}, {}, 5).Up(-0.22f).Unlit(),
                                                   {Rind, Slime, Colour(0xc878ff)}, Iron));
    site.Put(site.Row(5.6f, 6, 1.6f), [&] { return CrookedHouse(dice, dice.Pick(Plasters)); });
    site.Put(site.Row(11, 2, 2), [&] { return CrookedHouse(dice, dice.Pick(Plasters)).Scale(1.25f); });
    LightLamps(site, site.Row(2.95f, 3, 0.2f), Candlelight);
    LightPumpkins(site, site.Strew(7, 3.1f, 3.9f, 0.4f));
    PlantDeadTrees(site, 3, 3.8f, 8);
    site.Put(site.Strew(2, 3.3f, 3.9f, 0.4f), Barrel(0.33f, 0.75f, Deadwood * 1.4f, Iron));
    site.Put(site.Strew(1, 3.4f, 3.9f, 0.5f), Cauldron());
    Haunt(site, 1);
}

// Modelled facing +z and turned by 180 degrees as a whole at the end, so the offsets here belong
// to the unturned gate. The bridge reaches x 3, while a tower centred on 3.7 begins near 2.75 at
// that height, which buries the bridge's ends.
Mesh TownGate(Dice&) {
    const Mesh tower = Lathe({{1.05f, -0.3f}, {0.95f, 4.9f}}, Tombstone * 0.8f, 8).Striped(Tombstone * 0.7f, 0.6f) +
                       Cone(1.35f, 2.2f, 0x6a3568, 8).Up(4.9f) +
                       Window(0.45f, 0.8f, Iron, Candlelight).At(0, 2.8f, 0.92f);
    // The heights depend on each other: the bridge starts at 4.2, where the flipped spikes hang,
    // and stops at 4.2 + 0.9 = 5.1, where the battlements stand.
    const Mesh bridge = Block({6, 0.9f, 1}, Tombstone * 0.75f).Up(4.2f) +
                        Block({0.55f, 0.4f, 1}, Tombstone * 0.85f).Up(5.1f).Row(5, {1.1f, 0, 0}) +
                        Cone(0.09f, 0.45f, Iron, 3).TurnX(180).Up(4.2f).Row(9, {0.6f, 0, 0});
    return (tower.At(3.7f, 0, 0).Mirror() + bridge + JackOLantern(0.85f).At(0, 4.15f, 0.6f)).TurnY(180);
}

// The graveyard

Mesh GraveyardRoad(Dice& dice) {
    return Trail(dice, 0x756c98, 0x476f78, Turf, Patch(Star(3, 0.15f, 0.07f), 0xc8683c));
}

Soil GraveyardGround(float x, float z) {
    // The sign of the swell picks the tint and its size sets the strength. At a swell of 0 both
    // tints have no weight, so they meet in plain turf without a seam.
    const float swell = Swell(x, z);
    return {-0.02f + Beyond(x, 4, 15) * (2.2f + swell),
            Mix(Turf, swell > 0 ? Colour(0x3f8078) : Colour(0x35446a), Beyond(x, 2.5f, 4) * std::abs(swell))};
}

void DressGraveyard(Site& site) {
    Dice& dice = site.dice;
    const Spots tombs = site.Row(6.2f, site.variant == 0 ? 2 : 1, 2);
    site.Put(tombs, Mausoleum());
    site.Light(tombs, 0.5f, 4, Slime * 0.4f);
    if (site.variant == 1) site.Put(site.Row(4.4f, 3, 0.7f), Obelisk());
    if (site.variant == 2) {
        // The tower and its sails share this spot. The sails are a separate mesh so that they can
        // spin, about a hub 3.7 up and 1.2 in front.
        const Spots mill = site.At(7, -6, 2);
        site.Put(mill, OldMill());
        site.Spin(mill, {0, 3.7f, 1.2f}, MillSails(2.3f, Iron, 0x8f84b8), 22);
    }
    // Ten panels of a tenth of the tile make an unbroken run, so the 10 in Edge and the 10 in the
    // division must change together.
    site.Fence(site.Edge(3, 10, site.variant == 1 ? Side::Left : Side::Both), IronFence(TileLength / 10));
    LightLamps(site, site.Row(2.75f, 2, 0.2f), 0x8affc0);
    PlantDeadTrees(site, 9, 4.2f, 13);
    site.Put(site.Strew(18, 3.8f, 6.5f, 0.6f), [&] { return Gravestone(dice); });
    site.Put(site.Strew(10, 6.5f, 12, 0.7f), [&] { return Gravestone(dice).Scale(1.3f); });
    site.Put(site.Strew(2, 3.8f, 5, 0.5f), Coffin().TurnX(-14));
    const Spots candles = site.Strew(5, 3.4f, 5, 0.2f);
    site.Put(candles, Candles());
    site.Light(candles, 0.4f, 1.8f, Candlelight * 0.7f);
    LightPumpkins(site, site.Strew(3, 3.5f, 5, 0.4f));
    Haunt(site, 4);
    site.Put(site.Strew(14, 2.4f, 3.6f, 0.1f), [&] { return Tuft(dice, 0x3f8078); });
}

Mesh GraveyardGate(Dice&) {
    const Mesh pier = Block({1, 3.5f, 1}, Tombstone * 0.85f).Striped(Tombstone * 0.72f, 0.58f) +
                      Block({1.25f, 0.25f, 1.25f}, Tombstone).Up(3.5f) + Skull(0.42f).Up(3.75f);
    // Lifting before turning makes a fan: the nine spikes start 4.1 from the origin and point from
    // -36 to 36 degrees. They reach a radius of 5.2, crossing both arcs, at 4.2 and 4.7.
    const Mesh spokes = Many(9, [](int i) { return Cone(0.07f, 1.1f, Iron * 1.6f, 3).Up(4.1f).TurnZ((i - 4) * 9.0f); });
    const Mesh arch = Tube(Arc(4.2f, 45, 135, 8), {0.08f}, Iron * 1.6f, 4) +
                      Tube(Arc(4.7f, 49, 131, 8), {0.06f}, Iron * 1.6f, 4) + spokes;
    return (pier.At(3.3f, 0, 0).Mirror() + (arch + Bat(2.6f, 0xc878ff).Unlit().At(0, 4.5f, 0.15f)).Up(0.3f)).TurnY(180);
}

// The witch's swamp

Mesh SwampRoad(Dice& dice) {
    return Boardwalk(dice, {0x8a7080, 0x7d6476, 0x937a86}, 0x2c2238) + Kerbs(Deadwood, Deadwood * 1.2f);
}

// The strip beside x 0 stays flat at -0.75, because the first Beyond cancels the swell there.
// Farther out hummocks appear, and where both ramps are 1 the height is 1.45 plus 1.1 times the
// swell. Scaling x by 1.6 makes the hummocks narrower across the road than along it.
Soil SwampGround(float x, float z) {
    return {-0.75f + Swell(x * 1.6f, z) * 1.1f * Beyond(x, 2, 4.5f) + Beyond(x, 7, 16) * 2.2f, 0x35505a};
}

void DressSwamp(Site& site) {
    Dice& dice = site.dice;
    // Variant 0 puts the hut at x 6 and variant 1 at -6. Variant 2 has none and asks for a longer
    // row of scarecrows instead.
    if (site.variant != 2) site.Put(site.At(site.variant == 0 ? 6 : -6, 3, 2.2f), WitchHut());
    site.Put(site.Row(3.9f, site.variant == 2 ? 2 : 1, 0.8f), Scarecrow());
    site.Put(site.Strew(2, 3.5f, 4.4f, 0.7f, Footing::Any), Cauldron().Scale(1.3f));
    PlantDeadTrees(site, 7, 4, 8);
    site.Put(site.Strew(14, 5.5f, 12, 1.3f, Footing::Any), [&] {
        return LeafyTree(dice, 5.5f, dice.Pick({Colour(0x3f7f90), Colour(0x2f7a6a), Colour(0xb0527f)}));
    });
    // Each colour strews its own six spots, and the mushrooms and their glow then share them.
    for (Colour glow : {Colour(0x4fe0ff), Colour(0xf06aff)}) {
        const Spots caps = site.Strew(6, 3.3f, 6, 0.6f, Footing::Any);
        site.Put(caps, [&] { return Mushroom(dice(0.8f, 2), glow, Hue::White).Unlit().TurnZ(dice.Spread(10)); });
        site.Light(caps, 0.5f, 3, glow * 0.55f);
    }
    const Spots posts = site.Row(2.8f, 3, 0.2f);
    site.Put(posts, Post(0.1f, 1.3f, Deadwood) + JackOLantern(0.26f).Up(1.3f));
    site.Light(posts, 1, 3.2f, Rind * 0.7f);
    site.Put(site.Strew(9, 3.2f, 6, 0.3f, Footing::Any), [&] { return Reeds(dice, 0x4f9c7a); });
    // Lily pads ask for water, unlike the other plants here, which accept any footing.
    site.Put(site.Strew(8, 3.2f, 7, 0.5f, Footing::Water), [&] { return LilyPad(dice, 0x3fa870); });
    site.Float(site.Strew(16, 3, 7, 0, Footing::Any),
               [&] { return Sphere(0.06f, 0xeaff8a, 4).Unlit().Up(dice(0.8f, 2.8f)); });
    site.Ripple(18, 3.2f, 8, Slime);
}

Mesh SwampGate(Dice& dice) {
    // The bough starts at y -0.5, below the ground, and thins from 0.8 to 0.06. It ends at x -0.7,
    // past the middle, so its mirrored twin crosses it overhead.
    const Mesh bough =
        Tube(Curve({{3.9f, -0.5f, 0}, {3.5f, 1.8f, 0}, {3.2f, 3.9f, 0}, {1.4f, 5.1f, 0}, {-0.7f, 5.2f, 0.3f}}, 2),
             {0.8f, 0.45f, 0.3f, 0.06f}, Deadwood * 1.3f, 6);
    const Mesh side = bough + DeadTree(dice, 3).TurnZ(-20).At(3.1f, 3.8f, 0) + Cobweb(1.8f).At(2.9f, 4.5f, 0) +
                      Eyes(0.16f, 0.42f, Hue::Yellow).Unlit().At(3.5f, 2.1f, 0.52f);
    return (side.Mirror() + Spider().Scale(1.3f).TurnX(20).At(0, 4.2f, 0.3f)).TurnY(180);
}

// The crypt

const Outline CryptSection{{4.6f, -0.6f}, {4.6f, 0.8f}, {4.6f, 1.9f}, {4.5f, 3}, {3.8f, 4.4f}, {2.3f, 5.6f}, {0, 6.4f}};

// CryptSection is half an arch, from the foot out to the crown at x 0. Its seven points make six
// edges, and six shades are listed for them, darker towards the crown.
Mesh CryptRoad(Dice& dice) {
    return Flagstones(dice, {0x6f6f98, 0x65658c, 0x787aa2}, 0x2c2a4a, 12, 0.2f) +
           Kerbs(Tombstone * 0.8f, Tombstone * 0.65f) +
           Vault(CryptSection, {Brick, Brick * 1.05f, Brick * 0.95f, Brick * 0.85f, Brick * 0.75f, Brick * 0.7f}, 0);
}

// A trench runs beside the road: where Beyond is 0 the floor is -1.45 less 0.7 times the swell. By
// 4 it has climbed to a level ledge at 0.05, which is why the small props below are strewn between
// 3.9 and 4.2.
Soil CryptGround(float x, float z) {
    return {0.05f - (1 - Beyond(x, 3.3f, 4)) * (1.5f + 0.7f * Swell(x, z * 3)), Brick * 1.1f};
}

void DressCrypt(Site& site) {
    Dice& dice = site.dice;
    Path rib;
    // Shrinking the section to 0.96 brings the rib just inside the vault, from 4.6 to about 4.42
    // at the foot, so that it stands out from the wall.
    for (const Vec2& point : CryptSection) rib.emplace_back(point * 0.96f, 0);
    // The half rib and its cobweb are mirrored first. The skull is added afterwards because it
    // sits on the centre line, where mirroring would lay a second copy over it.
    const Mesh arch = (Tube(rib, {0.36f}, Tombstone * 0.8f, 4) + Cobweb(1.5f).At(3.7f, 4.2f, 0)).Mirror() +
                      Skull(0.3f).At(0, 5.3f, 0.3f);
    for (float z : {-15.0f, -5.0f, 5.0f, 15.0f}) site.Span(z, arch);
    const Spots torches = site.Edge(4.1f, 2);
    site.Put(torches, Lathe({{0.2f, 0}, {0.06f, 0.3f}, {0.06f, 1.6f}, {0.3f, 1.9f}, {0, 1.85f}}, Iron, 5));
    site.Burn(torches, 1.85f, 0.7f, Rind);
    // These lights have no mesh of their own; they make the trench glow from ground level.
    site.Light(site.Edge(3.1f, 8), 0, 2.2f, Slime * 0.4f);
    site.Put(site.Row(4.1f, 2 + site.variant, 0.5f), Coffin().Scale(1.1f));
    site.Put(site.Strew(6, 3.9f, 4.2f, 0.3f, Footing::Any), Skull(0.22f));
    site.Put(site.Strew(8, 3.9f, 4.2f, 0.2f, Footing::Any), Candles());
    site.Put(site.Strew(2, 3.9f, 4.1f, 0.4f, Footing::Any), Spider().Scale(0.8f));
    site.Float(site.Strew(6, 2.6f, 3.4f, 0, Footing::Any),
               [&] { return Bat(0.9f, Iron * 0.6f).TurnZ(dice.Spread(25)).Up(dice(3, 4.2f)); });
    site.Float(site.Strew(site.variant + 1, 3.2f, 3.5f, 0, Footing::Any), [] { return Ghost().Up(1.4f); });
    site.Ripple(14, 2.9f, 3.3f, 0xeaff9a);
}

Mesh CryptGate(Dice& dice) {
    const Mesh brow = Ellipsoid({4.6f, 2.2f, 1.6f}, 0xd9d2e0, 10).Shaded().Up(6.4f);
    // Each layer of an eye needs its own depth: the socket is at 1.62, in front of the brow's 1.6,
    // and the pupil 0.03 beyond that. The tilt precedes the move so that the eye turns about its
    // own middle.
    const Mesh sockets =
        (Decal(Oval(0.95f, 0.75f, 8), Iron) + Decal(Oval(0.36f, 0.36f, 8), Slime).Unlit().At(0, 0, 0.03f))
            .TurnZ(14)
            .At(1.7f, 6.1f, 1.62f)
            .Mirror() +
        Decal(Oval(0.4f, 0.45f, 3), Iron).At(0, 5.3f, 1.62f);
    const Mesh teeth = Block({0.7f, 0.9f, 0.6f}, Hue::Cream, 0.12f).At(0, 4.05f, 0.6f).Row(7, {0.8f, 0, 0}) +
                       Block({1.2f, 6, 1.4f}, 0xb8b0c8, 0.3f).Shaded().At(3.7f, -0.3f, 0).Mirror();
    return TunnelMouth(dice, CryptSection, Brick * 1.1f, Turf) + (brow + sockets + teeth).TurnY(180).At(0, 0, -1.8f);
}

void DressHome(Site& site) {
    Dice& dice = site.dice;

    site.Stand(HauntedManor(dice), -12, 8.8f, 84);
    site.Stand(CrookedHouse(dice, Plasters[2]), -17, 15, 100);
    site.Stand(DeadTree(dice, 5), -6.5f, 12.4f, 90);
    site.Stand(DeadTree(dice, 4.4f), -7.5f, 5.4f, 80);
    // An IronFence has its post at one end only. The opposite turns bring those posts to z 7.6 and
    // 11, on either side of the opening in front of the manor.
    for (float z : {5.6f, 13.0f}) site.Stand(IronFence(4), -4.6f, z, z < 9 ? -90 : 90);
    for (const Vec2& place : {Vec2(-6.2f, 7), Vec2(-7.4f, 11.2f)}) site.Stand(Gravestone(dice), place.x, place.y, 90);
    LightLamps(site, {{-3.2f, 6.9f, 90}}, Candlelight);
    LightPumpkins(site,
                  {{-3.3f, 10.5f, 100}, {-3.7f, 11.4f, 110}, {-3.3f, 7.7f, 80}, {-8.5f, 8, 90}, {-8.5f, 10.2f, 90}});
    site.Light({{0, 8.8f, 0}}, 1, 3.5f, Candlelight * 0.55f);
    site.Float({{-5.4f, 11.2f, 100}}, [] { return Ghost().TurnZ(10).Up(1.9f); });
}

Model Backdrop() {
    Dice dice("City");
    const Mesh craters = Decal(Oval(0.9f, 0.9f, 10), 0xece0b0).At(-1.4f, 1.2f, 0) +
                         Decal(Oval(0.6f, 0.6f, 10), 0xece0b0).At(1.7f, 0.2f, 0) +
                         Decal(Oval(0.7f, 0.7f, 10), 0xece0b0).At(0.1f, -2, 0);
    const Mesh moon = Decal(Oval(3.9f, 3.9f, 28), 0xfff8d2) + craters.At(0, 0, 0.3f) +
                      Bat(3, 0x2c2050).TurnZ(15).At(1.6f, 1.4f, 0.6f) +
                      Bat(1.8f, 0x2c2050).TurnZ(-12).At(-2.2f, -0.9f, 0.6f);
    // Hangs the same mesh twice, low for the bearing seen in a run and higher for the menu's, so
    // the moon and its glow stay together in both places.
    const auto moons = [](const Mesh& mesh, int layer) {
        return Hung(mesh.Up(8.5f), RunBearing + 2.5f, layer) + Hung(mesh.Up(20), MenuBearing + 9, layer);
    };
    // 260 stars at steps of 1.385 degrees come to about 360, one full turn of the sky.
    Mesh sky = moons(moon, 0) + Many(260, [&](int i) {
                   const float size = dice(0.14f, 0.36f);
                   return Hung(Decal(Star(4, size, size * 0.35f), 0xfff3c8).Up(dice(5, 32)), i * 1.385f, -2);
               });
    // Sixty houses 6 degrees apart close the ring. The walls start at y -8 so that no lower edge
    // shows, and alternating between layers 2 and 3 keeps overlapping neighbours apart.
    sky += Many(60, [&](int i) {
        const float width = dice(1.2f, 2.6f), height = dice(1, 4.5f);
        const Mesh house = Decal(
            Symmetric({{width, -8}, {width, height}, {width + 0.4f, height}, {0, height + dice(2, 3.6f)}}), 0x40297a);
        return Hung(
            Hazed(house, Haze, 4) + Panel(0.45f, 0.7f, Candlelight).At(dice.Spread(width * 0.6f), height - 0.6f, 0.3f),
            i * 6.0f + dice.Spread(2) - 2, 2 + i % 2);
    });
    sky += Hills(dice, 2, 30, 0x5a3c94, Haze, 4);
    Model model = WithClouds(sky, dice, 32, 0xb79ae6, 0x6a4aa4);
    // The rim repeats the centre's colour with an alpha of 0, so the glow fades out without
    // changing hue. A Disc lies flat, hence the quarter turn to stand it upright.
    model.root.mesh += moons(Disc(10, 0xd8c8ff, Colour(0xd8c8ff).Alpha(0), 20).TurnX(90).Blend(0.55f), -1);
    return model;
}

}  // namespace

// A row lists road, ground, water, dressing and gate in that order. The gates share one signature,
// which is why two of them take a Dice they do not use.
const World City{"City",
                 {TownRoad, TownGround, Bog, DressTown, TownGate},
                 {GraveyardRoad, GraveyardGround, Bog, DressGraveyard, GraveyardGate},
                 {SwampRoad, SwampGround, Bog, DressSwamp, SwampGate},
                 {CryptRoad, CryptGround, Ooze, DressCrypt, CryptGate, true},
                 DressHome,
                 Backdrop};
