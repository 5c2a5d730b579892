#pragma once

#include "platform/render/Effect.h"

/// The texture that holds every particle sprite: grey in its first channel and coverage in its second.
namespace ParticleAtlas {

/// The first call draws the sprites.
void Bind();
/// The texture coordinates of a point of a sprite, which spans -1..1 each way.
Vec2 Coordinates(ParticleSprite sprite, Vec2 point);

}  // namespace ParticleAtlas
