#pragma once

/// The shapes that models are made of. All are faceted until `Mesh::Smooth`.

#include "kit/Dice.h"
#include "kit/Mesh.h"

/// A simple polygon, in either winding.
using Outline = std::vector<Vec2>;
using Path = std::vector<Vec3>;

/// Centred on the origin. 12 triangles, or 44 with a bevel.
Mesh Box(Vec3 size, Colour colour, float bevel = 0);
/// A box that stands on y 0.
Mesh Block(Vec3 size, Colour colour, float bevel = 0);
/// A box that stands on y 0 and narrows to another width and depth: roofs, plinths, pyramids.
Mesh Frustum(Vec2 base, Vec2 top, float height, Colour colour);
/// Stands on y 0 and rises towards +z.
Mesh Wedge(Vec3 size, Colour colour);

/// Spins a profile of (radius, y) points, listed from the bottom up, round the y axis. Ends are open unless their
/// radius is 0. A flat side faces +z.
Mesh Lathe(const Outline& profile, Colour colour, int sides = 8);
/// These four stand on y 0.
Mesh Cylinder(float radius, float height, Colour colour, int sides = 8, float bevel = 0);
Mesh Taper(float bottomRadius, float topRadius, float height, Colour colour, int sides = 8);
Mesh Cone(float radius, float height, Colour colour, int sides = 8);
Mesh Dome(float radius, Colour colour, int sides = 8);
/// These four are centred on the origin; the torus lies flat.
Mesh Sphere(float radius, Colour colour, int sides = 8);
Mesh Ellipsoid(Vec3 radii, Colour colour, int sides = 8);
Mesh Capsule(float radius, float height, Colour colour, int sides = 8);
Mesh Torus(float radius, float thickness, Colour colour, int sides = 12, int tubeSides = 6);

/// An outline in x and y, given depth along z about the origin.
Mesh Extrude(const Outline& outline, float depth, Colour colour, float bevel = 0);
/// An outline in x and z, standing on y 0.
Mesh Slab(const Outline& outline, float height, Colour colour, float bevel = 0);
/// A one-sided outline in x and y that faces +z.
Mesh Decal(const Outline& outline, Colour colour);
/// A one-sided outline in x and z that faces up.
Mesh Patch(const Outline& outline, Colour colour);
/// A flat disc that faces up and blends from its centre to its rim: shadows, glows, pools.
Mesh Disc(float radius, Colour centre, Colour rim, int sides = 12);

/// A capped tube whose radius goes evenly through the given radii.
Mesh Tube(const Path& path, const std::vector<float>& radii, Colour colour, int sides = 6);
Mesh Rod(Vec3 from, Vec3 to, float radius, Colour colour, int sides = 6);
/// A sheet through rows of equally many points. With rows along +x that follow each other along +z, it faces up.
Mesh Sheet(const std::vector<Path>& rows, Colour colour);

Outline Rectangle(float width, float height, float cornerRadius = 0);
Outline Oval(float radiusX, float radiusY, int sides = 12);
Outline Star(int points, float outerRadius, float innerRadius);
/// Completes the right half of an outline with its reflection across x = 0.
Outline Symmetric(const Outline& half);
/// Points on a circle in x and y, from one angle to another; 0 is +x and 90 is +y.
Path Arc(float radius, float fromAngle, float toAngle, int steps);
/// A smooth curve through the points, with this many steps between neighbours.
Path Curve(const Path& points, int steps = 3);

/// Joins `make(0)` to `make(count - 1)`.
Mesh Many(int count, const std::function<Mesh(int)>& make);
/// Strews things inside a box, each turned at random about y.
Mesh Scatter(Dice& dice, int count, Extent area, const std::function<Mesh()>& make);
