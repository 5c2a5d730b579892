#pragma once

#include "kit/Kit.h"

class Site;

constexpr float TileLength = 39.95f;
constexpr float HalfTile = TileLength / 2;
constexpr float RoadEdge = 2.62f;
/// Ground below this height is under water.
constexpr float WaterLevel = -0.3f;

struct Soil {
    float height;
    Colour colour;
};

struct Water {
    Colour foam, shallow, deep;
    bool glows = false;
};

/// One of a world's four sub-themes.
struct Place {
    /// The road and whatever else runs unbroken along it, from z 0 to `HalfTile`.
    Mesh (*road)(Dice& dice);
    /// The land beside the road. Must repeat every `TileLength` along z, so that any two tiles meet.
    Soil (*ground)(float x, float z);
    Water water;
    void (*dress)(Site& site);
    /// What spans the road, facing -z, where the runner enters this place.
    Mesh (*gateway)(Dice& dice);
    /// Whether walls hide all but the nearest ground.
    bool enclosed = false;
};

/// Everything that a theme's tiles are made from.
struct World {
    const char* name;
    Place inner, outer, park, tunnel;
    /// Sets the scene that the menus show behind the hero, on the inner place's ground.
    void (*dressHome)(Site& site);
    Model (*backdrop)();
};

extern const World Islands, Arctic, Aztec, City;

/// A smooth wave between -1 and 1 that repeats with the tiles.
float Swell(float x, float z);
/// 0 nearer the road than `from`, rising smoothly to 1 at `to`, on either side.
float Beyond(float x, float from, float to);
