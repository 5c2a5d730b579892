/*
 * Hands out places for props on a tile and collects the meshes put there, sorted by how they
 * behave: fixed, floating, rippling, burning, flowing or spinning. Finding a spot and filling it
 * are separate steps, so one list can carry a prop, its flame and its light. `Claim` records a
 * circle for each spot given out and refuses overlaps, whereas `Edge` and `Span` respect only
 * reserved circles and the z limits.
 */
#include "worlds/tile/Site.h"

#include "worlds/common/Furniture.h"

namespace {

/// The run's view is narrow, so fronts that are square to the road would hardly be seen.
constexpr float TurnToRunner = 38;
constexpr int TriesPerSpot = 12;
constexpr float SeamMargin = 0.8f;

// Left of the road a prop turns to 128 degrees and right of it to -128, both partly towards -z.
float FacingRoad(float x, float turn) {
    return x < 0 ? 90 + turn : -90 - turn;
}

/// Moves a prop away from the road until no branch hangs where a runner on a roof would meet it.
Mesh ClearOfLanes(const Mesh& prop, float x) {
    // A prop at x 3 with a low corner at 1.5 intrudes by 0.5 and moves to 3.5. Corners at 3.4 or
    // higher are ignored, so crowns may overhang. At x 0 there is no outward side and nothing
    // moves.
    constexpr float ClearWidth = 2, ClearHeight = 3.4f;
    const float outwards = glm::sign(x);
    float intrusion = 0;
    for (const Triangle& triangle : prop.triangles) {
        for (const Vertex& corner : triangle.corners) {
            if (corner.position.y < ClearHeight)
                intrusion = std::max(intrusion, ClearWidth - corner.position.x * outwards);
        }
    }
    return prop.At(intrusion * outwards, 0, 0);
}

std::vector<float> Signs(Side side) {
    return side == Side::Both ? std::vector{-1.0f, 1.0f} : std::vector{side == Side::Left ? -1.0f : 1.0f};
}

}  // namespace

// Each wave makes a whole number of turns along a tile, so both ends agree. The weights add up to
// 1, which bounds the result to -1 to 1.
float Swell(float x, float z) {
    const float turn = 360 * z / TileLength;
    return 0.55f * Sin(2 * turn + x * 23 + 40) + 0.3f * Sin(3 * turn - x * 41) + 0.15f * Sin(7 * turn + x * 77);
}

float Beyond(float x, float from, float to) {
    return glm::smoothstep(from, to, std::abs(x));
}

// Both places are kept by reference and must outlive the site. Seeding by name makes a tile come
// out the same each time.
Site::Site(const Place& first, const Place& second, std::string_view name, int tileVariant)
    : dice(name), variant(tileVariant), m_First(first), m_Second(second) {}

void Site::Restrict(float from, float to) {
    m_From = from;
    m_To = to;
}

void Site::Reserve(float x, float z, float radius) {
    m_Footprints.push_back({{x, z}, radius, false});
}

bool Site::IsOpen(float x, float z) const {
    // Circles claimed by props have `shades` set and are passed over here; only those from
    // `Reserve` count.
    const auto reserves = [&](const Footprint& other) {
        return !other.shades && glm::distance(other.centre, {x, z}) < other.radius;
    };
    return z >= m_From && z <= m_To && std::ranges::none_of(m_Footprints, reserves);
}

bool Site::Claim(float x, float z, float radius) {
    const auto overlaps = [&](const Footprint& other) {
        return glm::distance(other.centre, {x, z}) < other.radius + radius;
    };
    if (z < m_From || z > m_To || std::ranges::any_of(m_Footprints, overlaps)) return false;
    m_Footprints.push_back({{x, z}, radius, true});
    return true;
}

Spots Site::At(float x, float z, float radius) {
    return Claim(x, z, radius) ? Spots{{x, z, FacingRoad(x, TurnToRunner)}} : Spots{};
}

// The count is for each side. Spots on the right lie 0.4 of a spacing further along than those on
// the left.
Spots Site::Row(float x, int count, float radius, Side side) {
    Spots spots;
    for (float sign : Signs(side)) {
        for (int i = 0; i < count; ++i) {
            // The two sides are staggered.
            const float z = (i + 0.5f + sign * 0.2f) * TileLength / count - HalfTile;
            for (Spot spot : At(x * sign, z, radius)) spots.push_back(spot);
        }
    }
    return spots;
}

Spots Site::Edge(float x, int count, Side side) {
    Spots spots;
    for (float sign : Signs(side)) {
        for (int i = 0; i < count; ++i) {
            const float z = (i + 0.5f) * TileLength / count - HalfTile;
            if (IsOpen(x * sign, z)) spots.push_back({x * sign, z, FacingRoad(sign, 0)});
        }
    }
    return spots;
}

Spots Site::Strew(int count, float near, float far, float radius, Footing footing, Side side) {
    const std::vector<float> signs = Signs(side);
    // Keeps most of a prop's circle within the tile, so that it hardly crosses the seam.
    const float reach = HalfTile - radius * SeamMargin;
    Spots spots;
    for (int i = 0; i < count; ++i) {
        // Each spot has its own stretch of road, so that nothing clumps.
        const float middle = ((i + 0.5f) / count * 2 - 1) * reach;
        if (middle < m_From || middle > m_To) continue;
        for (int attempt = 0; attempt < TriesPerSpot; ++attempt) {
            // With both sides allowed, spots alternate between them and change over after every
            // four failed attempts. The search also widens along z with each attempt, by 0.5.
            const float x = dice(near, far) * signs[(i + attempt / 4) % signs.size()];
            const float z = glm::clamp(middle + dice.Spread(reach / count + attempt * 0.5f), -reach, reach);
            const float depth = WaterLevel - SoilAt(x, z).height;
            // Soil between 0.1 above the water and 0.25 below it counts as neither land nor water,
            // which keeps props off the waterline.
            const bool suits = footing == Footing::Any || (footing == Footing::Land ? depth < -0.1f : depth > 0.25f);
            if (!suits || !Claim(x, z, radius)) continue;
            spots.push_back({x, z, FacingRoad(x, TurnToRunner + dice.Spread(30))});
            break;
        }
    }
    return spots;
}

Vec3 Site::Position(const Spot& spot) const {
    return {spot.x, std::max(SoilAt(spot.x, spot.z).height, WaterLevel), spot.z};
}

void Site::Put(const Spots& spots, const Maker& make) {
    // The turn comes before the move, so that a prop spins about its own middle. The lane check
    // needs the final position and comes last.
    for (const Spot& spot : spots) m_Props += ClearOfLanes(make().TurnY(spot.yaw).At(Position(spot)), spot.x);
}

void Site::Put(const Spots& spots, const Mesh& mesh) {
    Put(spots, [&] { return mesh; });
}

void Site::Stand(const Mesh& mesh, float x, float z, float yaw) {
    Put({{x, z, yaw}}, mesh);
}

void Site::Fence(const Spots& spots, const Mesh& length) {
    for (const Spot& spot : spots) m_Props += length.TurnY(90).At(spot.x, 0, spot.z);
}

void Site::Float(const Spots& spots, const Maker& make) {
    for (const Spot& spot : spots) m_Floating += make().TurnY(spot.yaw).At(Position(spot));
}

void Site::Span(float z, const Mesh& mesh) {
    if (IsOpen(RoadEdge, z)) m_Props += mesh.TurnY(180).At(0, 0, z);
}

// Two pictures of each flame, the second mirrored, taller and thinner, give the flicker its
// frames.
void Site::Burn(const Spots& spots, float height, float size, Colour colour) {
    for (const Spot& spot : spots) {
        const Vec3 position = Position(spot) + Vec3(0, height, 0);
        m_Flames[0] += Flame(size, colour).At(position);
        m_Flames[1] += Flame(size, colour).Scale(-0.9f, 1.15f, 0.9f).At(position);
    }
    Light(spots, height, 2.4f + size * 2, colour);
}

void Site::Light(const Spots& spots, float height, float radius, Colour colour) {
    for (const Spot& spot : spots) m_Lamps.push_back({Position(spot) + Vec3(0, height, 0), radius, colour});
}

void Site::Spin(const Spots& spots, Vec3 offset, const Mesh& mesh, float degreesPerSecond) {
    for (const Spot& spot : spots) {
        Node& axle = m_Spinners.emplace_back(Node{"Axle", {}, Position(spot), {0, spot.yaw, 0}});
        axle.Add("Spinner", mesh, offset).components = {{"Rotate", {{"rotationSpeed", degreesPerSecond}}}};
    }
}

void Site::Ripple(int count, float near, float far, Colour colour) {
    const Mesh crest =
        Patch(Symmetric({{0, 0.2f}, {0.35f, 0.1f}, {0.6f, -0.15f}, {0, -0.04f}}), colour).Unlit().Up(0.03f);
    // A radius of 0 lets crests lie close together, yet not inside circles already claimed.
    for (const Spot& spot : Strew(count, near, far, 0, Footing::Water)) {
        m_Ripples += crest.Scale(0.4f + std::abs(spot.x) * 0.08f, 1, 1.6f).At(Position(spot));
    }
}

void Site::Flow(const Spots& spots, const std::function<Mesh(float phase)>& make) {
    for (size_t frame = 0; frame < m_Streams.size(); ++frame) {
        // Phases run from 0 to 5/6 and leave out 1, which would repeat the first picture. Each
        // picture is made once and shared by all the spots.
        const Mesh picture = make(static_cast<float>(frame) / m_Streams.size());
        for (const Spot& spot : spots) m_Streams[frame] += picture.TurnY(spot.yaw).At(Position(spot));
    }
}

void Site::Add(const Mesh& mesh) {
    m_Props += mesh;
}
