/*
 * Recolours copies of a mesh by corner or by face, and sets how its triangles are drawn. Corner
 * colours are what gets changed, so each call works on the result of the one before and their
 * order matters. Apart from Striped, which slices first, these operations leave the geometry
 * alone.
 */
#include "kit/Dice.h"
#include "kit/Mesh.h"

Mesh Mesh::Paint(Colour colour) const {
    return PaintCorners([=](const Vertex&) { return colour; });
}

Mesh Mesh::PaintCorners(const std::function<Colour(const Vertex&)>& colourOf) const {
    Mesh painted = *this;
    for (Triangle& triangle : painted.triangles) {
        for (Vertex& corner : triangle.corners) corner.colour = colourOf(corner);
    }
    return painted;
}

Mesh Mesh::PaintFaces(const std::function<Colour(const Triangle&)>& colourOf) const {
    Mesh painted = *this;
    for (Triangle& triangle : painted.triangles) {
        const Colour colour = colourOf(triangle);
        for (Vertex& corner : triangle.corners) corner.colour = colour;
    }
    return painted;
}

Mesh Mesh::Gradient(Colour low, Colour high, int axis) const {
    const Extent bounds = Bounds();
    // A mesh that is flat along the axis has no length; the floor makes the blend factor 0 instead
    // of 0 / 0.
    const float length = std::max(bounds.Size()[axis], 1e-6f);
    return PaintCorners(
        [&](const Vertex& corner) { return Mix(low, high, (corner.position[axis] - bounds.low[axis]) / length); });
}

Mesh Mesh::Striped(Colour colour, float width, int axis) const {
    // Slicing at the band edges first means that no triangle spans two bands, so its centre can
    // decide for all of it.
    Mesh striped = Sliced(axis, width);
    for (Triangle& triangle : striped.triangles) {
        // With a width of 0.5, a centre at 0.7 is in band 1 and painted, and one at 1.2 in band 2
        // is not. Testing against 0 also works below the origin, where -1 % 2 is -1. The small
        // offset steadies faces lying on a band edge.
        if (int(std::floor(triangle.Centre()[axis] / width + 1e-4f)) % 2 == 0) continue;
        for (Vertex& corner : triangle.corners) corner.colour = colour;
    }
    return striped;
}

Mesh Mesh::Topped(Colour colour, float steepness) const {
    Mesh topped = *this;
    for (Triangle& triangle : topped.triangles) {
        // Uses the face's own normal, not the smoothed corner normals; 0.6 accepts faces tilted up
        // to about 53 degrees.
        if (triangle.Normal().y < steepness) continue;
        for (Vertex& corner : triangle.corners) corner.colour = colour;
    }
    return topped;
}

Mesh Mesh::Shaded(float bottom) const {
    const Extent bounds = Bounds();
    const float height = std::max(bounds.Size().y, 1e-6f);
    return PaintCorners([&](const Vertex& corner) {
        const float light = glm::mix(bottom, 1.0f, (corner.position.y - bounds.low.y) / height);
        const Colour& own = corner.colour;
        // Blue is darkened less, which cools the shade: at a light of 0.72 it keeps about 0.80.
        return Colour(own.r * light, own.g * light, own.b * glm::mix(light, 1.0f, 0.3f), own.a);
    });
}

Mesh Mesh::Mottled(float reach, uint32_t seed) const {
    Mesh mottled = *this;
    for (Triangle& triangle : mottled.triangles) {
        const float light = 1 + Dice(triangle.Centre(), seed).Spread(reach);
        for (Vertex& corner : triangle.corners) corner.colour = corner.colour * light;
    }
    return mottled;
}

Mesh Mesh::Unlit() const {
    return Finished(Finish::Unlit, 1);
}

Mesh Mesh::Blend(float opacity) const {
    return Finished(Finish::Blend, opacity);
}

Mesh Mesh::Additive(float strength) const {
    return Finished(Finish::Additive, strength);
}

// The last finish wins but opacities multiply, so Blend(0.5) and then Additive(0.5) leaves an
// additive mesh with a quarter of its alpha.
Mesh Mesh::Finished(Finish finish, float opacity) const {
    Mesh finished = *this;
    for (Triangle& triangle : finished.triangles) {
        triangle.finish = finish;
        for (Vertex& corner : triangle.corners) corner.colour.a *= opacity;
    }
    return finished;
}
