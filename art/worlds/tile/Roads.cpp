/*
 * Generates road surfaces and tunnel shells as rows of quads and slabs along z. Colours and litter
 * come from the caller's dice, but wandering lines and rough rock come from dice seeded with the
 * row number, so that two neighbouring rows work out the same shared edge. The first and last
 * edges of a piece match as well, which lets pieces join end to end. `Rib` turns half a
 * cross-section into a full one for both the vault and the hillside at its mouth.
 */
#include "worlds/tile/Roads.h"

namespace {

// The edge is one and a half lanes from the middle, 1.5 * 1.5 = 2.25; change the two together.
// Kerbs fill the rest, out to `RoadEdge`.
constexpr float LaneWidth = 1.5f, LanesEdge = 2.25f;

constexpr float MiddleLaneLight = 1.06f;

/// A slab whose bevelled rim sinks into the joints that it shares with its neighbours.
Mesh Flagstone(float width, float length, Colour colour, Colour joints) {
    constexpr float Depth = 0.025f, Bevel = 0.13f;
    const Mesh slab =
        Frustum({width, length}, {width - Bevel, length - Bevel}, Depth, colour).WithoutFacing({0, -1, 0});
    // The slab is lowered first, so its top lies at y 0 and its foot at -0.025. The test halfway
    // between tells the two rings of corners apart, and the foot takes the joint colour. The
    // underside is left out, as it faces straight down.
    return slab.Up(-Depth).PaintCorners([=](const Vertex& corner) {
        return corner.position.y < -Depth / 2 ? joints : colour * (corner.position.z > 0 ? 1.03f : 0.97f);
    });
}

Mesh Strip(float left, float right, float near, float far, Colour colour) {
    Mesh strip;
    // In this order the corners give a normal that points up; reversing them would turn the strip
    // over.
    strip.Add({left, 0, near}, {left, 0, far}, {right, 0, far}, {right, 0, near}, colour);
    return strip;
}

/// The whole of a cross-section, from the left foot over the top to the right foot.
Path Rib(const Outline& section, Vec2 scale, float z) {
    // The left half is mirrored from the foot to the crown, then the right half is walked
    // backwards from one past the crown, so that the crown appears once. Six points become eleven.
    // The section must not be empty and should end at x 0.
    Path rib;
    for (const Vec2& point : section) rib.emplace_back(-point.x * scale.x, point.y * scale.y, z);
    for (auto point = section.rbegin() + 1; point != section.rend(); ++point) rib.emplace_back(*point * scale, z);
    return rib;
}

}  // namespace

const Outline CaveSection{{4.7f, -0.6f}, {5.1f, 1.2f}, {4.7f, 2.9f}, {3.7f, 4.6f}, {2.1f, 5.9f}, {0, 6.4f}};

Mesh Flagstones(Dice& dice, const std::vector<Colour>& stones, Colour joints, int rows, float splitShare) {
    const float length = HalfTile / rows;
    return Many(rows * 3, [&](int i) {
        // Stones are numbered across and then along, so stone 7 is in lane 1 of row 2.
        const int lane = i % 3, row = i / 3;
        const auto stone = [&](float width) {
            const Colour colour = dice.Pick(stones);
            return Flagstone(width, length, colour * dice(0.97f, 1.03f) * (lane == 1 ? MiddleLaneLight : 1), joints);
        };
        const Vec3 centre(float(lane - 1) * LaneWidth, 0, (float(row) + 0.5f) * length);
        if (!dice.Chance(splitShare)) return stone(LaneWidth).At(centre);
        // Each part is shifted by half the other's width, so together they fill the lane exactly:
        // with 0.45 and 1.05 the left covers -0.75 to -0.3 and the right -0.3 to 0.75.
        const float left = dice.Pick({0.45f, 1.05f}), right = LaneWidth - left;
        const Mesh pair = stone(left).At(-right / 2, 0, 0);
        return (pair + stone(right).At(left / 2, 0, 0)).At(centre);
    });
}

Mesh Boardwalk(Dice& dice, const std::vector<Colour>& planks, Colour gaps) {
    constexpr int Rows = 28;
    constexpr float Length = HalfTile / Rows, Gap = 0.06f;
    return Many(Rows, [&](int row) {
        const float near = row * Length, far = near + Length;
        // One gap runs across at the start of each row and two run lengthwise, centred on the lane
        // borders at 0.75. The three planks below fill exactly what is left, so nothing overlaps.
        Mesh boards =
            Strip(-LanesEdge, LanesEdge, near, near + Gap, gaps) + Strip(0.73f, 0.77f, near + Gap, far, gaps).Mirror();
        for (const Vec2& span : {Vec2(-LanesEdge, -0.77f), Vec2(-0.73f, 0.73f), Vec2(0.77f, LanesEdge)}) {
            const Colour colour = dice.Pick(planks);
            boards += Strip(span.x, span.y, near + Gap, far, colour).Gradient(colour * 1.04f, colour * 0.95f, 2);
        }
        return boards;
    });
}

Mesh Trail(Dice& dice, Colour track, Colour ridge, Colour verge, const Mesh& litter) {
    constexpr int Rows = 16;
    // Each line along the road parts two bands, and wanders by so much.
    constexpr std::array<Vec2, 9> Lines{{{-RoadEdge, 0},
                                         {-2.22f, 0.13f},
                                         {-1.5f, 0.2f},
                                         {-0.83f, 0.06f},
                                         {-0.67f, 0.06f},
                                         {0.67f, 0.06f},
                                         {0.83f, 0.06f},
                                         {1.5f, 0.2f},
                                         {2.22f, 0.13f}}};
    // One colour for each stretch between neighbouring points of a row: nine lines and the fixed
    // right edge make ten points and nine bands. A new line needs a new band.
    const std::array bands{verge, track, track, ridge, track * MiddleLaneLight, ridge, track, track, verge};
    const auto across = [&](int row) {
        // Row 16 takes the seed of row 0, so the far end of the trail has the same outline as its
        // near end.
        Dice wander{uint32_t(row % Rows)};
        Path points;
        for (const Vec2& line : Lines) points.emplace_back(line.x + wander.Spread(line.y), 0, HalfTile * row / Rows);
        points.emplace_back(RoadEdge, 0, HalfTile * row / Rows);
        return points;
    };
    const Mesh surface = Many(Rows, [&](int row) {
        const Path near = across(row), far = across(row + 1);
        return Many(int(bands.size()), [&](int i) {
            return Sheet({{near[i], near[i + 1]}, {far[i], far[i + 1]}}, bands[i]);
        });
    });
    // Flecks float 0.012 above the track, and litter 0.005 above that, so that flat layers do not
    // flicker through one another.
    const Extent area{{-2.1f, 0.012f, 0.4f}, {2.1f, 0.012f, HalfTile - 0.4f}};
    const Mesh flecks = Scatter(dice, 20, area, [&] {
        const Colour colour = track * dice.Pick({0.88f, 1.14f});
        return Patch(Oval(0.16f, 0.11f, 5), colour).Scale(dice(0.6f, 1.5f));
    });
    return surface.Mottled(0.022f) + flecks + Scatter(dice, 14, area, [&] { return litter.Up(0.005f); });
}

Mesh Kerbs(Colour colour, Colour alternate) {
    // An even count keeps the colours alternating across the join: stone 9 has the second colour
    // and the next piece starts with the first.
    constexpr int Count = 10;
    constexpr float Length = HalfTile / Count, Width = RoadEdge - LanesEdge;
    return Many(Count, [&](int i) {
        const Mesh stone =
            Frustum({Width + 0.04f, Length}, {Width - 0.08f, Length - 0.08f}, 0.2f, i % 2 == 0 ? colour : alternate);
        return stone.Shaded().At(LanesEdge + Width / 2, -0.1f, (i + 0.5f) * Length).Mirror();
    });
}

Mesh Vault(const Outline& section, const std::vector<Colour>& bands, float roughness) {
    constexpr int Rows = 10;
    const auto rib = [&](int row) {
        Path points = Rib(section, {1, 1}, HalfTile * row / Rows);
        Dice dice{uint32_t(row)};
        // The first and last ribs stay smooth, so that shells meet without cracks; only the ribs
        // between them are roughened.
        for (Vec3& point : points)
            point += Vec3{dice.Spread(1), dice.Spread(1), dice.Spread(1)} * (row % Rows == 0 ? 0 : roughness);
        return points;
    };
    Mesh vault;
    for (int row = 0; row < Rows; ++row) {
        const Path near = rib(row), far = rib(row + 1);
        for (size_t i = 1; i < near.size(); ++i) {
            // Counts bands from the nearer foot, so both walls match: with eleven points, quads 1
            // and 10 take colour 0 and quads 5 and 6 colour 4. Colours repeat if there are too
            // few. Perfectly smooth vaults also get a chequered shade, since no roughness breaks
            // up their faces.
            const Colour colour = bands[std::min(i - 1, near.size() - 1 - i) % bands.size()];
            vault.Add(near[i - 1], near[i], far[i], far[i - 1],
                      colour * (roughness == 0 && (row + i) % 2 == 0 ? 0.9f : 1));
        }
    }
    return vault.Mottled(roughness * 0.25f);
}

Mesh TunnelMouth(Dice& dice, const Outline& section, Colour rock, Colour top) {
    // The ribs start outside the shell at z 1.5, narrow to a lip at 0.8 of the section just before
    // the opening, then swing out and back into a wide hill. The lip covers the rim of the tunnel,
    // which starts at z 0.
    const Mesh hill = Sheet(
        {Rib(section, {1.15f, 1.15f}, 1.5f), Rib(section, {0.8f, 0.8f}, -0.6f), Rib(section, {1.1f, 1.05f}, -1.8f),
         Rib(section, {1.7f, 1.35f}, -1), Rib(section, {2.7f, 1.6f}, 1.5f), Rib(section, {5.5f, 1.8f}, 6)},
        rock);
    return hill.Jitter(0.3f, dice.Next()).Topped(top, 0.62f).Shaded(0.75f).Mottled(0.07f);
}
