/*
 * Opens and closes the one shared device and brings the live sources up to date each frame.
 * Sources are ticked even without a device, so their playing state moves on in silence.
 */
#include "platform/audio/Audio.h"

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

void Audio::Open() {
    Close();
    // Close has already emptied the current device, so a failure here leaves it empty.
    try {
        AudioDevice::current = std::make_shared<AudioDevice>();
    } catch (const std::exception& error) {
        Log::Info("Audio: {}; the game will be silent", error.what());
    }
}

void Audio::OpenLoopback() {
    Close();
    AudioDevice::current = std::make_shared<AudioDevice>(LoopbackRate);
}

void Audio::Close() {
    // Sources are silenced while the device still exists.
    Hold();
    AudioDevice::current.reset();
}

void Audio::Tick() {
    if (AudioDevice::current) AudioDevice::current->ReleaseFaded();
    // Uses the real frame time, not the scaled one.
    AudioSource::ForEachLive([](AudioSource& source) { source.Tick(Time::RealDelta()); });
}

void Audio::Hold() {
    if (AudioDevice::current) AudioDevice::current->ReleaseFaded();
    AudioSource::ForEachLive([](AudioSource& source) { source.Silence(); });
}

std::vector<float> Audio::Listen(float seconds) {
    return AudioDevice::current ? AudioDevice::current->Render(RoundToInt(seconds * LoopbackRate))
                                : std::vector<float>();
}
