/*
 * Builds one portal model that holds a look for each destination, with a frame, its trims and a
 * turning whirl. The looks share one trigger, and the first starts active. A single autoplay clip
 * turns the whirls, which it finds by names made from the destination's name, so those names must
 * differ.
 */
#include "props/Props.h"

using namespace Hue;

namespace {

constexpr float Radius = 0.78f, Tallness = 1.35f, CentreHeight = 1.15f;
constexpr int TriggerLayer = 21;

struct Destination {
    const char* name;
    Colour frame, deep, bright;
    /// Stands on the frame, pointing up.
    Mesh (*trim)();
};

Mesh Frond() {
    const Mesh leaf = Ball({0.07f, 0.2f, 0.03f}, Green, 5).Gradient(Green, Lime).Up(0.2f);
    return leaf + leaf.TurnZ(45).Mirror() + Ball(0.075f, Pink, 5).At(0, 0.05f, -0.1f);
}

Mesh Icicles() {
    const Mesh shard = Lathe({{0.07f, 0}, {0.09f, 0.22f}, {0, 0.42f}}, White, 4).Gradient(Sky, White);
    return shard + shard.Scale(0.65f).TurnZ(38).Mirror();
}

Mesh Keystone() {
    return Block({0.34f, 0.24f, 0.3f}, Gold).Up(-0.1f) + Block({0.18f, 0.13f, 0.22f}, Gold * 0.9f).Up(0.14f) +
           GemShape(0.08f, Teal).At(0, 0.03f, -0.16f);
}

Mesh Bat() {
    const Outline wings = Symmetric({{0, 0},
                                     {0.08f, 0.1f},
                                     {0.16f, 0.06f},
                                     {0.2f, 0.15f},
                                     {0.3f, 0.14f},
                                     {0.2f, 0.3f},
                                     {0.06f, 0.22f},
                                     {0.05f, 0.33f},
                                     {0, 0.27f}});
    return (Extrude(wings, 0.05f, Ink) + Box({0.03f, 0.03f, 0.06f}, Yellow).At(0.028f, 0.21f, 0).Mirror().Unlit())
        .Up(0.08f);
}

constexpr Destination Destinations[] = {
    {"Islands", 0xf2d38a, 0x0f9fd8, 0xb8ffe8, Frond},
    {"Arctic", 0xdff4ff, 0x3a6fe0, White, Icicles},
    {"Aztec", 0xb5653a, 0x1f9440, 0xf5ff8a, Keystone},
    {"City", 0x5b34a8, 0x3a1470, 0xffa030, Bat},
};

Mesh Frame(const Destination& to) {
    const Mesh trims = Many(7, [&](int i) {
        // Angles are in degrees from the top, from -108 to 108, which leaves the foot clear. Trim
        // 4 stands at 36 degrees, so x is 0.78 * 0.59 = 0.46 and y is 1.05 * 0.81 = 0.85.
        const float angle = 36.0f * (i - 3);
        return to.trim().TurnZ(-angle).At(Radius * Sin(angle), Radius * Tallness * Cos(angle), 0);
    });
    return Torus(Radius, 0.11f, to.frame, 18, 5).TurnX(90).Scale(1, Tallness, 1).Mottled().Shaded(0.8f) + trims +
           Block({1.2f, 0.14f, 0.5f}, to.frame * 0.8f, 0.04f).Up(-CentreHeight);
}

Mesh Whirl(const Destination& to) {
    Path spiral;
    for (int i = 1; i <= 10; ++i)
        spiral.push_back(Vec3(Cos(22.0f * i), Sin(22.0f * i), 0) * (Radius * 0.095f * float(i)));
    // The spiral ends at 0.95 of the radius, inside the frame, and the small z keeps the arm in
    // front of the disc.
    const Mesh arm = Stroke(spiral, 0.09f, to.bright).At(0, 0, 0.01f);
    return (Disc(Radius, White, to.deep, 18).TurnX(90) + Many(4, [&](int i) { return arm.TurnZ(90.0f * i); }))
        .MirrorZ()
        .Unlit();
}

Model Portal() {
    Model portal;
    Node& gate = portal.root.Add("Gate");
    gate.tag = "Portal";
    gate.layer = TriggerLayer;
    // The box reaches from y 0 to 2.7 and sits apart from the looks, so it does not depend on
    // which one is active.
    gate.colliders.push_back({{0, 1.35f, 0}, {1.4f, 2.7f, 0.1f}});

    Clip& clip = portal.Autoplay(0.6f);
    for (const Destination& to : Destinations) {
        const std::string whirl = std::string(to.name) + "Whirl";
        Node& look = portal.root.Add(to.name, Frame(to), {0, CentreHeight, 0});
        // Comparing addresses picks the first entry, which works because the loop takes references
        // and not copies.
        look.active = &to == Destinations;
        // The stretch sits on a parent of the whirl, so the spiral turns as a circle inside an
        // oval that stays upright.
        Node& oval = look.Add(std::string(to.name) + "Oval");
        oval.scale.y = Tallness;
        oval.Add(whirl, Whirl(to));
        // A quarter turn brings the four arms onto one another, so the loop is seamless.
        clip.Turn(whirl, {{0, {0, 0, 0}}, {1, {0, 0, 90}}}, Ease::Linear);
    }
    return portal;
}

}  // namespace

void AddPortal(Catalogue& catalogue) {
    catalogue.push_back({"Pickups/Portal", Portal});
}
