#pragma once

/// The whole modelling kit. Everything is in game space: +x right, +y up, +z forward, angles in degrees.
///
///     Mesh tree = Taper(0.3f, 0.2f, 2, 0x8a5a33) + Sphere(1.2f, 0x3fae49).Jitter(0.15f).Shaded().At(0, 2.8f, 0);
///     catalogue.push_back({"Scenery/Tree", [=] { return Model(tree); }});

#include "kit/Catalogue.h"
#include "kit/Clip.h"
#include "kit/Colour.h"
#include "kit/Dice.h"
#include "kit/Mesh.h"
#include "kit/Model.h"
#include "kit/Shapes.h"
