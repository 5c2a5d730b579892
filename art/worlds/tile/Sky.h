#pragma once

/// Pieces of the backdrops. They are drawn flat in x and y, facing +z, and then hung round the camera.

#include "kit/Kit.h"

/// The bearings that the two cameras look along.
constexpr float RunBearing = 0, MenuBearing = 272.5f;

/// Hangs a picture at a bearing; one unit is about 0.57 degrees. Higher layers are nearer.
Mesh Hung(const Mesh& picture, float bearing, int layer);
/// Hangs a picture where each of the cameras sees it, this many degrees to the right of its view's middle.
Mesh HungInBothViews(const Mesh& picture, float offset, int layer);
/// Fades a picture into the haze from the given height down to below the horizon.
Mesh Hazed(const Mesh& picture, Colour haze, float clearHeight);
/// A peak with a lit and a shaded side, and a cap over the given share of its height.
Mesh Mountain(Dice& dice, float width, float height, Colour rock, Colour cap, float capShare);
/// A band of rolling hills all the way round.
Mesh Hills(Dice& dice, float height, int bumps, Colour colour, Colour haze, int layer);
/// The still part of a backdrop, with a ring of drifting clouds.
Model WithClouds(const Mesh& still, Dice& dice, int count, Colour top, Colour underside);
