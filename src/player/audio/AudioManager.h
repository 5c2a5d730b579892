#pragma once

#include <vector>

#include "platform/audio/AudioSource.h"

/// Owns the audio sources: a pool for effects, one source for one-shots and one for the rising coin sound. The music
/// plays on the main camera. It also keeps and stores the two mute settings. A missing clip plays nothing.
class AudioManager : public Component {
public:
    static constexpr int MAX_AUDIO_SOURCES = 10;
    static constexpr float MusicVolume = 0.8f;

    static inline Handle<AudioManager> Manager;
    static inline bool SFXMuted = false;
    static inline bool MusicMuted = false;

    /// Dropped when every pooled source is busy or paused.
    void PlaySound(const AudioClip& clip);
    /// Restarts the clip if it is looping already.
    void PlaySoundLooping(const AudioClip& clip);
    void PlaySoundOneShot(const AudioClip& clip);
    /// A semitone higher than the last one, as long as they follow each other closely.
    void PlaySoundWithIncreasingPitch(const AudioClip& clip);
    void StopSound(const AudioClip& clip);
    void PauseSound(const AudioClip& clip);
    void ResumeSound(const AudioClip& clip);
    void StopAll();
    void PauseAll();
    void ResumeAll();

    void MuteMusic(bool muted);
    /// Muting silences the obstacles too; unmuting leaves them to the caller.
    void MuteSFX(bool muted);
    void UnMuteMusic() { MuteMusic(false); }
    void UnMuteSFX() { MuteSFX(false); }
    /// Silences everything, without touching the settings, until RestoreSound.
    void PauseSoundForVideo();
    void RestoreSound();

    /// The pitch of the i-th note of the rising scale; the first is 1.
    static float GetSoundTone(int i);
    static std::vector<AudioSource*> MusicSources();

private:
    struct PooledSource {
        AudioSource* source;
        bool paused = false;

        bool IsFree() const { return !paused && !(source->clip && source->IsPlaying()); }
        void Start(const AudioClip& clip, bool loop);
        void Stop();
        void Pause();
        void Resume();
    };

    void CreationStep() override;
    void StartStep() override;
    void SetEffectsVolume(float volume);

    AudioSource* m_AudioSource = nullptr;
    AudioSource* m_PitchAudioSource = nullptr;
    std::vector<PooledSource> m_AudioSourcePool;
    int pitchCount = 1;
    float timeSinceLastPitchIncrease = 0;
};
