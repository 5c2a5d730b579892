#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/scene/LiveComponent.h"

/// Plays sounds from its object; the main camera listens. It is heard only while it is live: told to play while hidden,
/// a looping source sounds once it shows. Playing state follows frame time, so it is the same with no audio device.
class AudioSource : public LiveComponent<AudioSource> {
public:
    AudioClip clip;
    bool loop = false;
    bool mute = false;
    float volume = 1;
    float pitch = 1;
    /// A positional source is at full volume within `minDistance` of the listener and silent beyond `maxDistance`.
    bool positional = false;
    float minDistance = 4;
    float maxDistance = 45;

    /// From the start, or from where it was paused.
    void Play();
    void Pause();
    /// Resumes a paused source; does nothing to a stopped one.
    void UnPause();
    void Stop();
    bool IsPlaying() const;
    /// Plays a sound over whatever this source is playing.
    void PlayOneShot(const AudioClip& sound, float volumeScale = 1);

protected:
    void OnDisabled() override;

private:
    friend class Audio;

    enum class State { Stopped, Playing, Paused };

    struct OneShot {
        std::unique_ptr<AudioDevice::Voice> voice;
        float volumeScale;
    };

    void Tick(float seconds);
    /// Brings the voices into line with the fields.
    void UpdateVoices();
    AudioDevice::Mix CurrentMix() const;
    void Silence();

    State m_State = State::Stopped;
    /// What Play found in `clip`, and how far into it the source is.
    AudioClip m_Started;
    float m_Time = 0;
    std::unique_ptr<AudioDevice::Voice> m_Voice;
    std::vector<OneShot> m_OneShots;
};
