/*
 * Assembles one tile's model out of two places, the first on negative z and the second on positive
 * z. Build lays the ground grid and both roads, darkens them under the props, drops triangles that
 * the run's camera cannot see, adds lamp light and last attaches the moving parts. Shading has to
 * come before the dropping, because the shadows are cast by the whole of m_Props. Build trims
 * m_Props and m_Floating in place and moves m_Spinners out, so a second call on the same Site
 * would not give the same model.
 */
#include "worlds/tile/ShadowMap.h"
#include "worlds/tile/Site.h"

namespace {

/// The ground's grid, finest where it comes closest to the camera.
constexpr std::array Columns{2.5f,  2.8f,  3.3f,  4.0f,  4.8f,  5.8f,  7.0f, 8.5f,
                             10.5f, 13.0f, 17.0f, 23.0f, 36.0f, 48.0f, 64.0f};
constexpr int Rows = 20;
// Both reaches equal an entry of Columns, since Ground stops at the last column that is not beyond
// the reach. A value between two entries would end the ground at the smaller one.
constexpr float RunReach = 36, TunnelReach = 5.8f;
/// Half the length over which one place's ground turns into the next one's.
constexpr float Changeover = 3;
constexpr float BendStep = 4;

/// Whether a camera anywhere over the lanes, looking down the track, can see the front of a triangle.
bool FacesRunCamera(const Triangle& triangle) {
    const Vec3 centre = triangle.Centre(), normal = triangle.Normal();
    if (centre.y < 0.05f && normal.y < -0.9f) return false;
    // The further a triangle lies to the side, the further ahead it is when it leaves the view.
    // One centred at x 12.5 is tested from (12.5 - 2.5) * 1.7 = 17 units before it, and from 60.
    for (float ahead : {std::max(1.0f, (std::abs(centre.x) - 2.5f) * 1.7f), 60.0f}) {
        for (float x : {-3.0f, 3.0f}) {
            for (float y : {1.2f, 6.0f}) {
                // The dot product is linear in the camera's position, so if none of the eight
                // corners of this box sees the front, no camera between them does either.
                if (glm::dot(normal, Vec3(x, y, centre.z - ahead) - centre) > 0) return true;
            }
        }
    }
    return false;
}

/// The editor's camera looks down on the ground from high above, so it sees what faces up.
bool FacesSky(const Triangle& triangle) {
    return triangle.Normal().y > 0.25f;
}

// Foam at depth 0 turns to shallow at 0.3 and to deep at 2. Both branches give plain shallow at
// 0.3, so no edge shows there.
Colour WaterColour(const Water& water, float depth) {
    return depth < 0.3f ? Mix(water.foam, water.shallow, depth / 0.3f)
                        : Mix(water.shallow, water.deep, (depth - 0.3f) / 1.7f);
}

/// Cuts only the triangles that are too long to follow the horizon's bend.
Mesh Bendable(const Mesh& mesh) {
    const auto isShort = [](const Triangle& triangle) {
        const auto& [a, b, c] = triangle.corners;
        const auto [low, high] = std::minmax({a.position.z, b.position.z, c.position.z});
        return high - low < BendStep * 1.5f;
    };
    // A triangle spanning 5 along z stays whole, and one spanning 7 is cut across z every 4 units.
    // The two calls use opposite tests, so each triangle lands in exactly one part.
    return mesh.Without(std::not_fn(isShort)) + mesh.Without(isShort).Sliced(2, BendStep);
}

/// Shows the pictures one at a time, over and over.
void AddFlipBook(Node& root, const std::string& name, std::span<const Mesh> pictures, float secondsEach) {
    // An empty first picture means that there is no book at all. The span itself must hold at
    // least one picture.
    if (pictures.front().triangles.empty()) return;
    Node& book = root.Add(name);
    std::vector<std::string> pages;
    for (const Mesh& picture : pictures) {
        pages.push_back(name + std::to_string(pages.size() + 1));
        // Just the first page starts active. The component finds pages by name, so the names in
        // its list must be those of the child nodes.
        book.Add(pages.back(), picture).active = pages.size() == 1;
    }
    book.components = {{"FlashSprite", {{"ButtonsToFlashBetween", pages}, {"TimeBetweenFlashes", secondsEach}}}};
}

}  // namespace

float Site::SecondShare(float z) const {
    // An even half at z 0, about 0.84 at z 1.5, and exactly 0 or 1 from 3 units away.
    return glm::smoothstep(-Changeover, Changeover, z);
}

Soil Site::SoilAt(float x, float z) const {
    const Soil first = m_First.ground(x, z), second = m_Second.ground(x, z);
    return {glm::mix(first.height, second.height, SecondShare(z)), Mix(first.colour, second.colour, SecondShare(z))};
}

// Sunken soil is replaced by the water's surface. Soil at -0.5 gives a corner at -0.3, coloured
// for a depth of 0.2.
Vertex Site::GroundCorner(float x, float z) const {
    const Soil soil = SoilAt(x, z);
    const float depth = WaterLevel - soil.height;
    if (depth <= 0) return {{x, soil.height, z}, {}, soil.colour};
    return {{x, WaterLevel, z},
            {},
            Mix(WaterColour(m_First.water, depth), WaterColour(m_Second.water, depth), SecondShare(z))};
}

Mesh Site::Ground(bool seenFromMenu) const {
    Mesh ground;
    for (int row = 0; row < Rows; ++row) {
        // Each edge is computed from its row number instead of being summed up, so a row's far
        // edge equals the next one's near edge and no crack opens.
        const float near = TileLength * row / Rows - HalfTile, far = TileLength * (row + 1) / Rows - HalfTile;
        const Place& place = row < Rows / 2 ? m_First : m_Second;
        // Where two different places meet, the rows starting within 6 units of the middle, 7 to
        // 13, keep the wide reach even if their place is enclosed.
        const bool atMouth = &m_First != &m_Second && std::abs(near) < Changeover * 2;
        const float reach = seenFromMenu ? Columns.back() : place.enclosed && !atMouth ? TunnelReach : RunReach;
        for (size_t column = 1; column < Columns.size() && Columns[column] <= reach; ++column) {
            for (float sign : {-1.0f, 1.0f}) {
                // Mirroring swaps the order of the two columns. Sorting them again keeps the
                // corners in the same turning order on both sides, so both face up.
                const auto [left, right] = std::minmax({Columns[column - 1] * sign, Columns[column] * sign});
                Mesh quad;
                quad.Add(GroundCorner(left, near).position, GroundCorner(left, far).position,
                         GroundCorner(right, far).position, GroundCorner(right, near).position, {});
                quad = quad.PaintCorners(
                    [&](const Vertex& corner) { return GroundCorner(corner.position.x, corner.position.z).colour; });
                // A quad that touches the water at its lowest corner becomes unlit as a whole,
                // shore included.
                ground += place.water.glows && quad.Bounds().low.y <= WaterLevel ? quad.Unlit() : quad;
            }
        }
    }
    return ground.Smooth(28);
}

Mesh Site::WithShade(const Mesh& ground) const {
    const ShadowMap shadows(m_Props);
    return ground.PaintCorners([&](const Vertex& corner) {
        float shade = shadows.At(corner.position);
        for (const Footprint& prop : m_Footprints) {
            if (!prop.shades || prop.radius < 0.4f) continue;
            const float distance = glm::distance(prop.centre, {corner.position.x, corner.position.z});
            // Taking the maximum keeps overlapping props from adding up to black. A prop of radius
            // 1 gives 0.7 up to a distance of 0.5 and nothing from 2.1 on.
            shade =
                std::max(shade, 0.7f * (1 - glm::smoothstep(prop.radius * 0.5f, prop.radius * 1.2f + 0.9f, distance)));
        }
        // The next tile knows nothing of these props, so their shade fades out towards the seam.
        shade *= glm::smoothstep(0.0f, 2.0f, HalfTile - std::abs(corner.position.z));
        const Colour& own = corner.colour;
        return Mix(own, Colour(own.r * 0.68f, own.g * 0.74f, own.b * 0.88f), shade);
    });
}

Mesh Site::WithLight(const Mesh& mesh) const {
    return mesh.PaintCorners([&](const Vertex& corner) {
        Vec3 light(0);
        for (const Lamp& lamp : m_Lamps) {
            const float nearness = std::max(0.0f, 1 - glm::distance(lamp.position, corner.position) / lamp.radius);
            light += Vec3(lamp.colour.r, lamp.colour.g, lamp.colour.b) * nearness;
        }
        light = glm::min(light, 1.0f) * glm::smoothstep(0.0f, 1.5f, HalfTile - std::abs(corner.position.z));
        // Screened, so that lamps show on dark stone and hardly at all in sunshine.
        const Vec3 own(corner.colour.r, corner.colour.g, corner.colour.b);
        // With full light, a channel of 0.2 rises to 0.88 but one of 0.9 just to 0.985. Channels
        // already above 1 are left as they are.
        const Vec3 lit = own + glm::max(1.0f - own, 0.0f) * light * 0.85f;
        return Colour(lit.r, lit.g, lit.b, corner.colour.a);
    });
}

void Site::AddMovingParts(Model& model) {
    Node& root = model.root;
    root.children.splice(root.children.end(), m_Spinners);
    AddFlipBook(root, "Flames", m_Flames, 0.12f);
    AddFlipBook(root, "Streams", m_Streams, 0.06f);
    if (m_Floating.triangles.empty() && m_Ripples.triangles.empty()) return;
    root.Add("Floating", Bendable(m_Floating));
    // The swing moves the parent while MeshFloat sits on the child, so the two do not work on the
    // same node.
    root.Add("Tide").Add("Ripples", m_Ripples).components = {{"MeshFloat"}};
    model.Autoplay(3.2f).Move("Floating", Swing({0, 0.09f, 0})).Move("Tide", Swing({0.22f, 0, 0.1f}, 1, 0.25f));
}

Model Site::Build(bool seenFromMenu) {
    // Roads are built from z 0 to HalfTile, so the first one is shifted back by half a tile. The
    // second is built in a statement of its own, which fixes the order in which the two draw from
    // the dice.
    Mesh ground = Ground(seenFromMenu) + m_First.road(dice).At(0, 0, -HalfTile);
    ground = WithShade(ground + m_Second.road(dice));
    if (!seenFromMenu) {
        ground =
            ground.Without([](const Triangle& triangle) { return !FacesRunCamera(triangle) && !FacesSky(triangle); });
        // Props and floating things are tested against the run's camera alone, while ground that
        // faces the sky is kept for the editor.
        for (Mesh* mesh : {&m_Props, &m_Floating}) *mesh = mesh->Without(std::not_fn(FacesRunCamera));
    }
    // Props come first: they hide ground, and what is hidden costs less to draw.
    Model model(WithLight(Bendable(m_Props) + ground));
    Node& floor = model.root.Add("Floor");
    floor.layer = 14;
    floor.colliders = {{{0, -0.5f, 0}, {8, 1, 41}}};
    AddMovingParts(model);
    return model;
}
