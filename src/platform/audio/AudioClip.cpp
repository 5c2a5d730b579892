/*
 * Loads each sound by name once and hands out clips that share its name and length, while the
 * samples go to the device.
 */
#include "platform/audio/AudioClip.h"

#include <map>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/Wave.h"
#include "platform/core/Log.h"

struct AudioClip::Data {
    std::string name;
    float length;
};

AudioClip AudioClip::Load(const std::string& name) {
    static std::map<std::string, AudioClip> clips;
    // The entry is made before reading, so a failed sound stays as an empty clip, with length 0,
    // and is not tried again.
    const auto [known, isNew] = clips.try_emplace(name);
    if (!isNew) return known->second;
    try {
        const Wave wave = Wave::Read(name);
        known->second.m_Data = std::make_shared<Data>(Data{name, wave.Seconds()});
        if (AudioDevice::current) AudioDevice::current->Upload(name, wave);
    } catch (const std::exception& error) {
        Log::Error("AudioClip: {}", error.what());
    }
    return known->second;
}

const std::string& AudioClip::Name() const {
    static const std::string none;
    return m_Data ? m_Data->name : none;
}

float AudioClip::Length() const {
    return m_Data ? m_Data->length : 0;
}
