#pragma once

#include <array>
#include <functional>
#include <vector>

#include "kit/Colour.h"
#include "kit/Vectors.h"

/// How a triangle is drawn. `Blend` and `Additive` use the vertex alpha and ignore the sun.
enum class Finish { Lit, Unlit, Blend, Additive };

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Colour colour;
};

/// Seen from the side towards which cross(b - a, c - a) points.
struct Triangle {
    Vec3 Centre() const;
    Vec3 Normal() const;

    std::array<Vertex, 3> corners;
    Finish finish = Finish::Lit;
};

struct Extent {
    Vec3 Size() const { return high - low; }
    Vec3 Centre() const { return (low + high) * 0.5f; }

    Vec3 low{0}, high{0};
};

/// A heap of coloured triangles. Meshes are values: `+` joins them and each operation returns a changed copy, so a
/// model reads as one expression. Turning and scaling are about the origin.
class [[nodiscard]] Mesh {
public:
    // Out of line, because models are long expressions full of temporaries and would compile slowly.
    Mesh();
    Mesh(const Mesh&);
    Mesh(Mesh&&) noexcept;
    Mesh& operator=(const Mesh&);
    Mesh& operator=(Mesh&&) noexcept;
    ~Mesh();

    Mesh& operator+=(const Mesh& other);
    /// Adds a flat triangle, unless it has no area.
    void Add(Vec3 a, Vec3 b, Vec3 c, Colour colour);
    void Add(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Colour colour);
    Extent Bounds() const;

    // Placing
    Mesh At(Vec3 offset) const;
    Mesh At(float x, float y, float z) const;
    Mesh Up(float y) const;
    Mesh Turn(Vec3 euler) const;
    Mesh TurnX(float degrees) const;
    Mesh TurnY(float degrees) const;
    Mesh TurnZ(float degrees) const;
    /// Turns the mesh's +y to point along the direction.
    Mesh Along(Vec3 direction) const;
    Mesh Scale(float factor) const;
    /// A negative factor reflects.
    Mesh Scale(float x, float y, float z) const;
    Mesh Transformed(const glm::mat4& matrix) const;

    // Copying
    /// The mesh and its reflection across x = 0 (or z = 0).
    Mesh Mirror() const;
    Mesh MirrorZ() const;
    Mesh Repeat(int count, Vec3 step) const;
    /// Like Repeat, but centred on where the mesh is.
    Mesh Row(int count, Vec3 step) const;
    /// Copies spread evenly round the y axis.
    Mesh Ring(int count) const;
    Mesh TwoSided() const;
    Mesh InsideOut() const;

    // Shaping
    /// Moves every corner; the result is faceted.
    Mesh Warp(const std::function<Vec3(Vec3)>& move) const;
    /// Roughens by moving corners at random; the result is faceted.
    Mesh Jitter(float reach, uint32_t seed = 0) const;
    /// Shapes are faceted until this rounds their shading across every edge gentler than the angle.
    Mesh Smooth(float creaseAngle = 65) const;
    Mesh Without(const std::function<bool(const Triangle&)>& unwanted) const;
    /// Drops the triangles that face in this direction, such as undersides.
    Mesh WithoutFacing(Vec3 direction) const;
    /// Cuts triangles at every multiple of the step along an axis (0 to 2): for stripes, and for the horizon's bend.
    Mesh Sliced(int axis, float step) const;

    // Colouring
    Mesh Paint(Colour colour) const;
    Mesh PaintCorners(const std::function<Colour(const Vertex&)>& colourOf) const;
    Mesh PaintFaces(const std::function<Colour(const Triangle&)>& colourOf) const;
    /// Blends from one end of the mesh to the other along an axis.
    Mesh Gradient(Colour low, Colour high, int axis = 1) const;
    /// Paints every other band of this width along an axis.
    Mesh Striped(Colour colour, float width, int axis = 1) const;
    /// Paints the faces that look up at least this steeply (0 to 1): snow, moss, sunlight.
    Mesh Topped(Colour colour, float steepness = 0.6f) const;
    /// Bakes shade: darker and cooler towards the bottom.
    Mesh Shaded(float bottom = 0.72f) const;
    /// Varies the brightness from face to face.
    Mesh Mottled(float reach = 0.05f, uint32_t seed = 0) const;
    Mesh Unlit() const;
    /// These two multiply the vertex alpha.
    Mesh Blend(float opacity = 1) const;
    Mesh Additive(float strength = 1) const;

    std::vector<Triangle> triangles;

private:
    Mesh Finished(Finish finish, float opacity) const;
};

Mesh operator+(Mesh left, const Mesh& right);
