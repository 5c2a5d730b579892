#pragma once

#include <string>

#include "platform/core/Colour.h"
#include "platform/scene/Component.h"

/// The particles described by "data/effects/<name>.json", emitted from this object. They play from the beginning
/// whenever the object is shown; an effect that does not loop ends by itself. They never draw from Random.
class ParticleSystem : public Component {
public:
    explicit ParticleSystem(const std::string& effectName);

    /// Multiplies the colour of the particles emitted from now on.
    Colour startColour;

    /// Starts emitting, unless it is emitting already.
    void Play();
    /// Starts again from time 0.
    void Restart();
    /// Stops emitting; the particles in the air live on.
    void Stop();
    void Clear();
    /// Releases this many particles of the effect's first emitter at once.
    void Emit(int count);
    bool IsPlaying() const;
};
