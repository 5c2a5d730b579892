/*
 * Plays effects through a pool of sources, each free again once its clip has ended and it is not
 * paused. Pausing, resuming and stopping look a sound up by its clip, so they reach all pooled
 * sources that hold it. Muting works by volume: the effects are the sources on this object and
 * below, the music those under the main camera. The mute flags are read from the profile at the
 * start and written back whenever they are set.
 */
#include "player/audio/AudioManager.h"

#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "player/audio/GameAudioController.h"
#include "player/state/GameData.h"
#include "profile/PlayerData.h"
#include "world/run/csVeskRun.h"

namespace {

constexpr const char* MUSIC_MUTED = "MusicMuted";
constexpr const char* SOUND_MUTED = "SoundMuted";
constexpr float TIME_BEFORE_PITCH_RESET = 0.8f;
/// Game time is a sum of frames of 1/60 s, which rounds a little either side of the reset time. Half a frame is more
/// than the rounding and less than the next frame.
constexpr float PitchResetSlack = 0.5f / 60;
constexpr int HighestNote = 15;

void SetMusicVolume(float volume) {
    for (AudioSource* source : AudioManager::MusicSources()) source->volume = volume;
}

}  // namespace

void AudioManager::PooledSource::Start(const AudioClip& clip, bool loop) {
    Stop();
    source->clip = clip;
    source->loop = loop;
    source->Play();
}

void AudioManager::PooledSource::Stop() {
    source->Stop();
    source->loop = false;
    paused = false;
}

void AudioManager::PooledSource::Pause() {
    // A source that is not playing must not be marked as paused, or IsFree would refuse it until a
    // resume or stop.
    if (!source->IsPlaying()) return;
    source->Pause();
    paused = true;
}

void AudioManager::PooledSource::Resume() {
    if (std::exchange(paused, false)) source->UnPause();
}

void AudioManager::CreationStep() {
    Manager = this;
    m_AudioSource = &Object().Add<AudioSource>();
    m_PitchAudioSource = &Object().Add<AudioSource>();
}

void AudioManager::StartStep() {
    MusicMuted = PlayerData::GetBoolSecure(MUSIC_MUTED, false);
    SFXMuted = PlayerData::GetBoolSecure(SOUND_MUTED, false);
    for (int i = 0; i < MAX_AUDIO_SOURCES; ++i) m_AudioSourcePool.push_back({&Object().Add<AudioSource>()});
    // Comes after the pool is filled, so that a stored mute reaches the new sources too.
    RestoreSound();
}

void AudioManager::PlaySound(const AudioClip& clip) {
    const auto free = std::ranges::find_if(m_AudioSourcePool, &PooledSource::IsFree);
    if (clip && free != m_AudioSourcePool.end()) free->Start(clip, false);
}

void AudioManager::PlaySoundLooping(const AudioClip& clip) {
    // A source that holds this clip is preferred even if paused or finished, which keeps a loop
    // from running on two sources at once.
    auto chosen =
        std::ranges::find(m_AudioSourcePool, clip, [](const PooledSource& pooled) { return pooled.source->clip; });
    if (chosen == m_AudioSourcePool.end()) chosen = std::ranges::find_if(m_AudioSourcePool, &PooledSource::IsFree);
    if (clip && chosen != m_AudioSourcePool.end()) chosen->Start(clip, true);
}

void AudioManager::PlaySoundOneShot(const AudioClip& clip) {
    if (clip) m_AudioSource->PlayOneShot(clip, GameData::OptionSoundVolume);
}

void AudioManager::PlaySoundWithIncreasingPitch(const AudioClip& clip) {
    if (!clip) return;
    const bool streakIsOver = Time::Now() - timeSinceLastPitchIncrease > TIME_BEFORE_PITCH_RESET + PitchResetSlack;
    // With a reset time of 0.8 s, a gap of 48 frames goes on with the scale and one of 49 starts
    // it over. From the fifteenth note on the pitch stays level.
    pitchCount = streakIsOver ? 1 : std::min(pitchCount + 1, HighestNote);
    m_PitchAudioSource->pitch = GetSoundTone(pitchCount);
    m_PitchAudioSource->PlayOneShot(clip, GameData::OptionSoundVolume);
    timeSinceLastPitchIncrease = Time::Now();
}

float AudioManager::GetSoundTone(int i) {
    // Twelve steps double the pitch: note 1 gives 1, note 13 gives 2 and note 15 about 2.24.
    return std::exp2((static_cast<float>(i) - 1) / 12);
}

void AudioManager::StopSound(const AudioClip& clip) {
    for (PooledSource& pooled : m_AudioSourcePool) {
        if (clip && pooled.source->clip == clip) pooled.Stop();
    }
}

void AudioManager::PauseSound(const AudioClip& clip) {
    for (PooledSource& pooled : m_AudioSourcePool) {
        if (clip && pooled.source->clip == clip) pooled.Pause();
    }
}

void AudioManager::ResumeSound(const AudioClip& clip) {
    for (PooledSource& pooled : m_AudioSourcePool) {
        if (clip && pooled.source->clip == clip) pooled.Resume();
    }
}

void AudioManager::StopAll() {
    std::ranges::for_each(m_AudioSourcePool, &PooledSource::Stop);
    // The controller must forget its ride state as well; otherwise PlayRiding would see no change
    // and leave the stopped loop silent.
    GameAudioController::ResetSounds();
}

void AudioManager::PauseAll() {
    std::ranges::for_each(m_AudioSourcePool, &PooledSource::Pause);
}

void AudioManager::ResumeAll() {
    std::ranges::for_each(m_AudioSourcePool, &PooledSource::Resume);
}

void AudioManager::MuteMusic(bool muted) {
    SetMusicVolume(muted ? 0 : MusicVolume);
    MusicMuted = muted;
    PlayerData::SetBoolSecure(MUSIC_MUTED, muted);
}

void AudioManager::MuteSFX(bool muted) {
    SetEffectsVolume(muted ? 0 : 1);
    SFXMuted = muted;
    if (muted && csVeskRun::Instance) csVeskRun::Instance->MuteObstacles(true);
    PlayerData::SetBoolSecure(SOUND_MUTED, muted);
}

void AudioManager::PauseSoundForVideo() {
    // Sets volumes directly and leaves both flags alone, since RestoreSound reads them to bring
    // back the player's choice.
    SetEffectsVolume(0);
    SetMusicVolume(0);
}

void AudioManager::RestoreSound() {
    MuteMusic(MusicMuted);
    MuteSFX(SFXMuted);
}

void AudioManager::SetEffectsVolume(float volume) {
    for (AudioSource* source : Object().GetAllInChildren<AudioSource>()) source->volume = volume;
}

std::vector<AudioSource*> AudioManager::MusicSources() {
    const Camera* camera = Camera::Main();
    // Without a main camera the list is empty, and the loops over it do nothing.
    return camera ? camera->Object().GetAllInChildren<AudioSource>() : std::vector<AudioSource*>();
}
