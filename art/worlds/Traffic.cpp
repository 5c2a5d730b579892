/*
 * Assembles cars, a dumper and its trash from simple solids and registers them under "Scenery/".
 * The catalogue gets functions, so a mesh is built when its entry is called and not when
 * AddTraffic runs.
 */
#include "worlds/Traffic.h"

#include "worlds/common/Furniture.h"

namespace {

constexpr Colour Glass = 0xa8e4fa;

Mesh Car(Colour paint, float cabinLength) {
    const Mesh cabin = Frustum({1.1f, cabinLength}, {0.95f, cabinLength - 0.45f}, 0.42f, Glass) +
                       Block({1, 0.08f, cabinLength - 0.4f}, paint, 0.03f).Up(0.42f);
    // One wheel is mirrored across both axes into four, while the lamps, pale in front and red
    // behind, are mirrored sideways alone. At 1.21 they stand 0.01 clear of the body, which ends
    // at 1.2.
    return Block({1.25f, 0.45f, 2.4f}, paint, 0.12f).Shaded(0.85f).Up(0.2f) + cabin.At(0, 0.63f, -0.15f) +
           Wheel(0.25f, Hue::Ink, Hue::Steel).At(0.58f, 0.25f, 0.75f).Mirror().MirrorZ() +
           (Decal(Oval(0.1f, 0.1f, 8), 0xfff6b0).At(0.36f, 0.44f, 1.21f) +
            Panel(0.2f, 0.1f, Hue::Red).TurnY(180).At(0.36f, 0.46f, -1.21f))
               .Mirror()
               .Unlit();
}

Mesh Sack() {
    // The profile starts and ends on the axis, which closes the sack at both ends.
    return Lathe({{0, 0}, {0.2f, 0.02f}, {0.28f, 0.2f}, {0.06f, 0.44f}, {0.13f, 0.55f}, {0, 0.5f}}, Hue::Slate, 7)
        .Jitter(0.02f)
        .Smooth();
}

Mesh Dumper() {
    const Mesh cab = Block({1.3f, 1.2f, 1.1f}, Hue::White, 0.14f).At(0, 0.3f, 1.2f) +
                     Panel(1, 0.45f, Glass).At(0, 1.1f, 1.76f) + Dome(0.13f, Hue::Marigold).Unlit().At(0, 1.5f, 1.2f);
    // The sacks join the skip before it is tilted, so that they lean with it.
    const Mesh skip =
        Frustum({1.2f, 1.9f}, {1.45f, 2.4f}, 1, Hue::Green).Striped(Hue::Green * 0.85f, 0.4f, 2).Topped(Hue::Ink) +
        Sack().Scale(1.3f).Row(2, {0.55f, 0, 0.1f}).Row(3, {0, 0, 0.65f}).Up(0.85f);
    return cab + skip.TurnX(-6).At(0, 0.6f, -0.6f) + Box({1, 0.25f, 3.2f}, Hue::Slate).Up(0.42f) +
           Wheel(0.34f, Hue::Ink, Hue::Yellow).At(0.6f, 0.34f, 1.1f).Mirror().MirrorZ();
}

/// The dumper throws its trash tipped back by a quarter turn and five times as large.
Mesh AsTrash(const Mesh& mesh) {
    return mesh.TurnX(90).Scale(0.2f);
}

}  // namespace

void AddTraffic(Catalogue& catalogue) {
    const std::map<std::string, Mesh (*)()> models{
        {"TrashDumper", Dumper},
        {"Trash1", [] { return AsTrash(Sack()); }},
        {"Trash2",
         [] {
             return AsTrash(Crate({0.45f, 0.4f, 0.45f}, Hue::Wood, Hue::DarkWood));
         }},
        {"Trash3", [] { return AsTrash(Barrel(0.22f, 0.5f, Hue::Steel, Hue::Red)); }},
        {"Car1", [] { return Car(Hue::Red, 1.3f); }},
        {"Car2",
         [] {
             // The sign rests on the roof: 0.63 + 0.42 + 0.08 = 1.13.
             return Car(Hue::Yellow, 1.4f) + Block({0.4f, 0.14f, 0.16f}, Hue::White).At(0, 1.13f, -0.15f);
         }},
        {"Car3", [] { return Car(Hue::Teal, 1.9f); }},
    };
    // The function pointer is copied into the lambda, because `models` is gone once AddTraffic
    // returns.
    for (const auto& [name, make] : models)
        catalogue.push_back({"Scenery/" + name, [make = make] { return Model(make()); }});
}
