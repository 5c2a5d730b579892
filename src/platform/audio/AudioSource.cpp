/*
 * Keeps a source's playing state and clock apart from the device voices that make it heard. Play,
 * Pause and UnPause only change the state and drop the voice or leave it; the next Tick starts a
 * voice at the time reached. Tick then moves the clock by frame time and ends or wraps the sound.
 * One-shots stand outside this state: they start at once and are not resumed.
 */
#include "platform/audio/AudioSource.h"

#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"

namespace {

/// Beyond this many, the oldest makes way: a shower of coins must not use up the device's voices.
constexpr size_t MostOneShots = 12;

}  // namespace

void AudioSource::Play() {
    // Only a paused source whose clip is unchanged goes on from m_Time.
    if (m_State != State::Paused || m_Started != clip) m_Time = 0;
    m_Started = clip;
    // A sound that does not loop is dropped if the source is not live, rather than saved for
    // later.
    m_State = clip && (loop || IsLive()) ? State::Playing : State::Stopped;
    m_Voice.reset();
}

void AudioSource::Pause() {
    if (m_State == State::Playing) m_State = State::Paused;
    m_Voice.reset();
}

void AudioSource::UnPause() {
    if (m_State == State::Paused) m_State = State::Playing;
}

void AudioSource::Stop() {
    m_State = State::Stopped;
    Silence();
}

bool AudioSource::IsPlaying() const {
    return m_State == State::Playing;
}

void AudioSource::PlayOneShot(const AudioClip& sound, float volumeScale) {
    if (!sound || !IsLive() || !AudioDevice::current) return;
    // New shots are added at the back, so the front one is the oldest: a thirteenth sound cuts off
    // the first.
    if (m_OneShots.size() == MostOneShots) m_OneShots.erase(m_OneShots.begin());
    AudioDevice::Mix mix = CurrentMix();
    mix.gain *= volumeScale;
    m_OneShots.push_back({std::make_unique<AudioDevice::Voice>(sound, mix), volumeScale});
}

void AudioSource::OnDisabled() {
    LiveComponent::OnDisabled();
    // A looping source stays in Playing with its m_Time, from which a later Tick starts a new
    // voice.
    if (!loop) m_State = State::Stopped;
    Silence();
}

void AudioSource::Silence() {
    m_Voice.reset();
    m_OneShots.clear();
}

void AudioSource::Tick(float seconds) {
    if (AudioDevice::current) UpdateVoices();
    if (m_State != State::Playing) return;
    // At pitch 2 a frame of 0.02 s moves 0.04 s through the clip; a negative pitch holds the clock
    // still.
    m_Time += seconds * std::max(pitch, 0.0f);
    if (m_Time < m_Started.Length()) return;
    if (loop && m_Started.Length() > 0) {
        m_Time = Repeat(m_Time, m_Started.Length());
    } else {
        m_State = State::Stopped;  // The voice is left to play its last samples.
    }
}

void AudioSource::UpdateVoices() {
    if (m_State == State::Stopped && m_Voice && m_Voice->HasEnded()) m_Voice.reset();
    std::erase_if(m_OneShots, [](const OneShot& shot) { return shot.voice->HasEnded(); });
    if (m_State != State::Playing && !m_Voice && m_OneShots.empty()) return;

    AudioDevice::Mix mix = CurrentMix();
    for (const OneShot& shot : m_OneShots) shot.voice->SetMix({mix.gain * shot.volumeScale, mix.pitch, mix.pan});
    // Without the state test, setting `loop` while a stopped source plays its last samples would
    // keep them going round.
    mix.loop = loop && m_State == State::Playing;
    if (m_Voice) {
        m_Voice->SetMix(mix);
    } else if (m_State == State::Playing) {
        m_Voice = std::make_unique<AudioDevice::Voice>(m_Started, mix, m_Time);
    }
}

AudioDevice::Mix AudioSource::CurrentMix() const {
    AudioDevice::Mix mix{.gain = mute ? 0 : Clamp01(volume), .pitch = pitch};
    const Camera* listener = positional ? Camera::Main() : nullptr;
    if (!listener) return mix;
    const Vec3 offset = Object().Position() - listener->Object().Position();
    const float nearness = 1 - InverseLerp(minDistance, maxDistance, glm::length(offset));
    // Halfway between the default distances, at 24.5, nearness is 0.5 and the gain falls to a
    // quarter.
    mix.gain *= nearness * nearness;
    mix.pan = glm::dot(Normalised(offset), listener->Object().Right());
    return mix;
}
