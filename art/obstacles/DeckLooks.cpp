#include "obstacles/Looks.h"
#include "worlds/common/Furniture.h"
#include "worlds/common/Nature.h"

namespace {

constexpr float Bay = 2.5f;

/// Planks laid across, with their top at y 0.
Mesh Planking(const Dress& dress, float width, float length) {
    const Mesh top = Patch(Rectangle(width, length), dress.wood * 1.12f).Striped(dress.wood, 0.5f, 2);
    return top + Box({width, 0.08f, length}, dress.darkWood).WithoutFacing({0, 1, 0}).Up(-0.04f).Sliced(2, Bay);
}

Mesh Wheels(Colour tyre, Colour hub) {
    return Wheel(0.28f, tyre, hub).At(0.62f, 0.28f, 1.2f).Mirror().MirrorZ();
}

/// Puts a picture that faces +z on both flanks of a car.
Mesh OnFlanks(const Mesh& picture) {
    return picture.At(0, 0, 0.67f).TurnY(90).Mirror();
}

Mesh Headlamps(Colour colour, float height) {
    return Decal(Oval(0.13f, 0.13f, 8), colour).Unlit().At(0.4f, height, 1.97f).Mirror();
}

Mesh Roof(Colour edge, Colour walk) {
    return Block({OneLane, 0.16f, CarLength}, edge, 0.05f).Up(DeckHeight - 0.17f) +
           Patch(Rectangle(0.95f, CarLength - 0.3f), walk).Striped(walk * 0.92f, 0.5f, 2).Up(DeckHeight);
}

}  // namespace

Mesh Ramp(const Dress& dress, float length) {
    const auto raised = [=](const Mesh& flat) {
        return flat.Warp([=](Vec3 p) { return p + Vec3(0, DeckHeight * (p.z / length + 0.5f), 0); });
    };
    const Mesh deck = Patch(Rectangle(OneLane - 0.2f, length), dress.otherPaint)
                          .Striped(dress.otherPaint * 0.88f, 0.5f, 2)
                          .Up(0.005f) +
                      Patch(Chevron(0.85f, 0.9f), Hue::White).Row(3, {0, 0, length / 3.6f}).Unlit().Up(0.03f) +
                      Box({0.12f, 0.14f, length}, dress.warningLight).Sliced(2, 2).At(0.64f, 0, 0).Mirror();
    const Mesh sides =
        Wedge({OneLane - 0.1f, DeckHeight, length}, dress.darkWood * 1.25f).Without([](const Triangle& face) {
            return std::abs(face.Normal().y) > 0.5f;
        });
    return raised(deck) + sides.Striped(dress.darkWood * 1.05f, 1, 2).Shaded();
}

Mesh Train(const Dress& dress, int cars) {
    return Many(cars,
                [&](int i) { return dress.car(dress, i).TurnY(180).At(0, 0, (i - (cars - 1) / 2.0f) * CarLength); });
}

Mesh Scaffold(const Dress& dress, float width, float length) {
    const int bays = int(length / Bay);
    const float edge = width / 2 - 0.02f;
    const Mesh posts = Post(0.065f, DeckHeight + 0.15f, dress.paint)
                           .At(edge, 0, 0)
                           .Mirror()
                           .Row(bays + 1, {0, 0, (length - 0.2f) / bays});
    const Mesh knees = Rod({edge, 1.15f, 0}, {edge, 1.72f, 0.6f}, 0.035f, dress.metal, 3)
                           .Mirror()
                           .Repeat(bays, {0, 0, (length - 0.2f) / bays})
                           .At(0, 0, 0.1f - length / 2);
    const Mesh fascia = Box({width, 0.12f, 0.06f}, dress.warning)
                            .Striped(dress.warningLight, 0.28f, 0)
                            .At(0, DeckHeight - 0.065f, -length / 2);
    return Planking(dress, width, length).Up(DeckHeight) + posts + knees + fascia;
}

Mesh ScaffoldSides(const Dress& dress, float length) {
    return Block({0.06f, 1.1f, length - 0.2f}, dress.otherPaint)
        .Striped(dress.otherPaint * 0.82f, 1.25f, 2)
        .Shaded()
        .At(0.67f, 0.15f, 0)
        .Mirror();
}

Mesh ScaffoldFront(const Dress& dress, float length) {
    const Mesh cross = Box({1.8f, 0.18f, 0.05f}, dress.warning).TurnZ(50).Mirror().At(0, 0.85f, -length / 2);
    return Block({1.3f, 1.7f, length - 0.1f}, dress.wood)
               .WithoutFacing({0, 1, 0})
               .Sliced(2, Bay)
               .Striped(dress.wood * 0.86f, 0.43f)
               .Shaded() +
           cross;
}

Mesh ScaffoldFlags(Colour colour) {
    return Pennant(2.4f, colour).At(2.45f, 0, 0).Mirror();
}

Mesh Rail(const Dress& dress, const Path& top) {
    constexpr float Radius = 0.085f;
    Mesh rail;
    for (size_t i = 1; i < top.size(); ++i) {
        const Vec3 from = top[i - 1] - Vec3(0, Radius, 0), to = top[i] - Vec3(0, Radius, 0);
        rail += Rod(from, to, Radius, Hue::Yellow, 6).Striped(Hue::Marigold, 1.25f, 2).Smooth();
        const int supports = std::max(1, int((to.z - from.z) / Bay));
        rail += Many(supports, [&](int support) {
            const Vec3 place = glm::mix(from, to, (support + 0.5f) / supports);
            // A high rail stands on arches, so that the lane beneath stays open.
            const Mesh legs = place.y > 1.5f
                                  ? Tube({{0.68f, 0, 0}, {0.68f, place.y - 0.3f, 0}, {0, place.y - 0.05f, 0}}, {0.05f},
                                         dress.paint, 4)
                                        .Mirror()
                                  : Block({0.1f, place.y, 0.1f}, dress.metal) + Block({0.7f, 0.07f, 0.3f}, dress.paint);
            return legs.At(place.x, 0, place.z);
        });
    }
    return rail;
}

Mesh BeachTram(const Dress& dress, int index) {
    const Colour paint = index % 2 == 0 ? dress.otherPaint : dress.paint;
    const Mesh body = Block({1.32f, 0.72f, 3.9f}, paint, 0.08f).Shaded(0.85f).Up(0.22f) +
                      Block({1.3f, 0.75f, 3.86f}, Hue::Cream).Up(0.9f);
    const Mesh glass = Panel(0.66f, 0.48f, {}).Gradient(0x3f9fd8, 0xbdeeff).Up(1.27f);
    Mesh car = body + Roof(Hue::White, 0x5fb4d0) + OnFlanks(glass.Row(4, {0.9f, 0, 0})) + Wheels(Hue::Ink, Hue::White);
    if (index > 0) return car;
    return car + glass.Scale(0.8f, 1, 1).Row(2, {0.6f, 0, 0}).At(0, 0, 1.945f) + Headlamps(0xfff6b0, 0.66f) +
           Blossom(0.21f, Hue::Marigold).TurnX(90).At(0, 0.64f, 1.96f) +
           Box({OneLane, 0.15f, 0.14f}, Hue::Steel, 0.04f).At(0, 0.27f, 1.94f);
}

Mesh SnowTrain(const Dress& dress, int index) {
    const Colour paint = index % 2 == 0 ? dress.paint : Colour(0x2f9e6a);
    const Mesh body = Block({1.32f, 1.4f, 3.9f}, paint, 0.08f).Shaded(0.8f).Up(0.25f) +
                      Box({1.35f, 0.09f, 3.92f}, Hue::Gold).Up(0.85f);
    const Mesh window = Window(0.62f, 0.52f, Hue::Cream, 0xffd166).Up(1.27f);
    Mesh car = body + Roof(Hue::White, 0xb9d4f0) + OnFlanks(window.Row(3, {1.15f, 0, 0})) + Wheels(Hue::Ink, Hue::Gold);
    if (index > 0) return car;
    const Mesh plough =
        Frustum({OneLane, 0.5f}, {1, 0.1f}, 0.5f, Hue::Yellow).Striped(Hue::Ink, 0.2f, 0).At(0, 0.05f, 1.9f);
    return car + window.Scale(0.8f, 1, 1).Row(2, {0.58f, 0, 0}).At(0, 0, 1.94f) + Headlamps(Hue::White, 0.68f) + plough;
}

Mesh SerpentWagon(const Dress& dress, int index) {
    const Mesh body = Block({1.32f, 1.35f, 3.9f}, 0x22a58a, 0.1f).Shaded(0.75f).Up(0.3f);
    const Mesh scale =
        Decal(Oval(0.42f, 0.48f, 4), Hue::Gold) + Decal(Oval(0.22f, 0.26f, 4), dress.warning).At(0, 0, 0.012f);
    Mesh car = body + Roof(dress.warning, 0xf0cf7c) + OnFlanks(scale.Row(4, {0.9f, 0, 0}).Up(1.08f)) +
               Wheels(dress.darkWood, Hue::Gold);
    if (index > 0) return car;
    const Mesh jaws = Decal(Rectangle(1.04f, 0.5f, 0.12f), 0x7a1f2a) +
                      Decal({{0.2f, 0.25f}, {0.32f, -0.14f}, {0.44f, 0.25f}}, Hue::White).Mirror().At(0, 0, 0.012f) +
                      Decal(Symmetric({{0.08f, 0}, {0.14f, -0.45f}, {0, -0.32f}}), Hue::Pink).At(0, 0, 0.02f);
    return car + jaws.At(0, 0.7f, 1.96f) + Eyes(0.17f, 0.66f, Hue::Yellow).At(0, 1.3f, 1.96f) +
           Box({0.5f, 0.1f, 0.1f}, Hue::Gold).TurnZ(16).At(0.33f, 1.49f, 1.96f).Mirror();
}

Mesh GhostTram(const Dress& dress, int index) {
    const Colour paint = index % 2 == 0 ? dress.otherPaint : dress.paint;
    const Mesh body =
        Block({1.32f, 1.4f, 3.9f}, paint, 0.08f).Shaded(0.7f).Up(0.25f) + Box({1.35f, 0.1f, 3.92f}, Hue::Ink).Up(0.72f);
    const Mesh window = Decal(Archway(0.52f, 0.66f), {}).Gradient(0xeaff9a, 0x7be35a).Unlit().Up(0.88f);
    Mesh car =
        body + Roof(Hue::Slate, 0xc9c0e8) + OnFlanks(window.Row(4, {0.88f, 0, 0})) + Wheels(Hue::Ink, Hue::Marigold);
    if (index > 0) return car;
    const Mesh grin =
        Decal(Symmetric(
                  {{0, 0.3f}, {0.16f, 0.4f}, {0.3f, 0.33f}, {0.5f, 0.64f}, {0.3f, 0.53f}, {0.16f, 0.6f}, {0, 0.5f}}),
              Hue::Yellow)
            .Unlit();
    return car + (window.Scale(0.85f, 1, 1).Row(2, {0.58f, 0, 0}) + grin).At(0, 0, 1.97f);
}
