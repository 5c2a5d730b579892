/*
 * Draws clouds, mountains and hills as flat pictures and wraps them round the camera. Hung does
 * the wrapping for the others: it turns x into a bearing and y into a slope, on a radius chosen by
 * the layer. Colours and haze depend on a picture's own height, so they are applied before it is
 * hung.
 */
#include "worlds/tile/Sky.h"

namespace {

constexpr float Distance = 100, LayerGap = 1.5f;
/// Pictures reach this far down, since the bend lets the camera look below the horizon.
constexpr float Foot = -12;
constexpr int CloudLayer = 1;

Mesh Cloud(Dice& dice, Colour top, Colour underside) {
    constexpr std::array Puffs{0.5f, 0.85f, 1.0f, 0.7f, 0.42f};
    const Mesh puffs = Many(int(Puffs.size()), [&](int i) {
        Outline puff;
        for (const Vec3& point : Arc(Puffs[i] * dice(0.85f, 1.15f), 0, 180, 7))
            puff.emplace_back(point.x + (i - 2) * 0.78f, point.y);
        return Decal(puff, top);
    });
    // The gradient is painted before the scaling, so each cloud runs through both colours whatever
    // its size.
    return puffs.Gradient(underside, top).Scale(1.25f, 1, 1).Scale(dice(1.5f, 3.1f));
}

}  // namespace

Mesh Hung(const Mesh& picture, float bearing, int layer) {
    const float radius = Distance - layer * LayerGap;
    return picture.Warp([=](Vec3 p) {
        const float angle = bearing - glm::degrees(p.x / Distance);
        // Both x and y are divided by Distance and not by the layer's radius, so a picture looks
        // equally large on every layer. An x of 10 is 0.1 radians, about 5.7 degrees.
        return Vec3(Sin(angle), p.y / Distance, Cos(angle)) * (radius - p.z);
    });
}

Mesh HungInBothViews(const Mesh& picture, float offset, int layer) {
    return Hung(picture, RunBearing + offset, layer) + Hung(picture, MenuBearing + offset, layer);
}

Mesh Hazed(const Mesh& picture, Colour haze, float clearHeight) {
    // Colour is set at corners, so tall triangles are first cut every 6 units of height. At y -6
    // the haze is complete, and at clearHeight the picture's own colour is back.
    return picture.Sliced(1, 6).PaintCorners(
        [=](const Vertex& corner) { return Mix(haze, corner.colour, (corner.position.y + 6) / (clearHeight + 6)); });
}

Mesh Mountain(Dice& dice, float width, float height, Colour rock, Colour cap, float capShare) {
    const Vec2 peak(dice.Spread(width * 0.08f), height), left(-width, Foot), right(width, Foot),
        fold(dice.Spread(width * 0.3f), Foot);
    // The edges run down to Foot, but capShare counts from height 0. For a height of 36 and a
    // capShare of 0.5 this gives 18 / 48 = 0.375 of the edge, which ends at height 18.
    const float share = capShare * height / (height - Foot);
    const Vec2 capLeft = glm::mix(peak, left, share), capRight = glm::mix(peak, right, share),
               capFold = glm::mix(peak, fold, share * 1.3f);
    // The notches pull the cap's lower rim up towards the peak between its tips, which makes it
    // jagged.
    const Vec2 notchLeft = glm::mix(peak, (capLeft + capFold) / 2.0f, 0.7f),
               notchRight = glm::mix(peak, (capRight + capFold) / 2.0f, 0.7f);
    const auto shaded = [](Colour colour) { return Colour(colour.r * 0.84f, colour.g * 0.88f, colour.b * 0.96f); };
    return Decal({left, fold, capFold, notchLeft, capLeft}, rock) +
           Decal({fold, right, capRight, notchRight, capFold}, shaded(rock)) +
           Decal({peak, capLeft, notchLeft, capFold}, cap) + Decal({peak, capFold, notchRight, capRight}, shaded(cap));
}

Mesh Hills(Dice& dice, float height, int bumps, Colour colour, Colour haze, int layer) {
    constexpr int Steps = 4;
    const float width = glm::two_pi<float>() * Distance / bumps;
    return Many(bumps, [&](int bump) {
        const float rise = dice(0.3f, 1) * height * 0.6f;
        std::vector<Path> rows(2);
        for (int i = 0; i <= Steps; ++i) {
            // The sine is 0 at both ends, so each hill starts and ends at height * 0.4 - 1.5 and
            // meets its neighbours whatever its own rise.
            rows[0].emplace_back(width * i / Steps, height * 0.4f + rise * Sin(180.0f * i / Steps) - 1.5f, 0);
            rows[1].emplace_back(width * i / Steps, -6, 0);
        }
        const Mesh hill = Sheet(rows, colour).PaintCorners([=](const Vertex& corner) {
            return Mix(haze, colour, (corner.position.y + 6) / (height + 3));
        });
        return Hung(hill, 360.0f * bump / bumps, layer);
    });
}

Model WithClouds(const Mesh& still, Dice& dice, int count, Colour top, Colour underside) {
    const Mesh clouds = Many(count, [&](int i) {
        const float height = std::array{6.5f, 15.0f, 10.0f, 22.0f}[i % 4] + dice.Spread(1.5f);
        return Hung(Cloud(dice, top, underside).Up(height), 360.0f * i / count, CloudLayer);
    });
    Model model(still.Unlit());
    model.root.Add("Clouds", clouds.Unlit());
    // A full turn ends where it began, and linear easing keeps the speed even, so the repeat does
    // not show.
    model.Autoplay(600).Turn("Clouds", {{0, {0, 0, 0}}, {1, {0, 360, 0}}}, Ease::Linear);
    return model;
}
