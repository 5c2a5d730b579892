#pragma once

/// What the obstacles look like. Each is centred on the origin, stands on y 0 and is met from -z.

#include "obstacles/Dress.h"

constexpr float LaneGap = 1.5f, OneLane = 1.4f, TwoLanes = 2.9f, AllLanes = 4.4f;
constexpr float LowHeight = 0.6f, BarHeight = 0.65f, TallHeight = 2.7f, DeckHeight = 1.8f, RailHeight = 0.4f;
constexpr float CarLength = 4;
/// The tunnel blocker's wall stands this far beyond its trigger.
constexpr float BoostRunUp = 30;

/// Turns something that faces +z to the runner and scales it to a size.
Mesh Fitted(const Mesh& mesh, Vec3 size);

// Tall: change lane
Mesh BarrelStack(const Dress& dress);
Mesh CrateStack(const Dress& dress);
Mesh Cairn(const Dress& dress);
Mesh Lorry(const Dress& dress);
Mesh BatteringRam(const Dress& dress);
Mesh Kiosk(const Dress& dress);
Mesh Shrine(const Dress& dress);
Mesh Palisade(const Dress& dress, float width);
Mesh StoneWall(const Dress& dress, float width, float depth);
Mesh NarrowGate(const Dress& dress);
Mesh TunnelBarricade(const Dress& dress);

// Low: jump
Mesh LyingBarrel(const Dress& dress);
Mesh Hurdle(const Dress& dress, float width);
Mesh LowCrates(const Dress& dress);
Mesh LogPile(const Dress& dress);

// Raised: slide, or either
Mesh HangingSign(const Dress& dress, float width);
Mesh HangingBanner(const Dress& dress);
Mesh FallenTrunk(const Dress& dress);
Mesh BoomBarrier(const Dress& dress);
Mesh Trestle(const Dress& dress);

// Flat
Mesh Pool(const Dress& dress, Vec2 size);
Mesh RoadWorks(const Dress& dress, Vec2 size);
Mesh SpringPad(const Dress& dress);
Mesh FastStrip(float length);
Mesh SlowStrip(const Dress& dress, float length);
Mesh Chute(const Dress& dress, float length);

// To run on
Mesh Ramp(const Dress& dress, float length);
Mesh Train(const Dress& dress, int cars);
Mesh Scaffold(const Dress& dress, float width, float length);
Mesh ScaffoldSides(const Dress& dress, float length);
Mesh ScaffoldFront(const Dress& dress, float length);
Mesh ScaffoldFlags(Colour colour);
/// A rail through the points of its top edge.
Mesh Rail(const Dress& dress, const Path& top);

// The worlds' train cars
Mesh BeachTram(const Dress& dress, int index);
Mesh SnowTrain(const Dress& dress, int index);
Mesh SerpentWagon(const Dress& dress, int index);
Mesh GhostTram(const Dress& dress, int index);
