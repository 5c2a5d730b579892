/*
 * Paints nine small shapes by formula into one square two-channel texture, and tells callers where
 * in it a sprite lies. Each painter takes a point in -1..1, y up, and returns its coverage and
 * grey; PaintAtlas samples it at the centre of every texel of its cell. Bind uploads the result
 * once and afterwards only binds it. Painting and Coordinates number the cells alike, row by row
 * from the lowest, so they must change together.
 */
#include "platform/render/ParticleAtlas.h"

#include <GLES3/gl3.h>

namespace {

constexpr int CellSize = 64, Columns = 4, AtlasSize = CellSize * Columns;

struct Texel {
    float cover;
    float grey = 1;
};

/// Full coverage at a negative distance from a shape's edge, with a soft rim.
float Inside(float distance) {
    // A cell is 2 units wide, so the rim runs from about -0.023 to 0.023, which is one and a half
    // texels, and the edge itself has coverage 0.5.
    return Clamp01(0.5f - distance * CellSize / 3);
}

float Glow(float distance) {
    return 1 - glm::smoothstep(0.0f, 0.95f, distance);
}

Texel Dot(Vec2 p) {
    return {Glow(glm::length(p))};
}

Texel Disc(Vec2 p) {
    return {Inside(glm::length(p) - 0.9f), glm::distance(p, Vec2(-0.25f, 0.3f)) < 0.75f ? 1 : 0.88f};
}

/// A cartoon cloud: a ring of lobes, each shaded along its lower edge.
Texel Puff(Vec2 p) {
    // Centre x, centre y and radius of each lobe.
    constexpr std::array<Vec3, 6> Lobes{{{-0.05f, 0.42f, 0.48f},
                                         {0.45f, 0.18f, 0.42f},
                                         {-0.48f, 0.08f, 0.43f},
                                         {0.33f, -0.36f, 0.45f},
                                         {-0.27f, -0.4f, 0.42f},
                                         {0, 0, 0.5f}}};
    const auto distance = [&](Vec2 point) {
        float nearest = 1;
        for (const Vec3& lobe : Lobes) nearest = std::min(nearest, glm::distance(point, Vec2(lobe)) - lobe.z);
        return nearest;
    };
    // The grey falls where a point a little below and to the right is close to the outline or past
    // it, which darkens the underside.
    return {Inside(distance(p)), Lerp(1, 0.86f, glm::smoothstep(-0.08f, 0.04f, distance(p + Vec2(0.1f, -0.24f))))};
}

Texel Star(Vec2 p) {
    constexpr float Sector = 2 * Pi / 5;
    // Folds all ten half-points of the star onto one, 0 to 36 degrees from its axis: a point at 80
    // degrees lands at 8.
    const float angle = std::abs(Repeat(std::atan2(p.x, p.y) + Sector / 2, Sector) - Sector / 2);
    const Vec2 folded = Vec2(std::sin(angle), std::cos(angle)) * glm::length(p);
    // Distance to the one straight edge that is left after folding. It starts at the tip, 0.95
    // out, and meets its mirror image about 0.5 from the centre.
    const float distance = glm::dot(folded - Vec2(0, 0.95f), Vec2(0.88f, 0.475f));
    return {Inside(distance), Lerp(0.8f, 1, Inside(distance + 0.1f))};
}

Texel Sparkle(Vec2 p) {
    // A power below 1 pulls the outline in between the arms: it reaches 1 along the axes but only
    // about 0.28 each way on the diagonal.
    const float arms = std::pow(std::abs(p.x), 0.55f) + std::pow(std::abs(p.y), 0.55f);
    return {std::max(Clamp01((1 - arms) * 7), 0.45f * Glow(glm::length(p) * 1.5f))};
}

Texel Spark(Vec2 p) {
    return {Clamp01((0.92f - std::abs(p.x) - p.y * p.y * 0.95f) * 2.5f)};
}

Texel Ring(Vec2 p) {
    const float radius = glm::length(p);
    return {Inside(radius - 0.92f) * glm::smoothstep(0.62f, 0.84f, radius)};
}

Texel Chip(Vec2 p) {
    return {Inside(glm::length(glm::max(glm::abs(p) - Vec2(0.65f, 0.4f), 0.0f)) - 0.15f), p.y < -0.2f ? 0.75f : 1};
}

Texel Bolt(Vec2 p) {
    // A triangle wave that swings between -0.275 and 0.275 as y changes.
    const float zigzag = (std::abs(Repeat(p.y * 1.4f + 0.2f, 1) - 0.5f) - 0.25f) * 1.1f;
    const float distance = std::abs(p.x - zigzag) - 0.17f * (0.9f - p.y * p.y);
    // The last factor stays near 1 until close to the ends, then takes the halo to nothing before
    // the cell's border.
    return {std::max(Inside(distance), 0.35f * Glow(distance * 3.5f)) * Glow(std::pow(std::abs(p.y), 8.0f))};
}

/// In the order of ParticleSprite.
constexpr std::array Painters{Dot, Disc, Puff, Star, Sparkle, Spark, Ring, Chip, Bolt};

std::vector<glm::u8vec2> PaintAtlas() {
    // Starts at zero, so the cells after the last painter stay transparent.
    std::vector<glm::u8vec2> texels(AtlasSize * AtlasSize);
    for (size_t cell = 0; cell < Painters.size(); ++cell) {
        // Index of the cell's first texel: cell 5 gives (256 + 1) * 64 = 16448, which is row 64,
        // column 64.
        const size_t corner = (cell / Columns * AtlasSize + cell % Columns) * CellSize;
        for (int y = 0; y < CellSize; ++y) {
            for (int x = 0; x < CellSize; ++x) {
                const Texel texel = Painters[cell]((Vec2(x, y) + 0.5f) * (2.0f / CellSize) - 1.0f);
                // Grey is stored already multiplied by coverage: grey 0.88 at coverage 0.6 becomes
                // 135 and 153.
                texels[corner + y * AtlasSize + x] = glm::round(Vec2(texel.grey * texel.cover, texel.cover) * 255.0f);
            }
        }
    }
    return texels;
}

}  // namespace

void ParticleAtlas::Bind() {
    static GLuint texture = 0;
    glActiveTexture(GL_TEXTURE0);
    if (texture != 0) return glBindTexture(GL_TEXTURE_2D, texture);
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RG8, AtlasSize, AtlasSize, 0, GL_RG, GL_UNSIGNED_BYTE, PaintAtlas().data());
    // No mipmaps are uploaded, and the default filter would need them for the texture to be
    // complete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

Vec2 ParticleAtlas::Coordinates(ParticleSprite sprite, Vec2 point) {
    const int cell = static_cast<int>(sprite);
    // The centre of sprite 5 is (1.5, 1.5) / 4, so 0.375 each way.
    return (Vec2(cell % Columns, cell / Columns) + (point + 1.0f) * 0.5f) / static_cast<float>(Columns);
}
