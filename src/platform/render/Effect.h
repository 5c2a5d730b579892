#pragma once

#include <string>
#include <vector>

#include "platform/core/Colour.h"
#include "platform/core/Math.h"

enum class ParticleSprite { Dot, Disc, Puff, Star, Sparkle, Spark, Ring, Chip, Bolt };

/// One stream of particles; docs/content.md describes the fields. A Vec2 is a range to draw from.
struct Emitter {
    enum class Space { World, Local, Follow };

    ParticleSprite sprite = ParticleSprite::Dot;
    float glow = 0;
    bool flat = false;
    Space space = Space::World;

    float delay = 0;
    int burst = 0;
    float rate = 0;
    /// Endless for an emitter that loops.
    float duration = 0;
    Vec2 life{1};

    Vec3 offset{0};
    Vec3 box{0};
    float radius = 0;
    Vec3 direction = Axis::Up;
    Vec2 spread{0, 180};
    Vec2 speed{0};
    Vec3 velocity{0};
    float gravity = 0;
    float drag = 0;

    Vec2 size{0.2f};
    std::vector<float> sizeOverLife{1};
    std::vector<Colour> colours{Colour::White};
    std::vector<Colour> colourOverLife{Colour::White};
    float tilt = 180;
    float spin = 0;
    float stretch = 0;
};

/// What a ParticleSystem plays.
struct Effect {
    std::vector<Emitter> emitters;

    /// Reads "data/effects/<name>.json" once and keeps it. One that cannot be used is logged, and emits nothing.
    static const Effect& Load(const std::string& name);
};
