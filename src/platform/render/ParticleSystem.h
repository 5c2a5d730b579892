#pragma once

#include <random>
#include <string>
#include <vector>

#include "platform/core/Colour.h"
#include "platform/render/Effect.h"
#include "platform/scene/LiveComponent.h"

/// The particles described by "data/effects/<name>.json", emitted from this object. They play from the beginning
/// whenever the object is shown; an effect that does not loop ends by itself. They never draw from Random.
class ParticleSystem : public LiveComponent<ParticleSystem> {
public:
    /// A particle as it is now, in world space.
    struct Sprite {
        const Emitter* emitter;
        Vec3 position;
        Vec3 velocity;
        float size;
        /// In degrees.
        float angle;
        Colour colour;
    };

    explicit ParticleSystem(const std::string& effectName);

    /// Multiplies the colour of the particles emitted from now on.
    Colour startColour;
    /// Off, showing the object does not start the effect; only Play and Restart do.
    bool playWhenShown = true;

    /// Starts emitting, unless it is emitting already.
    void Play();
    /// Starts again from time 0.
    void Restart();
    /// Stops emitting; the particles in the air live on.
    void Stop();
    void Clear();
    /// Releases this many particles of the effect's first emitter at once.
    void Emit(int count);
    /// Emitting, or with particles still in the air.
    bool IsPlaying() const { return m_Emitting || !m_Particles.empty(); }

    /// The oldest first.
    std::vector<Sprite> Sprites() const;

protected:
    void LateStep() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    /// A particle as it was born. Its path is worked out only when it is drawn.
    struct Particle {
        const Emitter* emitter;
        double birth;
        float life;
        Vec3 position;
        Vec3 velocity;
        float size;
        float angle;
        float spin;
        Colour colour;
    };

    /// Releases what is due between two times since the start; true while more is to come.
    bool RunEmitter(const Emitter& emitter, double from, double to);
    void Release(const Emitter& emitter, float age);
    float Between(Vec2 range);
    Vec3 DrawDirection(const Emitter& emitter);

    const Effect& m_Effect;
    std::vector<Particle> m_Particles;
    std::minstd_rand m_Chance;
    double m_Now = 0;
    double m_PlayTime = 0;
    bool m_Emitting = false;
};
