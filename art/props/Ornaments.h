#pragma once

/// Rounded shapes and emblems that figures, boards and props share.

#include "kit/Kit.h"

/// A smooth ellipsoid.
Mesh Ball(Vec3 radii, Colour colour, int sides = 8);
Mesh Ball(float radius, Colour colour, int sides = 8);
/// A smooth, flat-lying ring.
Mesh Hoop(float radius, float thickness, Colour colour, int sides = 10);
/// A smooth tube that curves through the points: hair, tails, horns.
Mesh Strand(const Path& points, const std::vector<float>& radii, Colour colour, int sides = 6);

/// A flat oval that faces +z.
Mesh Spot(float radiusX, float radiusY, Colour colour, int sides = 10);
/// A flat line through points in x and y that faces +z.
Mesh Stroke(const Path& points, float width, Colour colour);
/// Wraps flat artwork onto the +z side of a surface. The artwork's z counts its layers: 0, 1, 2.
Mesh Stamp(const Mesh& surface, const Mesh& artwork);
Mesh StampBack(const Mesh& surface, const Mesh& artwork);
/// The artwork's y runs along +z.
Mesh StampTop(const Mesh& surface, const Mesh& artwork);

// Emblems, about the origin and facing +z.
Mesh MarigoldBloom(float radius, int petals = 9);
/// Artwork for stamping.
Mesh Daisy(float radius, Colour petals, Colour heart);
Mesh Skull(float radius, Colour bone, Colour holes);
Outline Lightning(float height);

/// A jet that points down from the origin.
Mesh Flame(float radius, float length);
