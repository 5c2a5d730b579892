/*
 * Brings sounds to a chosen loudness and stores them as WAV files. The three public adders differ
 * in what they do to the samples first and meet in Write, which measures, scales, limits and
 * interleaves the channels behind a 44-byte header.
 */
#include "sound/kit/SoundFolder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

constexpr float LoudnessWindow = 0.1f;
constexpr float LowestAudible = 80;
constexpr float Knee = 0.6f;
constexpr float Ceiling = 0.9f;

/// The root mean square of the loudest window, leaving out the rumble that small speakers cannot play.
float Loudness(const Sound& sound) {
    const std::vector<float> samples = sound.HighPass(LowestAudible).samples;
    const size_t window = SampleCount(LoudnessWindow);
    double energy = 0;
    double most = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        // The sample that leaves the window is taken off again, so one pass covers every window. A
        // sound shorter than 0.1 s is still divided by the full 3200 samples and so measures
        // quieter.
        if (i >= window) energy -= samples[i - window] * samples[i - window];
        most = std::max(most, energy);
    }
    return static_cast<float>(std::sqrt(most / static_cast<double>(window)));
}

// Up to the knee nothing changes; beyond it, tanh bends the rest towards the ceiling: 1.2 gives
// 0.6 + 0.3 * tanh(2) = 0.89. This keeps the 16-bit samples from overflowing.
float Limited(float sample) {
    const float excess = std::abs(sample) - Knee;
    if (excess <= 0) return sample;
    return std::copysign(Knee + (Ceiling - Knee) * std::tanh(excess / (Ceiling - Knee)), sample);
}

void AppendLittleEndian(std::string& bytes, size_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
}

std::string WavHeader(size_t channels, size_t frames) {
    const size_t frameSize = 2 * channels;
    std::string bytes = "RIFF";
    AppendLittleEndian(bytes, 36 + frames * frameSize, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, 16, 4);
    AppendLittleEndian(bytes, 1, 2);  // PCM
    AppendLittleEndian(bytes, channels, 2);
    AppendLittleEndian(bytes, SampleRate, 4);
    AppendLittleEndian(bytes, SampleRate * frameSize, 4);
    AppendLittleEndian(bytes, frameSize, 2);
    AppendLittleEndian(bytes, 16, 2);
    bytes += "data";
    AppendLittleEndian(bytes, frames * frameSize, 4);
    return bytes;
}

}  // namespace

SoundFolder::SoundFolder(std::filesystem::path folder) : m_Folder(std::move(folder)) {
    std::filesystem::create_directories(m_Folder);
}

void SoundFolder::Add(std::string_view name, Level level, const Sound& sound) const {
    // A silent tail would keep one of the game's few sources busy.
    Sound trimmed = sound.HighPass(30);
    // The cut lies 40 dB under the loudest window. The fade has to follow it, as the new last
    // sample need not be zero.
    const float silence = Loudness(trimmed) / 100;
    while (std::abs(trimmed.samples.back()) < silence) trimmed.samples.pop_back();
    Write(name, level, {trimmed.Faded(0.001f, 0.01f)});
}

// Neither trimmed nor faded, as either would break the seam.
void SoundFolder::AddLoop(std::string_view name, Level level, const Sound& sound) const {
    Write(name, level, {sound});
}

void SoundFolder::AddMusic(std::string_view name, const Stereo& music) const {
    Write(name, Level::Music, {music[0], music[1]});
}

void SoundFolder::Write(std::string_view name, Level level, const std::vector<Sound>& channels) const {
    float loudness = 0;
    for (const Sound& channel : channels) loudness = std::max(loudness, Loudness(channel));
    // At Normal the target is 10^(-17 / 20) = 0.141, so a loudness of 0.05 is raised 2.8 times.
    // One gain for all channels keeps their balance.
    const float gain = std::pow(10.f, static_cast<float>(level) / 20) / loudness;

    const size_t frames = channels.front().samples.size();
    std::string bytes = WavHeader(channels.size(), frames);
    for (size_t i = 0; i < frames; ++i) {
        for (const Sound& channel : channels) {
            AppendLittleEndian(bytes, static_cast<uint16_t>(std::lround(Limited(channel.samples[i] * gain) * 32767)),
                               2);
        }
    }

    const std::filesystem::path path = m_Folder / (std::string(name) + ".wav");
    std::ofstream file(path, std::ios::binary);
    // Flushing before the test brings out errors that would otherwise stay hidden in the buffer
    // until the file closes.
    if (!(file << bytes << std::flush)) throw std::runtime_error("Cannot write " + path.string());
}
