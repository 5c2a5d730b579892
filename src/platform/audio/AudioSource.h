#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

/// Plays sounds from its object; the main camera listens. It is heard only while it is live: told to play while hidden,
/// a looping source sounds once it shows. Playing state follows frame time, so it is the same with no audio device.
class AudioSource : public Component {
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
};
