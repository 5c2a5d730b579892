#pragma once

/// Made things that several worlds and the obstacles share. All stand on y 0 and face +z.

#include "kit/Kit.h"

/// A flat rectangle facing +z, centred on the origin.
Mesh Panel(float width, float height, Colour colour);
/// A rectangle with a round top, standing on y 0.
Outline Archway(float width, float height);
/// Points up.
Outline Chevron(float width, float height);
/// A pair of eyes facing +z, centred on the origin.
Mesh Eyes(float radius, float apart, Colour white = Hue::White);
/// A soft ball of light, seen along z.
Mesh Halo(float radius, Colour colour);
Mesh Flame(float height, Colour colour = Hue::Marigold);

Mesh Barrel(float radius, float height, Colour wood, Colour hoops);
Mesh Crate(Vec3 size, Colour wood, Colour frame);
Mesh TreasureChest(Colour wood, Colour metal);
/// Turns about x, centred on the origin.
Mesh Wheel(float radius, Colour tyre, Colour hub);
Mesh Post(float radius, float height, Colour colour);
/// These two run along x, centred on the origin.
Mesh RailFence(float length, Colour colour);
Mesh RopeFence(float length, Colour wood);
Mesh Pennant(float height, Colour colour);
Mesh StreetLamp(Colour iron, Colour light);
/// A cord that sags across the road between two poles, hung with copies of an ornament in turning colours.
Mesh Garland(const Mesh& ornament, const std::vector<Colour>& colours, Colour poles);
Mesh MarketStall(Dice& dice, Colour awning, Colour wood);
/// An open boat, 1 wide and 2.6 long, with its bow to +z.
Mesh Rowboat(Colour hull, Colour stripe);

Mesh Window(float width, float height, Colour frame, Colour glass);
Mesh Door(float width, float height, Colour frame, Colour leaf);
/// Walls with a gable at the front and the back.
Mesh GabledWalls(Vec3 size, float rise, Colour colour);
/// The two slopes over such walls, with their eaves at y 0.
Mesh GableRoof(float width, float depth, float rise, float thickness, Colour colour);
/// Four sails that turn about z.
Mesh MillSails(float radius, Colour wood, Colour cloth);
