/*
 * Releases particles over time and works out from their birth values where they are now. LateStep
 * advances the clocks, drops the dead and runs the emitters, whose Release draws the random
 * values; Sprites then computes each path in one go from the particle's age. m_Now dates births
 * and goes on across restarts, while m_PlayTime counts from the start of the effect. Particles
 * point into the effect's list of emitters, which must not move or shrink while they live.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/core/Time.h"
#include "platform/scene/SceneObject.h"

namespace {

// Shared by all emitters of a system. What falls due while it is full is dropped, not released
// later.
constexpr size_t MostParticles = 400;
/// Drag below this is treated as none, where the closed form would lose its precision.
constexpr float LeastDrag = 0.05f;

/// Passes through evenly spaced values as `t` goes from 0 to 1.
template <class T>
T Along(const std::vector<T>& values, float t) {
    // With three values, t = 0.75 gives place 1.5, halfway from the second to the third. At t = 1
    // the index is already the last, so the next one is held there. The list must not be empty.
    const float place = Clamp01(t) * static_cast<float>(values.size() - 1);
    const auto index = static_cast<size_t>(place);
    return Lerp(values[index], values[std::min(index + 1, values.size() - 1)], place - static_cast<float>(index));
}

/// Moves a sprite on under gravity and drag.
void Fly(ParticleSystem::Sprite& sprite, Vec3 gravity, float drag, float seconds) {
    if (drag < LeastDrag) {
        // Exact for constant gravity, whatever the length of the step. The position comes first
        // because it needs the old velocity.
        sprite.position += (sprite.velocity + gravity * seconds * 0.5f) * seconds;
        sprite.velocity += gravity * seconds;
        return;
    }
    // Drag pulls the velocity towards gravity / drag, and what differs from that decays
    // exponentially. With gravity 10 and drag 2, a sprite at rest reaches 5 * (1 - 0.368) = 3.16
    // after half a second.
    const Vec3 terminal = gravity / drag, excess = sprite.velocity - terminal;
    const float kept = std::exp(-drag * seconds);
    sprite.position += terminal * seconds + excess * (1 - kept) / drag;
    sprite.velocity = terminal + excess * kept;
}

unsigned NextSeed() {
    static unsigned count = 0;
    // Unsigned overflow wraps round, which spreads the seeds of successive systems far apart. They
    // depend only on the order of creation, so they repeat from run to run.
    return ++count * 2654435761U;
}

}  // namespace

ParticleSystem::ParticleSystem(const std::string& effectName)
    : m_Effect(Effect::Load(effectName)), m_Chance(NextSeed()) {}

void ParticleSystem::Play() {
    // A call while emitting must not set the time back, or the bursts would come again.
    if (!m_Emitting) m_PlayTime = 0;
    m_Emitting = true;
}

void ParticleSystem::Restart() {
    // Stopping first matters: Play resets the time only when nothing is being emitted.
    Stop();
    Clear();
    Play();
}

void ParticleSystem::Stop() {
    m_Emitting = false;
}

void ParticleSystem::Clear() {
    m_Particles.clear();
}

void ParticleSystem::Emit(int count) {
    // Works on a stopped effect too: the new particles make IsPlaying true, so LateStep goes on
    // ageing them.
    if (m_Effect.emitters.empty() || !IsLive()) return;
    for (int i = 0; i < count && m_Particles.size() < MostParticles; ++i) Release(m_Effect.emitters.front(), 0);
}

void ParticleSystem::OnEnabled() {
    LiveComponent::OnEnabled();
    if (playWhenShown) Restart();
}

void ParticleSystem::OnDisabled() {
    LiveComponent::OnDisabled();
    Stop();
    Clear();
}

void ParticleSystem::LateStep() {
    // While nothing plays, or time stands still, both clocks rest.
    if (!IsPlaying() || Time::Delta() <= 0) return;
    m_Now += Time::Delta();
    std::erase_if(m_Particles, [this](const Particle& particle) { return m_Now - particle.birth >= particle.life; });
    if (!m_Emitting) return;

    // `from` gets the time before this step and m_PlayTime the time after it.
    const double from = std::exchange(m_PlayTime, m_PlayTime + Time::Delta());
    // Set again if at least one emitter has more to come. The |= below does not short-circuit, so
    // every emitter runs.
    m_Emitting = false;
    for (const Emitter& emitter : m_Effect.emitters) {
        m_Emitting |= RunEmitter(emitter, from - emitter.delay, m_PlayTime - emitter.delay);
    }
}

bool ParticleSystem::RunEmitter(const Emitter& emitter, double from, double to) {
    // Still within the delay, so the effect must be kept going.
    if (to <= 0) return true;
    // True in just one step, the one that passes the emitter's start: a step that ended exactly at
    // 0 has returned above.
    if (from <= 0) {
        for (int i = 0; i < emitter.burst && m_Particles.size() < MostParticles; ++i)
            Release(emitter, static_cast<float>(to));
    }
    // The nth particle of the stream is due at n / rate.
    const double end = std::min<double>(to, emitter.duration) * emitter.rate;
    // The end is excluded and left to the next step, so no particle comes twice. At rate 20, a
    // step from 0.09 to 0.16 releases n = 2 and 3, aged 0.06 and 0.01. A rate of 0 releases none.
    for (double n = std::ceil(std::max(from, 0.0) * emitter.rate); n < end && m_Particles.size() < MostParticles; ++n) {
        Release(emitter, static_cast<float>(to - n / emitter.rate));
    }
    return to < emitter.duration;
}

void ParticleSystem::Release(const Emitter& emitter, float age) {
    const Vec2 either(-1, 1);
    const Vec3 direction = DrawDirection(emitter);
    // Braces are evaluated from left to right, here and below, so a seed gives the same particles
    // each time.
    const Vec3 inBox{Between(either), Between(either), Between(either)};
    Particle particle{.emitter = &emitter,
                      .birth = m_Now - age,
                      .life = Between(emitter.life),
                      .position = emitter.offset + emitter.box * inBox * 0.5f + direction * emitter.radius,
                      .velocity = emitter.velocity + direction * Between(emitter.speed),
                      .size = Between(emitter.size),
                      .angle = emitter.tilt * Between(either),
                      .spin = emitter.spin * Between(either),
                      .colour = emitter.colours[m_Chance() % emitter.colours.size()] * startColour};
    // World particles are fixed in the world at birth and stay behind when the object moves. The
    // matrix is cut to 3x3 because a velocity must not be shifted.
    if (emitter.space == Emitter::Space::World) {
        particle.position = Object().TransformPoint(particle.position);
        particle.velocity = glm::mat3(Object().WorldMatrix()) * particle.velocity;
    }
    m_Particles.push_back(particle);
}

float ParticleSystem::Between(Vec2 range) {
    return Lerp(range.x, range.y, static_cast<float>(m_Chance()) / static_cast<float>(std::minstd_rand::max()));
}

Vec3 ParticleSystem::DrawDirection(const Emitter& emitter) {
    // Drawing the cosine evenly, not the angle, spreads directions evenly over the sphere instead
    // of crowding them at the axis. A spread of 0 to 180 degrees covers all of it.
    const float along = Between(glm::cos(glm::radians(emitter.spread)));
    const float around = Between({0, 2 * Pi});
    // Rounding could otherwise put a negative number under the root.
    const Vec2 across = Vec2(std::cos(around), std::sin(around)) * std::sqrt(std::max(1 - along * along, 0.0f));
    return Quat(Axis::Forward, emitter.direction) * Vec3(across, along);
}

std::vector<ParticleSystem::Sprite> ParticleSystem::Sprites() const {
    std::vector<Sprite> sprites;
    if (m_Particles.empty()) return sprites;
    sprites.reserve(m_Particles.size());
    const Vec3 origin = Object().Position();
    const Quat rotation = Object().Rotation();
    // One factor serves all directions, so the object's scale is taken to be uniform.
    const float scale = std::abs(Object().WorldScale().x);
    for (const Particle& particle : m_Particles) {
        const Emitter& emitter = *particle.emitter;
        const auto age = static_cast<float>(m_Now - particle.birth);
        const float t = InverseLerp(0, particle.life, age);
        Sprite sprite{&emitter,
                      particle.position,
                      particle.velocity,
                      particle.size * Along(emitter.sizeOverLife, t) * scale,
                      particle.angle + particle.spin * age,
                      particle.colour * Along(emitter.colourOverLife, t)};
        // Local particles turn with the object; the rest only follow its position and scale.
        if (emitter.space != Emitter::Space::World) {
            const Quat turn = emitter.space == Emitter::Space::Local ? rotation : Quat();
            sprite.position = origin + turn * sprite.position * scale;
            sprite.velocity = turn * sprite.velocity * scale;
        }
        // Comes after the turn, so that gravity pulls straight down in the world however the
        // object is tilted.
        Fly(sprite, Axis::Down * emitter.gravity * scale, emitter.drag, age);
        sprites.push_back(sprite);
    }
    return sprites;
}
