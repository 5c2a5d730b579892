/*
 * Plays sounds through OpenAL: a clip's samples go into a buffer kept under the clip's name, and a
 * voice is an OpenAL source that plays such a buffer. Voices hold their device weakly, so one that
 * outlives it does nothing more. A voice destroyed while it sounds hands its source to the
 * device's fading list, which ReleaseFaded works off call by call. New voices go through the
 * shared `current` device, which therefore has to be set first.
 */
#include "platform/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "platform/core/Guard.h"

namespace {

constexpr float LowestPitch = 0.01f;
/// Long enough for the mixer to ramp a voice down to silence.
constexpr int FadeFrames = 3;

}  // namespace

// As a member it is destroyed after the body of ~AudioDevice, so sources and buffers are deleted
// while the context still stands. It also cleans up when the constructor throws, where
// ~AudioDevice does not run.
struct AudioDevice::Handles {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;

    ~Handles() {
        // The order matters: a context must not be current when it is destroyed, and the device
        // closes last.
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }
};

AudioDevice::AudioDevice(int loopbackRate) : m_Handles(std::make_unique<Handles>()) {
    // Head-related filtering would colour sounds that were balanced without it.
    std::vector<ALCint> attributes{ALC_HRTF_SOFT, ALC_FALSE};
    if (loopbackRate > 0) {
        attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                             ALC_FLOAT_SOFT, ALC_FREQUENCY, loopbackRate});
    }
    // OpenAL reads the list up to this zero.
    attributes.push_back(0);

    m_Handles->device = loopbackRate > 0 ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (m_Handles->device) m_Handles->context = alcCreateContext(m_Handles->device, attributes.data());
    if (!m_Handles->context || !alcMakeContextCurrent(m_Handles->context))
        throw std::runtime_error("There is no sound device");
    // AudioSource works out loudness by distance itself, so a source's position here serves only
    // to pan it.
    alDistanceModel(AL_NONE);
}

AudioDevice::~AudioDevice() {
    // Sources go first, since OpenAL refuses to delete a buffer that a source still uses.
    for (const auto& [source, frames] : m_Fading) alDeleteSources(1, &source);
    for (const auto& [name, buffer] : m_Buffers) alDeleteBuffers(1, &buffer);
}

void AudioDevice::ReleaseFaded() {
    std::erase_if(m_Fading, [](auto& fading) {
        // A source that enters with 3 counts 2, 1, 0 and is deleted on the third call.
        if (--fading.second > 0) return false;
        alDeleteSources(1, &fading.first);
        return true;
    });
}

void AudioDevice::Upload(const std::string& name, const Wave& wave) {
    ALuint& buffer = m_Buffers[name];
    alGenBuffers(1, &buffer);
    alBufferData(buffer, wave.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, wave.bytes.get(),
                 static_cast<ALsizei>(wave.size), wave.rate);
}

unsigned AudioDevice::BufferFor(const AudioClip& clip) {
    // When reading fails, Guard logs it and the lookup below enters 0 for the name. The error is
    // thus logged once, and later voices of that clip get no buffer and stay silent.
    if (!m_Buffers.contains(clip.Name())) Guard([&] { Upload(clip.Name(), Wave::Read(clip.Name())); });
    return m_Buffers[clip.Name()];
}

std::vector<float> AudioDevice::Render(int frames) const {
    std::vector<Vec2> stereo(std::max(frames, 0));
    alcRenderSamplesSOFT(m_Handles->device, stereo.data(), static_cast<ALCsizei>(stereo.size()));
    std::vector<float> mono(stereo.size());
    std::ranges::transform(stereo, mono.begin(), [](Vec2 frame) { return (frame.x + frame.y) / 2; });
    return mono;
}

AudioDevice::Voice::Voice(const AudioClip& clip, const Mix& mix, float offset) : m_Device(current) {
    alGenSources(1, &m_Source);
    if (!IsUsable()) return;
    alSourcei(m_Source, AL_BUFFER, static_cast<ALint>(current->BufferFor(clip)));
    alSourcef(m_Source, AL_SEC_OFFSET, offset);
    // The mix is set before the start, so that the first samples already have the right gain.
    SetMix(mix);
    alSourcePlay(m_Source);
}

AudioDevice::Voice::~Voice() {
    if (!IsUsable()) return;
    if (HasEnded()) {
        alDeleteSources(1, &m_Source);
    } else {
        // Cut off in the middle of a wave, a sound clicks; the mixer ramps a change of gain.
        alSourcef(m_Source, AL_GAIN, 0);
        // From here on the device's list owns the source.
        m_Device.lock()->m_Fading.emplace_back(m_Source, FadeFrames);
    }
}

// A pan of 1 becomes the position (1, 0, -1), which is 45 degrees to the right of straight ahead.
void AudioDevice::Voice::SetMix(const Mix& mix) const {
    if (!IsUsable()) return;
    alSourcef(m_Source, AL_GAIN, mix.gain);
    alSourcef(m_Source, AL_PITCH, std::max(mix.pitch, LowestPitch));
    alSourcei(m_Source, AL_LOOPING, mix.loop);
    // OpenAL's listener stays at its origin, facing -z.
    alSource3f(m_Source, AL_POSITION, mix.pan, 0, -1);
}

// A voice without a source or device counts as ended, so its owner can drop it.
bool AudioDevice::Voice::HasEnded() const {
    ALint state = AL_STOPPED;
    if (IsUsable()) alGetSourcei(m_Source, AL_SOURCE_STATE, &state);
    return state != AL_PLAYING;
}
