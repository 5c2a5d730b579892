/*
 * Models the boards and registers them in the catalogue with their animation. A shape function
 * returns a plain mesh, usually a Deck with flat artwork laid on it by Print and curled by Rocker.
 * Rideable then hangs that mesh from a carrier and gives it the rider's clips. AddBoards stores
 * functions and not meshes, so a board is made when its recipe is built.
 */
#include "characters/Cast.h"
#include "props/Ornaments.h"

using namespace Hue;

namespace {

// Boards are modelled with the top of the deck at y 0 and the nose towards +z.
constexpr float Thickness = 0.05f;

Mesh Deck(const Outline& outline, Colour top, Colour rim) {
    // A slab grows upwards from y 0, so it is lowered by its thickness to bring its top to 0.
    return Slab(outline, Thickness, rim, 0.014f).Topped(top, 0.95f).Up(-Thickness);
}

/// Lays flat artwork on the deck, its y towards the nose.
Mesh Print(const Mesh& artwork, int layer = 1) {
    // Swapping y and z alone would mirror the artwork and turn its faces over; negating x as well
    // makes it a rotation. Layers are 0.003 apart and the artwork's own z counts as further
    // layers, so layer 2 with z 1 lies at 0.009.
    return artwork.Warp([=](Vec3 p) { return Vec3(-p.x, 0.003f * (float(layer) + p.z), p.y); });
}

/// Curls the nose and the tail upwards, beyond where the feet stand.
Mesh Rocker(const Mesh& mesh, float curl) {
    // Lift grows with the square of the distance past 0.3, counted in steps of 0.1, and is
    // straight in between. At z 0.55 there are 2.5 steps, giving 4 + 0.5 * 5 = 6.5 times the curl.
    // The slices must match the step length, because the surface can bend only where it has
    // vertices.
    return mesh.Sliced(2, 0.1f).Warp([=](Vec3 p) {
        // Straight between slices, so that the layers of a print stay apart.
        const float steps = std::max(std::abs(p.z) - 0.3f, 0.0f) / 0.1f, whole = std::floor(steps);
        return p + Vec3(0, curl * (whole * whole + (steps - whole) * (2 * whole + 1)), 0);
    });
}

/// The right half of an outline, smoothed and completed.
Outline Hull(const Path& half) {
    Outline outline;
    for (const Vec3& point : Curve(half)) outline.emplace_back(point);
    return Symmetric(outline);
}

Mesh Thrusters(Colour housing, Colour glow) {
    // Unlit applies to the flame alone, so the housing is still shaded.
    const Mesh pod =
        Taper(0.05f, 0.035f, 0.16f, housing, 7).Smooth() + Flame(0.045f, 0.2f).Gradient(glow, White).Unlit();
    return pod.TurnX(90).At(0.1f, -0.07f, -0.42f).Mirror();
}

Mesh Classic() {
    const Mesh art = Print(Decal(Rectangle(0.12f, 0.86f), White)) + Print(Decal(Rectangle(0.05f, 0.86f), Marigold), 2);
    // Deck and stripes go through Rocker together so that they bend alike. The thrusters are added
    // afterwards and stay straight.
    return Rocker(Deck(Rectangle(0.38f, 0.98f, 0.17f), Red, Cream) + art, 0.016f) + Thrusters(Slate, Sky);
}

Mesh Surf() {
    const Mesh deck = Deck(Hull({{0.06f, -0.55f, 0}, {0.19f, -0.2f, 0}, {0.18f, 0.25f, 0}, {0, 0.66f, 0}}), Sky, White);
    const Mesh art = Print(Decal(Rectangle(0.03f, 1.1f), White)) + Print(Daisy(0.1f, Pink, Yellow).Up(0.33f), 2) +
                     Print(Decal(Rectangle(0.26f, 0.05f), Yellow).Row(2, {0, 0.09f, 0}).Up(-0.3f), 2);
    return Rocker(deck + art, 0.006f) +
           Extrude({{0, 0}, {0.16f, 0}, {0.2f, -0.11f}}, 0.02f, Pink).TurnY(90).At(0, -0.04f, -0.3f);
}

Mesh Melon() {
    const Mesh rind = Dome(1, Green, 16).TurnX(180).Scale(0.26f, 0.13f, 0.52f).Smooth().Striped(0x237a35, 0.065f, 0);
    // The discs rise by 0.003 each, up to 0.006, and the seeds are printed on layer 3, at 0.009,
    // to lie above them all.
    const Mesh flesh = (Disc(1, Green, Green, 16) + Disc(0.93f, Cream, Cream, 16).Up(0.003f) +
                        Disc(0.83f, 0xff3d55, 0xff7080, 16).Up(0.006f))
                           .Scale(0.26f, 1, 0.52f);
    const Mesh seeds = Many(10, [](int i) {
        // Ten seeds go round an ellipse, and the opposite turn points each one outwards from the
        // middle.
        return Spot(0.014f, 0.028f, Ink, 5).TurnZ(-36.0f * i).At(0.13f * Sin(36.0f * i), 0.32f * Cos(36.0f * i), 0);
    });
    return rind + flesh + Print(seeds, 3);
}

Mesh Leaf() {
    const Mesh deck =
        Deck(Hull({{0, -0.46f, 0}, {0.24f, -0.27f, 0}, {0.22f, 0.17f, 0}, {0, 0.62f, 0}}), 0x5ccb45, 0x2f9440);
    const Mesh veins = Stroke({{0, -0.43f, 0}, {0, 0.52f, 0}}, 0.026f, 0xc9f58a) + Many(4, [](int i) {
                           // The square makes side veins shorten faster towards the nose, as the
                           // leaf narrows: 0.18, 0.172, 0.148 and 0.108 across.
                           return Stroke({{0, 0, 0}, {0.18f - 0.008f * i * i, 0.13f, 0}}, 0.016f, 0xc9f58a)
                               .Up(-0.35f + 0.17f * i)
                               .Mirror();
                       });
    const Mesh ladybird = Dome(0.05f, Red).Smooth() + Ball(0.025f, Ink, 5).At(0, 0.012f, 0.045f) +
                          Ball(0.012f, Ink, 4).At(0.022f, 0.038f, 0).Mirror();
    // The ladybird is not passed through Rocker. It sits at z -0.3, where the curl has yet to
    // begin, so it still touches the deck.
    return Rocker(deck + Print(veins), 0.012f) +
           Strand({{0, -0.02f, -0.42f}, {0, 0.02f, -0.56f}, {0.04f, 0.11f, -0.62f}}, {0.026f, 0.016f}, 0x2f9440) +
           ladybird.At(0.12f, 0.005f, -0.3f);
}

Mesh Glacier() {
    // Written out point by point, because the ice is meant to be uneven and Symmetric would make
    // its halves match.
    const Outline floe{{0, 0.58f},  {0.17f, 0.36f},  {0.25f, 0.05f},   {0.19f, -0.2f},  {0.22f, -0.44f},
                       {0, -0.52f}, {-0.2f, -0.42f}, {-0.25f, -0.08f}, {-0.18f, 0.15f}, {-0.19f, 0.38f}};
    const Mesh crystal = Lathe({{0.035f, 0}, {0.05f, 0.13f}, {0, 0.21f}}, Sky, 5).Gradient(Sky, White);
    const Mesh arm = Stroke({{0, 0, 0}, {0, 0.14f, 0}}, 0.018f, Sky) +
                     Stroke({{-0.04f, 0.12f, 0}, {0, 0.08f, 0}, {0.04f, 0.12f, 0}}, 0.016f, Sky);
    return Slab(floe, 0.1f, 0x7fd4f7, 0.03f).Mottled(0.1f).Topped(0xeefaff, 0.95f).Up(-0.1f) +
           Print(Many(6, [&](int i) { return arm.TurnZ(60.0f * i); })) + crystal.TurnX(-40).At(0, -0.02f, -0.42f) +
           crystal.Scale(0.7f).Turn({-40, 0, -30}).At(0.11f, -0.02f, -0.39f).Mirror();
}

Mesh Sunstone() {
    const Outline steps = Symmetric({{0.08f, -0.52f},
                                     {0.08f, -0.43f},
                                     {0.16f, -0.43f},
                                     {0.16f, -0.32f},
                                     {0.23f, -0.32f},
                                     {0.23f, 0.32f},
                                     {0.16f, 0.32f},
                                     {0.16f, 0.43f},
                                     {0.08f, 0.43f},
                                     {0.08f, 0.52f}});
    const Mesh sun = Decal(Star(12, 0.2f, 0.13f), Gold) + Spot(0.105f, 0.105f, Teal, 12).At(0, 0, 1) +
                     Spot(0.055f, 0.055f, Red, 8).At(0, 0, 2);
    const Mesh jewel = Cone(0.06f, 0.05f, Teal, 4).TurnY(45).At(0, 0, 0.39f) +
                       Frustum({0.06f, 0.06f}, {0.03f, 0.03f}, 0.025f, Gold).At(0.17f, 0, 0.26f).Mirror();
    // MirrorZ repeats the jewels at the other end, so they are modelled for the nose alone.
    return Slab(steps, 0.08f, Gold, 0.014f).Topped(0xb5653a, 0.95f).Up(-0.08f) + Print(sun) + jewel.MirrorZ();
}

Mesh Pizza() {
    const Mesh slice = Deck({{0, 0.64f}, {-0.3f, -0.4f}, {0, -0.46f}, {0.3f, -0.4f}}, 0xffd24d, 0xe0562b);
    const Mesh crust =
        Strand({{-0.32f, 0, -0.4f}, {0, 0, -0.47f}, {0.32f, 0, -0.4f}}, {0.05f, 0.062f, 0.05f}, 0xdb9a4e, 7);
    Mesh toppings;
    for (const Vec2& place : {Vec2{-0.13f, -0.28f}, {0.12f, -0.23f}, {-0.04f, -0.03f}, {0.04f, 0.17f}, {0, 0.35f}}) {
        // Multiplying the position by 400 serves just to vary the angles: a y of -0.28 gives -112
        // degrees and 0.35 gives 140. The strip lies 0.09 further back than its round slice, which
        // keeps it mostly uncovered.
        toppings += Cylinder(0.058f, 0.01f, 0xd3322c, 9).At(place.x, 0, place.y) +
                    Print(Spot(0.016f, 0.032f, Green, 5).TurnZ(400 * place.y).At(place.x * 0.6f, place.y - 0.09f, 0));
    }
    return slice + crust + toppings;
}

Mesh Shark() {
    const Colour hide = 0x5c86b8;
    const Mesh body = Ball({0.21f, 0.085f, 0.55f}, hide, 12).Gradient(White, hide * 0.9f).Topped(hide, 0.2f).Up(-0.07f);
    const Mesh eye = Spot(0.034f, 0.04f, White, 8) + Spot(0.018f, 0.022f, Ink, 6).At(0, 0.008f, 1);
    const Mesh teeth = Many(7, [](int i) {
        // The teeth follow an arc from -81 to 81 degrees, with the middle one furthest forward at
        // z 0.545. The half turn points the cones down.
        return Cone(0.02f, 0.04f, White, 3)
            .TurnX(180)
            .At(0.125f * Sin(27.0f * (i - 3)), -0.075f, 0.41f + 0.135f * Cos(27.0f * (i - 3)));
    });
    const Mesh tail =
        Extrude({{0, -0.03f}, {0.2f, -0.1f}, {0.14f, 0.02f}, {0.25f, 0.22f}, {0, 0.04f}}, 0.035f, hide, 0.01f)
            .TurnY(90)
            .At(0, -0.06f, -0.48f);
    const Mesh dorsal =
        Extrude({{0, 0}, {0.15f, 0}, {0.15f, 0.17f}}, 0.035f, hide * 0.85f, 0.01f).TurnY(90).At(0, -0.03f, -0.26f);
    // The back is curved, so the eyes are stamped on it from above; Print would leave them on a
    // flat plane.
    return body + StampTop(body, eye.At(0.07f, 0.37f, 0).Mirror()) + teeth + tail + dorsal +
           Slab({{0.15f, 0.22f}, {0.4f, -0.06f}, {0.15f, 0.02f}}, 0.03f, hide, 0.008f).Up(-0.09f).Mirror();
}

Mesh Ghost() {
    const Outline sheet = Symmetric({{0, -0.62f},
                                     {0.07f, -0.42f},
                                     {0.19f, -0.56f},
                                     {0.22f, -0.2f},
                                     {0.22f, 0},
                                     {0.34f, 0.04f},
                                     {0.33f, 0.13f},
                                     {0.22f, 0.18f},
                                     {0.21f, 0.38f},
                                     {0.13f, 0.52f},
                                     {0, 0.56f}});
    const Mesh face = Spot(0.035f, 0.05f, Ink, 8).At(0.075f, 0.42f, 0).Mirror() + Spot(0.04f, 0.04f, Ink, 8).Up(0.3f);
    return Rocker(Deck(sheet, White, White).Gradient(0x9d8cff, 0xf2fff8, 2) + Print(face), 0.012f);
}

Mesh Carpet() {
    const Mesh diamond = Decal(Star(2, 0.14f, 0.11f), Gold) + Decal(Star(2, 0.07f, 0.055f), Teal).At(0, 0, 1);
    // Border, field and diamonds take layers 1 to 3. The inner diamond's z of 1 raises it to
    // 0.012, above the outer one at 0.009.
    const Mesh art = Print(Decal(Rectangle(0.42f, 0.92f), Gold)) + Print(Decal(Rectangle(0.36f, 0.86f), 0xb3264a), 2) +
                     Print(diamond.Row(3, {0, 0.28f, 0}), 3);
    const Mesh tassels = Cone(0.025f, 0.09f, Gold, 4).TurnX(-90).At(0, -0.01f, 0.57f).Row(5, {0.11f, 0, 0}).MirrorZ();
    // A box is centred on its origin, so half its thickness brings the top to 0. The tassels bend
    // with the cloth because they are added inside Rocker.
    return Rocker(Box({0.48f, 0.025f, 1}, Purple).Up(-0.0125f) + art + tassels, 0.018f);
}

Mesh Neon() {
    const Outline dart = Symmetric({{0, -0.38f}, {0.24f, -0.54f}, {0.18f, 0.24f}, {0, 0.6f}});
    const Mesh chevron = Stroke({{-0.1f, -0.06f, 0}, {0, 0.04f, 0}, {0.1f, -0.06f, 0}}, 0.04f, 0x35f5ff);
    // The bright slab is wider and longer than the deck and spans y -0.04 to -0.01. It therefore
    // shows as a glowing edge all round without covering the top.
    return Deck(dart, 0x221c45, Ink) + Slab(dart, 0.03f, 0xff3fd0).Scale(1.15f, 1, 1.08f).Up(-0.04f).Unlit() +
           Print(chevron.Row(4, {0, 0.17f, 0})).Unlit() + Thrusters(Ink, 0xff3fd0);
}

Mesh Comet() {
    const Mesh tail =
        Deck(
            Symmetric({{0, -0.68f}, {0.07f, -0.4f}, {0.19f, -0.56f}, {0.17f, -0.25f}, {0.26f, -0.32f}, {0.17f, 0.32f}}),
            White, White)
            .Gradient(Purple, Sky, 2);
    const Mesh sparks = Decal(Star(4, 0.05f, 0.015f), White);
    // The star is 0.075 thick and lowered by 0.065, so it stands 0.01 above the deck and hides the
    // tail's front end.
    return tail + Slab(Star(5, 0.3f, 0.16f), 0.075f, Gold, 0.02f).Topped(Yellow, 0.95f).At(0, -0.065f, 0.33f) +
           Print(sparks.At(0.08f, -0.05f, 0) + sparks.At(-0.09f, -0.25f, 0) + sparks.Scale(0.7f).At(0, -0.42f, 0))
               .Unlit();
}

Mesh Blossom() {
    const Mesh leaf = Slab(Hull({{0, 0, 0}, {0.09f, 0.16f, 0}, {0, 0.4f, 0}}), 0.02f, Green).At(0, -0.07f, 0.26f);
    // Unequal scaling presses the round bloom into a long, low board, and the green dome closes it
    // from below.
    return MarigoldBloom(1, 12).TurnX(-90).Scale(0.38f, 0.14f, 0.48f).Up(-0.035f) +
           Dome(1, Green, 8).TurnX(180).Scale(0.24f, 0.08f, 0.3f).Up(-0.037f) + leaf.TurnY(155).Mirror() +
           leaf.Scale(0.9f, 1, 0.9f);
}

// The name becomes the last part of the catalogue path, so renaming an entry changes where its
// file is written; the function's own name has no such effect.
constexpr std::pair<const char*, Mesh (*)()> Boards[] = {
    {"Classic", Classic},   {"Surf", Surf},   {"Melon", Melon},      {"Leaf", Leaf},   {"Glacier", Glacier},
    {"Sunstone", Sunstone}, {"Pizza", Pizza}, {"Shark", Shark},      {"Ghost", Ghost}, {"Carpet", Carpet},
    {"Neon", Neon},         {"Comet", Comet}, {"Marigold", Blossom},
};

/// The board hangs from a node that moves just as the rider's body does, so the feet stay on the deck.
Model Rideable(const Mesh& board) {
    Model model;
    // The deck's offset is relative to the carrier, so the pivot is subtracted again. At rest the
    // deck is at DeckHeight, while rotations of the carrier turn about the pivot.
    model.root.Add("Carrier", {}, Skeleton::Pivot)
        .Add("Deck", board, Vec3(0, Skeleton::DeckHeight, 0) - Skeleton::Pivot);
    // A board is also told to play these two of its rider's other clips, and just lies there.
    const Act still = [](float) { return Pose(); };
    // Taking the rider's own list keeps clip names, lengths and body motion the same for both.
    Moves moves = BoardMoves();
    moves.push_back({"Running_Run", 1, Wrap::Loop, still});
    moves.push_back({"HB_Char_Swim", 1, Wrap::Hold, still});
    for (const Move& move : moves) {
        // The carrier follows the body, and the deck's own turn is added below it, so a kickflip
        // rolls the board without the rider. The act is copied into the function because `moves`
        // is local and ends with this call.
        AnimateCarrier(model, "Carrier", move).Turn("Deck", [act = move.act](float phase) {
            return act(phase)[Pose::BoardTurn];
        });
    }
    return model;
}

}  // namespace

void AddBoards(Catalogue& catalogue) {
    for (const auto& [name, shape] : Boards) {
        // The shape is captured by copy, since the recipe outlives the loop. BakeModels calls
        // build() from several threads, so shape functions must not share state that they change.
        catalogue.push_back({std::string("Boards/") + name, [shape = shape] { return Rideable(shape()); }});
    }
}
