#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/Wave.h"
#include "platform/core/Math.h"

/// An open OpenAL device with the sounds it has been given. Game code goes through AudioSource.
class AudioDevice {
public:
    /// How a voice sounds at present.
    struct Mix {
        float gain = 1;
        float pitch = 1;
        /// From -1, the left, to 1.
        float pan = 0;
        bool loop = false;
    };

    /// One sound on its way to the listener; it falls silent when it is destroyed or its device closes.
    class Voice {
    public:
        /// Starts `offset` seconds into the clip. The current device must be open.
        Voice(const AudioClip& clip, const Mix& mix, float offset = 0);
        ~Voice();
        Voice(const Voice&) = delete;
        Voice& operator=(const Voice&) = delete;

        void SetMix(const Mix& mix) const;
        bool HasEnded() const;

    private:
        bool IsUsable() const { return m_Source != 0 && !m_Device.expired(); }

        std::weak_ptr<AudioDevice> m_Device;
        unsigned m_Source = 0;
    };

    /// None while the sound is closed.
    static inline std::shared_ptr<AudioDevice> current;

    /// With a loopback rate it plays to Render instead of a loudspeaker. Throws when there is no device.
    explicit AudioDevice(int loopbackRate = 0);
    ~AudioDevice();

    void Upload(const std::string& name, const Wave& wave);
    /// Once a frame: lets go of the voices that have had time to fade out.
    void ReleaseFaded();
    /// The next frames of a loopback device, mixed down to one channel.
    std::vector<float> Render(int frames) const;

private:
    struct Handles;

    unsigned BufferFor(const AudioClip& clip);

    std::unique_ptr<Handles> m_Handles;
    std::map<std::string, unsigned> m_Buffers;
    /// Sources cut off while they played, with the frames left before they are deleted.
    std::vector<std::pair<unsigned, int>> m_Fading;
};
