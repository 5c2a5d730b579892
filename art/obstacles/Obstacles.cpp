/*
 * Pairs colliders with looks and registers a model for each obstacle type in each Dress. Blockers
 * and Routes return the table, whose entries are put together from small functions that give
 * collider nodes and from look functions that wait for a Dress. AddObstacles stores a function for
 * each pairing, and Build does the work when that function is called: it copies the colliders,
 * adds shadows and crash components, then draws the look. Collider and look do not check each
 * other, so their sizes have to be changed together.
 */
#include "obstacles/Looks.h"
#include "worlds/common/Furniture.h"

// The one table of obstacle types: their colliders, which are the same in every world, and which look each wears.
// docs/obstacles.md describes it for track designers.

namespace {

using Look = std::function<Mesh(const Dress&)>;
using Parts = std::vector<Node>;

enum Layer {
    Solid = 0,
    Walkable = 14,
    Slidable = 15,
    Springy = 16,
    Slope = 17,
    RailDeck = 18,
    RailGuide = 19,
    Trigger = 21
};

/// How the runner crashes into an obstacle.
struct Impact {
    const char* animation = "DEFAULT";
    const char* sound = "DEFAULT";
    /// Loses its colliders when hit.
    bool smashes = false;
    /// Can be given an idle sound.
    bool hums = false;
};

// The fields are animation, sound, smashes and hums, in that order. Vehicle spells out false for
// smashes just to reach hums, and Stone keeps the default sound.
constexpr Impact Harmless, Stone{"HIT_LARGE"}, Timber{"HIT_LARGE", "HIT_WOOD"},
    Vehicle{"HIT_MOVING", "HIT_BUS", false, true};
// These three smash, and Build names just "Body" as the collider to lose, so a type that uses them
// needs its collider under that name.
constexpr Impact Trip{"HIT_JUMP", "HIT_WOOD", true}, Bump{"HIT_DUCK", "HIT_SIGN", true},
    Slip{"HIT_BANANA", "DEFAULT", true};

struct Type {
    std::string name;
    Impact impact;
    Parts parts;
    Look look;
    const char* tag = "";
};

constexpr float PieceLength = 10, StartLength = 5, StripLength = 6, ChuteLength = 12;
constexpr Vec2 Hole{OneLane, 3.5f}, Stream{AllLanes, 3.5f};

Parts operator+(Parts left, const Parts& right) {
    left.insert(left.end(), right.begin(), right.end());
    return left;
}

/// A collider whose underside is centred on `foot`.
Parts Part(const char* name, Layer layer, const char* tag, Vec3 size, Vec3 foot = Vec3(0),
           Collider::Shape shape = Collider::Shape::Box, float yaw = 0) {
    // The node sits at the foot and the collider is raised by half its height: a box 2.7 high at y
    // 0 has its centre at 1.35. A yaw therefore turns it about its foot.
    return {{.name = name,
             .position = foot,
             .euler = {0, yaw, 0},
             .tag = tag,
             .layer = layer,
             .colliders = {{{0, size.y / 2, 0}, size, shape}}}};
}

// The name matters: Build looks for it when it draws shadows and when it lists what a smash
// removes.
Parts Body(Vec3 size, Vec3 foot = Vec3(0)) {
    return Part("Body", Solid, "", size, foot);
}

Parts Plate(const char* tag, Vec2 size) {
    return Part("Plate", Walkable, tag, {size.x, 0.02f, size.y});
}

// At 8 wide and 9 high it reaches well past the 4.4 of the three lanes, so changing lane or
// jumping does not avoid it.
Parts Curtain(const char* tag, float z = 0, float depth = 0.1f) {
    return Part(tag, Trigger, tag, {8, 9, depth}, {0, 0, z});
}

Parts Deck(float width, float length, float thickness, float z = 0) {
    return Part("Deck", Walkable, "", {width, thickness, length}, {0, DeckHeight - thickness, z});
}

/// The body stops short of the deck, or a runner coming up a ramp would hit it.
Parts Platform(float length, float z = 0) {
    return Body({OneLane, DeckHeight - 0.4f, length}, {0, 0, z}) + Deck(OneLane, length, 0.4f, z);
}

/// Side rays ignore ramps, so a low skirt turns back a runner who swerves in where the ramp is too high to step on.
Parts Incline(float length, float z = 0) {
    // The skirt runs from just before the middle to the high end: for a length of 8, from z -0.4
    // to 4. The slope is already about 0.8 high where it begins, so its 0.5 stays beneath the
    // surface, while the extra 0.02 of width lets it stick out at the sides.
    return Part("Ramp", Slope, "Ramp", {OneLane, DeckHeight, length}, {0, 0, z}, Collider::Shape::Wedge) +
           Part("Skirt", Walkable, "", {OneLane + 0.02f, 0.5f, length * 0.55f}, {0, 0, z + length * 0.225f});
}

/// A level piece of rail that ends `shift` to the side of where it starts.
Parts LevelRail(float length, float top, float shift = 0) {
    // A shift of 1.5 over a length of 10 gives a yaw of about 8.5 degrees and a span of 10.11. The
    // further 0.2 makes a slanted piece overlap its neighbours, so no gap opens at the bend.
    const float yaw = glm::degrees(std::atan2(shift, length)),
                span = std::hypot(shift, length) + (shift == 0 ? 0 : 0.2f);
    // A low rail's guide reaches down to the road. A high one hangs just 0.35 below the top, which
    // leaves the space under it open.
    const float guide = top > RailHeight ? 0.35f : top;
    return Part("Guide", RailGuide, "Grind", {0.02f, guide, span}, {shift / 2, top - guide, 0}, Collider::Shape::Box,
                yaw) +
           Part("Deck", RailDeck, "Grind", {0.8f, 0.1f, span}, {shift / 2, top - 0.1f, 0}, Collider::Shape::Box, yaw);
}

/// The guide lies a little under the deck, where the forward ray of a climbing runner does not keep meeting it.
Parts SlopingRail(float yaw) {
    // The deck's wedge rises from 0.4 to 1.8 and the guide's from 0.3 to 1.7, above a level guide
    // 0.3 high. A yaw of 180 makes the wedges descend, while the level guide is the same either
    // way and needs no turn.
    constexpr float Rise = DeckHeight - RailHeight, Sunk = RailHeight - 0.1f;
    return Part("Guide", RailGuide, "Grind", {0.02f, Sunk, PieceLength}) +
           Part("GuideSlope", RailGuide, "Grind", {0.02f, Rise, PieceLength}, {0, Sunk, 0}, Collider::Shape::Wedge,
                yaw) +
           Part("Deck", RailDeck, "Grind", {0.8f, Rise, PieceLength}, {0, RailHeight, 0}, Collider::Shape::Wedge, yaw);
}

/// A box that wears one of the world's own shapes.
Type Figure(const char* name, Impact impact, Vec3 size, Mesh (*Dress::*shape)()) {
    // `shape` picks a member of Dress, not a finished mesh, so the same table entry calls a
    // different function for each world. One size serves both the collider and Fitted, which keeps
    // the two equal.
    return {name, impact, Body(size), [=](const Dress& dress) { return Fitted((dress.*shape)(), size); }};
}

template <class Function, class... Values>
Look With(Function look, Values... values) {
    // The extra values are copied into the closure, since it is called after the table's locals
    // are gone. The look must take a Dress first, which is why FastStrip gets its own lambda
    // instead.
    return [=](const Dress& dress) { return look(dress, values...); };
}

Type RailPiece(const char* name, Parts parts, float fromHeight, float toHeight, float shift = 0) {
    return {name, Harmless, std::move(parts),
            With(Rail, Path{{0, fromHeight, -PieceLength / 2}, {shift, toHeight, PieceLength / 2}})};
}

Type LevelRailPiece(const char* name, float top, float shift) {
    return RailPiece(name, LevelRail(PieceLength, top, shift), top, top, shift);
}

Type RampWithCars(const char* name, int cars) {
    constexpr float Length = 8;
    const float deck = cars * CarLength;
    // Ramp and cars together are centred on the origin. With two cars the deck is 8 long, so the
    // ramp covers z -8 to 0 and the cars 0 to 8; with four, they cover -12 to -4 and -4 to 12.
    return {name, Vehicle, Platform(deck, Length / 2) + Incline(Length, -deck / 2), [=](const Dress& dress) {
                return Ramp(dress, Length).At(0, 0, -deck / 2) + Train(dress, cars).At(0, 0, Length / 2);
            }};
}

Type ScaffoldPiece(const char* name, const Parts& parts, const Look& extra) {
    return {name, Timber, parts + Deck(OneLane, PieceLength, 0.1f),
            [=](const Dress& dress) { return Scaffold(dress, OneLane, PieceLength) + extra(dress); }};
}

std::vector<Type> Blockers() {
    constexpr Vec3 Tall{OneLane, TallHeight, OneLane}, Long{OneLane, TallHeight, 4};
    const auto low = [](float depth, float width = OneLane) { return Vec3(width, LowHeight, depth); };
    // The box starts at the road even where the look hangs above it. What sets it apart from a
    // solid body is its layer, not a gap underneath.
    const auto bar = [](float width, float height) { return Part("Body", Slidable, "", {width, height, 0.3f}); };
    return {
        {"Avoid_1", Timber, Body(Tall), BarrelStack},
        {"Avoid_2", Timber, Body(Tall), CrateStack},
        Figure("Avoid_3", Stone, Tall, &Dress::idol),
        Figure("Avoid_4", Timber, Tall, &Dress::totem),
        Figure("Avoid_5", Stone, Tall, &Dress::monument),
        {"Avoid_6", Stone, Body(Tall), Cairn},
        {"Avoid_7", Vehicle, Body(Long), [](const Dress& dress) { return dress.vehicle(dress); }},
        {"Avoid_8", Timber, Body(Long), [](const Dress& dress) { return dress.building(dress); }},
        {"Avoid_9", Timber, Body({TwoLanes, TallHeight, 0.5f}), With(Palisade, TwoLanes)},
        {"Avoid_10", Stone, Body({TwoLanes, TallHeight, 1}), With(StoneWall, TwoLanes, 1.0f)},
        {"Avoid_11", Stone, Body(Tall), With(StoneWall, OneLane, OneLane), "Wall"},
        {"Jump_1", Trip, Body(low(0.6f)), LyingBarrel},
        {"Jump_2", Trip, Body(low(0.4f)), With(Hurdle, OneLane)},
        Figure("Jump_3", Trip, low(1.5f), &Dress::longLow),
        {"Jump_4", Trip, Body(low(0.7f)), LowCrates},
        {"Jump_5", Trip, Body(low(0.7f)), LogPile},
        Figure("Jump_6", Trip, low(0.8f), &Dress::oddity),
        {"Jump_7", Trip, Body(low(0.7f)),
         [=](const Dress& dress) { return Fitted(TreasureChest(dress.darkWood * 1.3f, Hue::Gold), low(0.7f, 1.25f)); }},
        {"Jump_8", Trip, Body(low(0.4f, AllLanes)), With(Hurdle, AllLanes)},
        {"Jump_9", Harmless, Plate("Water", Stream), With(Pool, Stream)},
        {"Slide_1", Bump, bar(OneLane, TallHeight), With(HangingSign, OneLane)},
        {"Slide_2", Bump, bar(OneLane, TallHeight), HangingBanner},
        {"Slide_3", Bump, bar(AllLanes, TallHeight), With(HangingSign, AllLanes)},
        {"Jump_Slide_1", Trip, bar(AllLanes, BarHeight), FallenTrunk},
        {"Jump_Slide_2", Trip, bar(OneLane, BarHeight), BoomBarrier},
        {"Jump_Slide_3", Trip, bar(OneLane, BarHeight), Trestle},
        {"One_Lane_1", Harmless, Plate("Water", Hole), With(Pool, Hole)},
        {"One_Lane_2", Harmless, Plate("RoadWorks", Hole), With(RoadWorks, Hole)},
        {"One_Lane_3", Stone, Body(Tall, {-LaneGap, 0, 0}) + Part("OtherBody", Solid, "", Tall, {LaneGap, 0, 0}),
         NarrowGate},
        Figure("Enemy", Slip, low(0.8f, 1.2f), &Dress::creature),
    };
}

std::vector<Type> Routes() {
    const Look bare = [](const Dress&) { return Mesh(); };
    const Look stack = [](const Dress& dress) { return CrateStack(dress).Up(DeckHeight); };
    // The lower crate fills y 0 to 1.7, right up to the underside of the deck, to match a body
    // that also starts at the road. `stack` is captured by copy because this look outlives the
    // function.
    const Look tower = [=](const Dress& dress) {
        return stack(dress) + Crate({1.3f, 1.7f, 1.3f}, dress.wood, dress.darkWood);
    };
    // Placed at x 0.67 and -0.67, a side this thin ends exactly at the lane's edge, 0.7.
    constexpr Vec3 Side{0.06f, DeckHeight - 0.4f, PieceLength};
    std::vector<Type> types{
        {"Ramp_1", Harmless, Incline(8), With(Ramp, 8.0f)},
        {"Ramp_2", Harmless, Incline(10), With(Ramp, 10.0f)},
        RampWithCars("Ramp_3", 2),
        RampWithCars("Ramp_4", 4),
        {"Grind_Start", Harmless, LevelRail(StartLength, RailHeight),
         With(Rail, Path{{0, 0.1f, -StartLength / 2 - 0.3f},
                         {0, RailHeight, 0.5f - StartLength / 2},
                         {0, RailHeight, StartLength / 2}})},
        LevelRailPiece("Grind_Straight", RailHeight, 0),
        LevelRailPiece("Grind_Short_Left_Turn", RailHeight, -LaneGap),
        LevelRailPiece("Grind_Short_Right_Turn", RailHeight, LaneGap),
        RailPiece("Grind_Up", SlopingRail(0), RailHeight, DeckHeight),
        RailPiece("Grind_Upper_Down", SlopingRail(180), DeckHeight, RailHeight),
        LevelRailPiece("Grind_Upper_Straight", DeckHeight, 0),
        LevelRailPiece("Grind_Upper_Left_Turn", DeckHeight, -LaneGap),
        LevelRailPiece("Grind_Upper_Right_Turn", DeckHeight, LaneGap),
        ScaffoldPiece("Scaffold_Flat", {}, bare),
        ScaffoldPiece("Scaffold_Block_Side",
                      Body(Side, {-0.67f, 0, 0}) + Part("OtherBody", Solid, "", Side, {0.67f, 0, 0}),
                      With(ScaffoldSides, PieceLength)),
        ScaffoldPiece("Scaffold_Block_Front", Body({OneLane, Side.y, PieceLength}), With(ScaffoldFront, PieceLength)),
        ScaffoldPiece("Scaffold_Avoid1", Body({OneLane, TallHeight, OneLane}, {0, DeckHeight, 0}), stack),
        ScaffoldPiece("Scaffold_Avoid2", Body({OneLane, DeckHeight + TallHeight, OneLane}), tower),
        {"Scaffold_Ramp", Harmless, Incline(PieceLength), With(Ramp, PieceLength)},
        {"Scaffold_H", Harmless, Deck(AllLanes, PieceLength, 0.1f), With(Scaffold, AllLanes, PieceLength)},
        {"Scaffold_Trigger_Start", Harmless, Curtain("ScaffoldStart"),
         [](const Dress&) { return ScaffoldFlags(Hue::Green); }},
        {"Scaffold_Trigger_End", Harmless, Curtain("ScaffoldEnd"),
         [](const Dress&) { return ScaffoldFlags(Hue::Red); }},
        {"Spring_Platform", Harmless, Part("Pad", Springy, "Spring", {OneLane, 0.04f, 1.5f}), SpringPad},
        {"Tunnel_Block", Harmless,
         Curtain("TunnelBlockBoostStart", -BoostRunUp / 2) + Curtain("TunnelBlock", BoostRunUp / 2), TunnelBarricade},
        {"Slidey", Harmless,
         Plate("Slide", {OneLane, ChuteLength}) +
             Part("SlideStart", Trigger, "SlideStart", {0.8f, LowHeight, 0.1f}, {0, 0, 0.05f - ChuteLength / 2}),
         With(Chute, ChuteLength)},
        {"SlowLane", Harmless, Plate("SlowLane", {OneLane, StripLength}), With(SlowStrip, StripLength)},
        {"FastLane", Harmless, Plate("FastLane", {OneLane, StripLength}),
         [](const Dress&) { return FastStrip(StripLength); }},
    };
    // The number in the name is twice the count of cars: three cars make Long_Bus_6, which is 12
    // long.
    for (int cars = 1; cars <= 6; ++cars)
        types.push_back({fmt::format("Long_Bus_{}", cars * 2), Vehicle, Platform(cars * CarLength), With(Train, cars)});
    return types;
}

/// A soft shadow on the road under a box.
Mesh ContactShadow(const Node& part) {
    constexpr Colour Shadow = 0x1c1838;
    const Vec3 size = part.colliders[0].size;
    // The frustum's wide foot becomes the faded rim and its smaller top the dark middle: a 1.4
    // square body gets a rim of 1.9 by 2.2 round a core of 1.2 by 1.4. The colours have to be set
    // before the warp below, which flattens the height they depend on.
    const Mesh blot = Frustum({size.x + 0.5f, size.z + 0.8f}, {size.x - 0.2f, size.z}, 1, Shadow)
                          .WithoutFacing({0, -1, 0})
                          .Gradient(Shadow.Alpha(0), Shadow);
    return blot.Warp([](Vec3 p) { return Vec3(p.x, 0.018f, p.z); })
        .Sliced(2, CarLength)
        .Blend(0.36f)
        .At(part.position.x, 0, part.position.z);
}

Model Build(const Type& type, const Dress& dress) {
    Model model;
    Node& root = model.root;
    root.tag = type.tag;
    root.children.assign(type.parts.begin(), type.parts.end());
    for (const Node& part : type.parts) {
        // The suffix also matches "OtherBody". Bodies that stand up on a deck get no shadow on the
        // road, and the width test leaves out the thin scaffold sides, which are 0.06 wide.
        if (part.name.ends_with("Body") && part.position.y == 0 && part.colliders[0].size.x > 1)
            root.mesh += ContactShadow(part);
    }
    root.components = {{"ObstacleOverride",
                        {{"DefaultAnimationToPlay", type.impact.animation},
                         {"DefaultHitSoundToPlay", type.impact.sound},
                         {"DefaultIdleSoundToPlay", "DEFAULT"}}}};
    if (type.impact.smashes)
        root.components.push_back(
            {"SmashObstacle", {{"boxColliders", std::vector<std::string>{"Body"}}, {"Ignore", -1}}});
    if (type.impact.hums) root.components.push_back({"AudioSource"});

    // Brightness is applied to the look alone; the shadows are already in the root's mesh and stay
    // equally dark in every world.
    const Mesh look =
        type.look(dress).PaintCorners([&](const Vertex& corner) { return corner.colour * dress.brightness; });
    // Other looks are merged into the root's mesh. The enemy's becomes a child node, so that the
    // animation can move it while its colliders and shadow stay still.
    if (type.name != "Enemy") {
        root.mesh += look;
        return model;
    }
    root.Add("Creature", look);
    model.Autoplay(0.5f).Turn("Creature", Swing({0, 0, 7})).Move("Creature", Swing({0, 0.03f, 0}, 2, 0, {0, 0.04f, 0}));
    return model;
}

}  // namespace

void AddObstacles(Catalogue& catalogue) {
    for (const std::vector<Type>& types : {Blockers(), Routes()}) {
        for (const Type& type : types) {
            for (const Dress& dress : Dresses) {
                // The type is copied because the table is destroyed when this function returns.
                // The dress is held by reference, so Dresses has to outlive the catalogue.
                catalogue.push_back({fmt::format("Obstacles/{}/{}", dress.world, type.name),
                                     [type, &dress] { return Build(type, dress); }});
            }
        }
    }
}
