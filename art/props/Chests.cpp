/*
 * Builds treasure chests from shared parts, where a Style supplies the colours, the lock's emblem
 * and the heap inside. Base and Lid are modelled y-up with the lock towards +z. Opening turns them
 * z-up as two nodes, so that the lid can swing, while XPChest bakes both into one mesh. AddChests
 * stores builders, so a chest is made when its catalogue entry is called.
 */
#include "props/Props.h"

using namespace Hue;

namespace {

// The game opens the gem chest about a hinge at these measures.
constexpr float HalfDepth = 1.36f, BaseHeight = 1.45f;
constexpr float Width = 3.6f, LidHeight = 1.1f;

// Plain function pointers keep a Style constexpr, so an emblem or treasure lambda must capture
// nothing.
struct Style {
    Colour planks, bands;
    Mesh (*emblem)();
    Mesh (*treasure)();
};

Mesh Heap(Colour colour, const std::function<Mesh(Dice&)>& piece) {
    Dice dice("Heap");
    const Mesh mound = Dome(1, colour, 10).Scale(1.6f, 0.5f, 1.15f).Mottled(0.1f);
    return mound + Many(14, [&](int i) {
               // Fourteen pieces fill rows of 5, 5 and 4, and their height falls away with the
               // mound. Before the random shift, piece 10 lies at x -1.16 and z 0.62, hence at y
               // 0.56 - 0.19 - 0.10, about 0.28.
               const int column = i % 5, row = i / 5;
               const float x = float(column - 2) * 0.58f + dice.Spread(0.12f),
                           z = float(row - 1) * 0.62f + dice.Spread(0.12f);
               return piece(dice).At(x, 0.56f - 0.14f * x * x - 0.25f * z * z, z);
           });
}

Mesh Coins() {
    return Heap(Gold, [](Dice& dice) { return CoinShape(0.32f).Turn({dice(-85, -50), dice.Spread(60), 0}); });
}

Mesh Gems() {
    return Heap(Purple, [](Dice& dice) {
        const Colour colour = dice.Pick({Pink, Sky, Lime});
        return GemShape(0.36f, colour).Paint(colour).Mottled(0.15f).Turn({dice.Spread(50), 0, dice.Spread(50)});
    });
}

Mesh Keyhole() {
    return Extrude(Oval(0.14f, 0.14f, 8), 0.06f, Ink).Up(0.08f) +
           Extrude({{0, 0.1f}, {0.11f, -0.24f}, {-0.11f, -0.24f}}, 0.06f, Ink);
}

constexpr Style CoinStyle{0xc07a3c, Gold, Keyhole, Coins};
constexpr Style AdStyle{0x2f8fe0, 0xe4ecf7,
                        [] {
                            return Extrude({{-0.28f, 0}, {0.2f, 0.28f}, {0.2f, -0.28f}}, 0.12f, Red, 0.03f);
                        },
                        Coins};
constexpr Style GemStyle{0x8c45d9, Gold, [] { return GemShape(0.36f, 0xff4fc3).Scale(1, 1, 0.6f).Up(0.05f); }, Gems};
constexpr Style XPStyle{0x1fb59f, Gold, [] { return Extrude(Star(5, 0.42f, 0.2f), 0.16f, White, 0.04f); }, Gems};

/// Stands on y 0, with an open top.
Mesh Base(const Style& style) {
    const Mesh walls = Block({Width, BaseHeight - 0.1f, 2 * HalfDepth - 0.16f}, style.planks)
                           .Striped(style.planks * 0.86f, 0.36f)
                           .Shaded(0.78f)
                           .Topped(Ink);
    // Boxes are centred, so a frame 0.26 high rests on the ground when raised by 0.13 and ends
    // level with BaseHeight when raised by 1.32. The walls stop 0.1 lower, which leaves a rim.
    const Mesh frame =
        Box({Width + 0.2f, 0.26f, 0.3f}, style.bands, 0.06f).At(0, 0, HalfDepth - 0.13f).MirrorZ() +
        Box({0.3f, 0.25f, 2 * HalfDepth - 0.3f}, style.bands, 0.06f).At(Width / 2 - 0.06f, 0, 0).Mirror();
    const Mesh posts = Block({0.38f, BaseHeight - 0.05f, 0.38f}, style.bands * 0.92f)
                           .At(Width / 2 - 0.13f, 0.02f, HalfDepth - 0.2f)
                           .Mirror()
                           .MirrorZ();
    const Mesh handles = Hoop(0.3f, 0.06f, style.bands, 8).TurnZ(90).At(Width / 2 + 0.06f, 0.72f, 0).Mirror();
    const Mesh lock = Extrude(Rectangle(1, 1.05f, 0.25f), 0.2f, style.bands, 0.06f) + style.emblem().At(0, 0, 0.1f);
    return walls + frame.Up(0.13f) + frame.Up(BaseHeight - 0.13f) + posts + handles +
           lock.At(0, BaseHeight - 0.35f, HalfDepth + 0.08f);
}

/// A barrel top that lies on y 0.
Mesh Lid(const Style& style) {
    const auto vault = [](float width, float swell, Colour colour) {
        Outline arch;
        for (const Vec3& point : Arc(1, 0, 180, 7))
            arch.emplace_back(point.x * (HalfDepth - 0.08f + swell), point.y * (LidHeight + swell));
        return Extrude(arch, width, colour, swell / 2).TurnY(90);
    };
    const Mesh planks = vault(Width, 0, style.planks).PaintFaces([&](const Triangle& triangle) {
        const Vec3 normal = triangle.Normal();
        // The underside goes first: its -90 degrees would give stripe -3 with remainder -1, and so
        // the lighter shade.
        if (normal.y < -0.9f) return style.planks * 0.55f;
        // Seven stripes share the 180 degrees from front to back. A normal 30 degrees above +z
        // gives 30 * 7 / 180 = 1.17, so stripe 1, which is light.
        return style.planks * (int(glm::degrees(std::atan2(normal.y, normal.z)) * 7 / 180) % 2 == 0 ? 0.95f : 1.1f);
    });
    const Mesh bands = vault(0.42f, 0.1f, style.bands).At(Width / 2 - 0.13f, -0.01f, 0).Mirror() +
                       vault(0.4f, 0.08f, style.bands).Up(-0.01f);
    return planks + bands;
}

Mesh Filled(const Style& style) {
    return Base(style) + style.treasure().Up(BaseHeight - 0.1f);
}

/// The chest-opening screen's chests lie z-up, with the lock towards +y.
Model Opening(const Style& style, float hingeOffset) {
    const auto zUp = [](const Mesh& mesh) { return mesh.TurnY(180).TurnX(90); };
    Model chest;
    chest.root.Add("Base", zUp(Filled(style)));
    // The mesh shifts one way and its node the other, so the closed lid stays put while its pivot
    // moves. An offset of 1.36 hinges it at the back edge, 0 under its middle.
    chest.root.Add("Lid", zUp(Lid(style).At(0, 0, hingeOffset)), {0, -hingeOffset, BaseHeight});
    return chest;
}

Model XPChest(bool open) {
    constexpr float Scale = 0.24f;
    // The lid's back edge must lie at the origin during the turn to act as the hinge. A negative
    // angle lifts the front.
    const Mesh lid = Lid(XPStyle).At(0, 0, HalfDepth).TurnX(open ? -70 : 0).At(0, BaseHeight, -HalfDepth);
    Model model;
    Node& chest = model.root.Add("GemChest", ((open ? Filled(XPStyle) : Base(XPStyle)) + lid).Scale(Scale));
    // The mesh is scaled and not the node, so the collider is given in final units, from y 0 to
    // 0.8.
    chest.colliders.push_back({{0, 0.4f, 0}, {1, 0.8f, 0.8f}});
    return model;
}

}  // namespace

Mesh ChestShape() {
    return Base(CoinStyle) + Lid(CoinStyle).Up(BaseHeight);
}

void AddChests(Catalogue& catalogue) {
    catalogue.push_back({"Props/ChestCoin", [] { return Opening(CoinStyle, 0); }});
    catalogue.push_back({"Props/ChestAd", [] { return Opening(AdStyle, 0); }});
    catalogue.push_back({"Props/ChestGem", [] { return Opening(GemStyle, HalfDepth); }});
    catalogue.push_back({"Props/XPChestOpen", [] { return XPChest(true); }});
    catalogue.push_back({"Props/XPChestClosed", [] { return XPChest(false); }});
}
