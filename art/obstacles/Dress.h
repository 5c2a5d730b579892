#pragma once

#include "kit/Kit.h"

/// How a world dresses the obstacles: the colours of the shared shapes, and a few shapes of its own. Those stand on
/// y 0 and face +z; the packs scale them to their colliders.
struct Dress {
    const char* world;
    Colour wood, darkWood, stone, metal;
    /// What gathers on top of stone: grass, snow, moss.
    Colour cover;
    /// Two bright paints, and the pair that stripes a warning.
    Colour paint, otherPaint, warning, warningLight;
    Colour shallowWater, deepWater;

    /// Three tall things to avoid.
    Mesh (*idol)();
    Mesh (*totem)();
    Mesh (*monument)();
    /// Two low things to jump, and the creature that gets in the way.
    Mesh (*longLow)();
    Mesh (*oddity)();
    Mesh (*creature)();
    /// A small ornament, about 0.4 across.
    Mesh (*garnish)();
    /// One car of a train: 1.4 wide, 4 long, with a flat roof at 1.8. Cars are counted from the front.
    Mesh (*car)(const Dress& dress, int index);
    /// Two tall things that are 4 long and are met from -z: one on wheels and one that stands still.
    Mesh (*vehicle)(const Dress& dress);
    Mesh (*building)(const Dress& dress);
    /// Lifts obstacles out of a dark world.
    float brightness = 1;
};

extern const std::array<Dress, 4> Dresses;
