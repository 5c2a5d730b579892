#pragma once

/// Plants and stones that several worlds grow in their own colours. All stand on y 0.

#include "kit/Kit.h"

Mesh Rock(Dice& dice, float radius, Colour colour, Colour top);
/// A tall, weathered pillar of rock.
Mesh Crag(Dice& dice, float radius, float height, Colour colour, Colour top);

/// A cluster of glowing spikes.
Mesh Crystals(Dice& dice, float height, Colour root, Colour tip);

/// Arches away from the origin along +z, leaving at the given angle above the ground.
Mesh Leaf(float length, float width, float rise, Colour colour);
Mesh Fern(Dice& dice, float size, Colour colour);
Mesh Tuft(Dice& dice, Colour colour);
Mesh Reeds(Dice& dice, Colour colour);
/// A bloom that faces up.
Mesh Blossom(float radius, Colour petals);
Mesh Flower(Dice& dice, float height, Colour petals);
Mesh Bush(Dice& dice, float radius, Colour colour);
Mesh FloweringBush(Dice& dice, float radius, Colour colour, Colour petals);
Mesh Mushroom(float height, Colour cap, Colour spots);
Mesh LilyPad(Dice& dice, Colour colour);
/// Leans towards +z.
Mesh Palm(Dice& dice, float height, Colour leaves);
/// A rounded mass of foliage, centred on the origin.
Mesh Crown(Dice& dice, float radius, Colour colour);
Mesh LeafyTree(Dice& dice, float height, Colour leaves);
/// Lies along x.
Mesh Log(float radius, float length, Colour bark);
