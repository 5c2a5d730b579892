#pragma once

#include "worlds/tile/World.h"

enum class Side { Left, Right, Both };
enum class Footing { Land, Water, Any };

/// A place for a prop, and the way that the prop faces there.
struct Spot {
    float x, z, yaw;
};

using Spots = std::vector<Spot>;

/// A tile under construction. Places ask it for free spots, largest things first, and put props on them.
class Site {
public:
    using Maker = std::function<Mesh()>;

    /// The tile is one place up to its middle and another, or the same, beyond.
    Site(const Place& first, const Place& second, std::string_view name, int tileVariant);

    /// Hands out spots only between these z from now on.
    void Restrict(float from, float to);
    /// Keeps a circle free of props.
    void Reserve(float x, float z, float radius);

    /// One spot, facing the road and a little towards the runner, unless it is taken.
    Spots At(float x, float z, float radius);
    /// The free ones of `count` evenly spaced spots at this distance from the road's middle, facing like `At`.
    Spots Row(float x, int count, float radius, Side side = Side::Both);
    /// Like `Row`, but square to the road and claiming no room: for fences and wall fittings.
    Spots Edge(float x, int count, Side side = Side::Both);
    /// Up to `count` free spots between two distances from the road's middle, facing roughly like `At`.
    Spots Strew(int count, float near, float far, float radius, Footing footing = Footing::Land,
                Side side = Side::Both);

    void Put(const Spots& spots, const Maker& make);
    void Put(const Spots& spots, const Mesh& mesh);
    /// Puts one prop exactly here, whatever else is there.
    void Stand(const Mesh& mesh, float x, float z, float yaw);
    /// Lays lengths of fence, which run along x, beside the road and level with it.
    void Fence(const Spots& spots, const Mesh& length);
    /// Like `Put`, for things that bob: boats, ghosts.
    void Float(const Spots& spots, const Maker& make);
    /// Puts something across the road, facing the runner.
    void Span(float z, const Mesh& mesh);
    /// Adds flickering flames, and their light, at a height above the spots.
    void Burn(const Spots& spots, float height, float size, Colour colour = Hue::Marigold);
    /// Bakes the light of a lamp at a height above each spot into its surroundings.
    void Light(const Spots& spots, float height, float radius, Colour colour);
    /// Adds something that turns about its z axis, at an offset from each spot.
    void Spin(const Spots& spots, Vec3 offset, const Mesh& mesh, float degreesPerSecond);
    /// Adds crests that wash to and fro on the water.
    void Ripple(int count, float near, float far, Colour colour);
    /// Adds running water as a loop of pictures; `make` is given how far through the loop each is, from 0 to 1.
    void Flow(const Spots& spots, const std::function<Mesh(float phase)>& make);
    /// Takes the mesh as it lies, in the tile's space.
    void Add(const Mesh& mesh);

    /// Lays the road and the ground, bakes the light and, unless the tile is seen from all round, drops the faces
    /// that the run's camera never sees.
    Model Build(bool seenFromMenu);

    Dice dice;
    /// Which of the three straights this is, from 0.
    const int variant;

private:
    struct Footprint {
        Vec2 centre;
        float radius;
        bool shades;
    };
    struct Lamp {
        Vec3 position;
        float radius;
        Colour colour;
    };

    float SecondShare(float z) const;
    Soil SoilAt(float x, float z) const;
    Vec3 Position(const Spot& spot) const;
    bool IsOpen(float x, float z) const;
    bool Claim(float x, float z, float radius);
    Vertex GroundCorner(float x, float z) const;
    Mesh Ground(bool seenFromMenu) const;
    Mesh WithShade(const Mesh& ground) const;
    Mesh WithLight(const Mesh& mesh) const;
    void AddMovingParts(Model& model);

    const Place& m_First;
    const Place& m_Second;
    float m_From = -HalfTile, m_To = HalfTile;
    std::vector<Footprint> m_Footprints;
    std::vector<Lamp> m_Lamps;
    Mesh m_Props, m_Floating, m_Ripples;
    std::array<Mesh, 2> m_Flames;
    std::array<Mesh, 6> m_Streams;
    std::list<Node> m_Spinners;
};
