/*
 * Builds the gear that the runner wears or hangs from, and the blob shadow. The simpler pieces are
 * single meshes; the jetpack adds flame nodes, and the rocket and helicopter are node trees with
 * clips. Clips reach nodes by name, so the names given to Add must match those in Turn, Move and
 * Scale. The rocket's start, loop and end clips meet at the same worn size, so they can follow one
 * another.
 */
#include "props/Props.h"

using namespace Hue;

namespace {

Model Shadow() {
    const Colour shade = Colour(0x141230).Alpha(0.42f);
    // The rings lie at radii 0.36 and 0.2, so the 0.3 test clears the outer one alone and the
    // shade fades out between them.
    const Mesh blob = Lathe({{0.36f, 0}, {0.2f, 0}, {0, 0}}, shade, 16).PaintCorners([&](const Vertex& corner) {
        return glm::length(corner.position) > 0.3f ? shade.Alpha(0) : shade;
    });
    // Above the lanes' pads and markings.
    return Model(blob.Up(0.045f).Blend());
}

/// About the centre of a head. The game turns helmets by (-90, 0, 0), so they are stored z-up.
Model Headgear(Colour shell, Colour trim, const Mesh& crest) {
    const Mesh dome =
        Dome(0.275f, shell, 14).Smooth().Scale(1, 0.86f, 0.97f).Shaded(0.85f) + Hoop(0.268f, 0.024f, trim, 14);
    const Mesh earGuards = Cylinder(0.08f, 0.045f, trim, 8, 0.015f).TurnZ(-90).At(0.24f, -0.03f, 0).Mirror();
    // Dome and crest tip together before the ear guards join, which keeps the guards level. The
    // last turn takes y to z, and the game's -90 undoes it.
    return Model(((dome + crest).TurnX(-17).Up(0.04f) + earGuards).TurnX(90));
}

Model Jetpack() {
    const Mesh tank = Lathe({{0.05f, -0.12f}, {0.07f, -0.08f}, {0.07f, 0.07f}}, 0xeef3fa, 8).Smooth() +
                      Lathe({{0.072f, 0.07f}, {0.05f, 0.13f}, {0, 0.18f}}, Red, 8).Smooth() +
                      Taper(0.06f, 0.035f, 0.06f, Slate).Up(-0.17f) +
                      Extrude({{0.06f, 0.02f}, {0.14f, -0.07f}, {0.14f, -0.14f}, {0.06f, -0.09f}}, 0.018f, Red);
    Model jetpack(Box({0.2f, 0.2f, 0.07f}, Slate, 0.02f).At(0, 0, -0.025f) + tank.At(0.08f, 0, -0.1f).Mirror() +
                  Extrude(Lightning(0.14f), 0.02f, Yellow).At(0, 0, -0.16f));
    // The first entry fixes the pair's type for the second. A flame node shares the x and z of its
    // tank, sits at the tank's foot and starts inactive.
    for (const auto& [name, x] : {std::pair{"LeftFlame", -0.08f}, {"RightFlame", 0.08f}}) {
        Node& flame = jetpack.root.Add(name, {}, {x, -0.17f, -0.1f});
        flame.active = false;
        flame.components.push_back({"Effect", {{"name", std::string("JetpackFlame")}}});
    }
    return jetpack;
}

/// Above a rider who lies on the air and holds its bar.
Model Glider() {
    const Mesh sail = Sheet({{{0, 0.06f, -0.45f}, {0.6f, 0, -0.35f}, {1.25f, -0.1f, -0.6f}},
                             {{0, 0.1f, 0.1f}, {0.6f, 0.09f, 0}, {1.25f, -0.08f, -0.45f}},
                             {{0, 0.04f, 0.8f}, {0.6f, 0.02f, 0.35f}, {1.25f, -0.1f, -0.3f}}},
                            Marigold);
    const Mesh spars = Tube({{0, 0.04f, 0.8f}, {0.6f, 0.02f, 0.35f}, {1.25f, -0.1f, -0.3f}}, {0.025f}, Teal, 5) +
                       Tube({{0, 0.06f, 0.2f}, {0.34f, -0.7f, 0.36f}, {0, -0.7f, 0.36f}}, {0.016f}, Steel, 5);
    // Sail and spars are modelled for x from 0 up, and Mirror adds the other wing along the centre
    // line. The lift puts the bar at 1.15 - 0.7 = 0.45.
    return Model((sail.Striped(Cream, 0.25f, 0).TwoSided() + spars).Mirror().Up(1.15f));
}

/// A firework strapped to the runner's back.
Model DeathRocket() {
    const Mesh fin = Extrude({{0.12f, -0.12f}, {0.3f, -0.34f}, {0.3f, -0.5f}, {0.12f, -0.38f}}, 0.03f, Yellow);
    const Mesh hull =
        Lathe({{0, -0.4f}, {0.12f, -0.4f}, {0.17f, -0.2f}, {0.17f, 0.3f}}, White, 10).Smooth().Striped(Red, 0.15f) +
        Lathe({{0.17f, 0.3f}, {0.2f, 0.3f}, {0.12f, 0.48f}, {0, 0.64f}}, Blue, 10).Smooth() + fin.Ring(4).TurnY(45) +
        Taper(0.13f, 0.08f, 0.1f, Slate).Up(-0.5f);
    Model model;
    model.root.components.push_back({"AudioSource"});
    Node& rocket = model.root.Add("Rocket", hull, {0, 0.5f, -0.27f});
    rocket.euler = {32, 0, 0};
    // As a child of the rocket, the exhaust takes on its tilt, shake and size, so its own scale is
    // relative to the rocket's.
    rocket.Add("Exhaust", Flame(0.15f, 0.8f), {0, -0.5f, 0});

    // Any larger, and it would hide the runner from the camera behind.
    const Vec3 worn(0.58f), gone(0.001f), whole(1);
    // Swing's count is ten per second, rounded to a whole number: 13 for 1.25 seconds, 4 for 0.4
    // and 30 for 3.
    const auto animate = [&](const char* name, float seconds, Wrap wrap, Motion size, Motion exhaust) {
        model.Animate(name, seconds, wrap)
            .Scale("Rocket", std::move(size))
            .Scale("Exhaust", std::move(exhaust))
            .Move("Rocket", Swing({0.01f, 0.006f, 0}, std::round(seconds * 10)));
    };
    // Key times are fractions of the clip. The rocket overshoots its worn size at 0.19 seconds and
    // settles by 0.31; the exhaust coughs once halfway, then grows to full size by the end.
    animate("Running_DeathRocketStart", 1.25f, Wrap::Once, Keyed({{0, gone}, {0.15f, worn * 1.25f}, {0.25f, worn}}),
            Keyed({{0.4f, gone}, {0.5f, whole * 0.4f}, {0.6f, gone}, {1, whole}}));
    animate("Running_DeathRocketLoop", 0.4f, Wrap::Loop, Keyed({{0, worn}}), Swing({0.08f, 0.22f, 0.08f}, 3, 0, whole));
    // The exhaust cuts out, coughs at 0.48 seconds and is gone by 0.75, while the rocket stays
    // until 1.65 and then shrinks away. Wrap::Hold keeps that last pose.
    animate("Running_DeathRocketEnd", 3, Wrap::Hold, Keyed({{0.55f, worn}, {0.65f, gone}}),
            Keyed({{0, whole}, {0.1f, gone}, {0.16f, whole * 0.5f}, {0.25f, gone}}));
    return model;
}

Mesh Fuselage() {
    const Mesh cabin = Ball({0.75f, 0.7f, 1.1f}, Marigold, 12).PaintFaces([](const Triangle& triangle) {
        const Vec3 centre = triangle.Centre();
        return centre.y < -0.25f ? Cream : centre.z > 0.3f && centre.y > 0 ? Colour(0x8fe0ff) : Marigold;
    });
    const Mesh boom =
        Strand({{0, 0.15f, -0.8f}, {0, 0.4f, -2.5f}}, {0.32f, 0.1f}, Marigold, 8) +
        Extrude({{0, 0}, {0.4f, 0}, {0.6f, 0.65f}, {0.35f, 0.65f}}, 0.07f, Teal).TurnY(90).At(0, 0.35f, -2.15f);
    // MirrorZ applies to the rod alone and gives the skid its second strut; the later Mirror
    // copies the whole skid to the other side.
    const Mesh skid = Tube({{0.6f, -0.95f, -0.8f}, {0.6f, -0.95f, 0.7f}, {0.6f, -0.8f, 1}}, {0.05f}, Slate) +
                      Rod({0.4f, -0.5f, 0.4f}, {0.6f, -0.95f, 0.4f}, 0.04f, Slate).MirrorZ();
    const Mesh rope =
        Rod({0, -0.6f, 0}, {0, -2.3f, 0}, 0.02f, Wood, 4) + Rod({-0.3f, -2.3f, 0}, {0.3f, -2.3f, 0}, 0.03f, Red);
    return cabin + boom + skid.Mirror() + rope + Taper(0.25f, 0.08f, 0.35f, Slate).Up(0.62f);
}

/// It hovers with its trapeze over the runner's head.
Model Helicopter() {
    Model model;
    model.root.components.push_back({"AudioSource"});
    Node& craft = model.root.Add("Craft", Fuselage(), {0, 3.5f, 0});
    craft.Add(
        "Rotor",
        (Box({0.2f, 0.04f, 1.7f}, Slate).At(0, 0, 0.85f) + Box({0.2f, 0.04f, 0.3f}, Yellow).At(0, 0, 1.85f)).Ring(4),
        {0, 0.98f, 0});
    craft.Add("TailRotor", Box({0.03f, 0.8f, 0.1f}, Slate), {0.14f, 0.5f, -2.45f});

    // The rotors make 4 and 6 whole turns per clip at a steady rate, so the loop shows no jump.
    // The explicit reference return lets callers add tracks to the model's own clip and not to a
    // copy.
    const auto fly = [&](const char* name, Wrap wrap) -> Clip& {
        return model.Animate(name, 1.5f, wrap)
            .Turn("Rotor", {{0, {0, 0, 0}}, {1, {0, 1440, 0}}}, Ease::Linear)
            .Turn("TailRotor", {{0, {0, 0, 0}}, {1, {2160, 0, 0}}}, Ease::Linear);
    };
    // The craft comes in from 5 up and 10 back with its nose down, rears to -10 degrees at three
    // quarters, and ends on the zero pose that Chopper_Idle swings about.
    fly("Chopper", Wrap::Once)
        .Move("Craft", {{0, {0, 5, -10}}, {1, {0, 0, 0}}})
        .Turn("Craft", {{0, {22, 0, 0}}, {0.75f, {-10, 0, 0}}, {1, {0, 0, 0}}});
    fly("Chopper_Idle", Wrap::Loop).Move("Craft", Swing({0, 0.08f, 0})).Turn("Craft", Swing({0, 0, 3}));
    return model;
}

}  // namespace

void AddGear(Catalogue& catalogue) {
    catalogue.push_back({"Props/Shadow", Shadow});
    catalogue.push_back({"Props/Helmet", [] {
                             return Headgear(Blue, White, Ball({0.04f, 0.09f, 0.22f}, Yellow).Up(0.19f));
                         }});
    catalogue.push_back({"Props/MagnetHelmet", [] { return Headgear(0xdfe7f2, Red, MagnetShape(0.36f).Up(0.38f)); }});
    catalogue.push_back({"Props/Jetpack", Jetpack});
    catalogue.push_back({"Props/Glider", Glider});
    catalogue.push_back({"Props/DeathRocket", DeathRocket});
    catalogue.push_back({"Props/Helicopter", Helicopter});
}
