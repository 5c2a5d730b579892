#pragma once

#include <string>

#include "platform/core/Colour.h"
#include "platform/core/Math.h"

/// A world's sky, fog and light; docs/content.md describes the fields.
struct Atmosphere {
    Colour skyTop = Colour::FromBytes(47, 155, 232);
    Colour skyHorizon = Colour::FromBytes(201, 240, 255);
    float fogStart = 28;
    float fogEnd = 60;
    Vec3 sunDirection{-0.4f, -0.8f, 0.45f};
    Colour sunColour = Colour::FromBytes(140, 128, 105);
    Colour ambientColour = Colour::FromBytes(163, 173, 194);
    /// A model's path, or empty.
    std::string backdrop;

    /// From a resource such as "data/worlds/Islands.json".
    static Atmosphere Load(const std::string& resource);
};
