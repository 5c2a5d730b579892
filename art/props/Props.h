#pragma once

#include "props/Ornaments.h"

// Each adds one family of props.
void AddPickups(Catalogue& catalogue);
void AddPortal(Catalogue& catalogue);
void AddLetters(Catalogue& catalogue);
void AddGear(Catalogue& catalogue);
void AddChests(Catalogue& catalogue);

/// A rounded capital letter, '2' or '?', centred on the origin and read from -z.
Mesh Glyph(char character, float height, Colour colour);
/// Centred on the origin, with its faces towards ±z.
Mesh CoinShape(float radius);
Mesh GemShape(float radius, Colour colour);
/// A horseshoe magnet with its poles up.
Mesh MagnetShape(float size);
/// A closed wooden chest, 3.8 wide, that stands on y 0 with its lock towards +z.
Mesh ChestShape();
