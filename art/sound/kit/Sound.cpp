/*
 * Builds one-channel sounds as vectors of floats: tones and noise are the raw material, and
 * envelopes, filters, echoes and mixing work on copies of it. Envelopes hand a gain function to
 * Shaped, and the three filters pick one output of the same loop in Filtered. A Sweep is read
 * sample by sample against the length of the sound at hand, so a glide stretches or shrinks with
 * it.
 */
#include "sound/kit/Sound.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float FlatResonance = 0.707f;
constexpr float HighestPartial = 9000;

float Seconds(size_t sample) {
    return static_cast<float>(sample) / SampleRate;
}

/// Multiplies each sample by gain(seconds, fraction of the length).
template <typename Gain>
Sound Shaped(Sound sound, Gain gain) {
    const auto length = static_cast<float>(sound.samples.size());
    for (size_t i = 0; i < sound.samples.size(); ++i) {
        sound.samples[i] *= gain(Seconds(i), static_cast<float>(i) / length);
    }
    return sound;
}

struct Bands {
    float low, band, high;
};

/// A state-variable filter, which stays stable however fast its frequency moves.
Sound Filtered(Sound sound, const Sweep& hertz, float resonance, float Bands::*output) {
    const float damping = 1 / resonance;
    float bandState = 0;
    float lowState = 0;
    for (size_t i = 0; i < sound.samples.size(); ++i) {
        const float g = std::tan(Pi * hertz.At(i, sound.samples.size()) / SampleRate);
        // The band and low of this same sample feed back into high, so the three equations are
        // solved for high in one go. Feeding back the previous sample's values instead would lose
        // the stability.
        const float high = (sound.samples[i] - (damping + g) * bandState - lowState) / (1 + g * (damping + g));
        const float band = g * high + bandState;
        const float low = g * band + lowState;
        bandState = band + g * high;
        lowState = low + g * band;
        sound.samples[i] = Bands{low, band, high}.*output;
    }
    return sound;
}

// The Fourier strength of one partial: a triangle runs 1, 0, -1/9, 0, 1/25, and without the
// alternating signs it would lose its shape.
float PartialStrength(Wave wave, int partial) {
    const auto n = static_cast<float>(partial);
    const bool odd = partial % 2 == 1;
    switch (wave) {
        case Wave::Sine: return partial == 1 ? 1 : 0;
        case Wave::Triangle: return odd ? (partial % 4 == 1 ? 1 : -1) / (n * n) : 0;
        case Wave::Square: return odd ? 0.8f / n : 0;
        case Wave::Saw: return 0.6f / n;
    }
    return 0;
}

}  // namespace

size_t SampleCount(float seconds) {
    return static_cast<size_t>(std::lround(seconds * SampleRate));
}

Sweep Sweep::Wobble(float rate, float depth) const {
    Sweep result = *this;
    result.m_WobbleRate = rate;
    result.m_WobbleDepth = depth;
    return result;
}

float Sweep::At(size_t sample, size_t length) const {
    // Counts in gaps between points: with {200, 400, 100} and sample 250 of 1000 it is 0.5, so the
    // pitch is 200 * 2^0.5, about 283 Hz. A single point has no gaps, so the place stays 0 and the
    // min below keeps the index in range. Points must be above 0, since they are divided.
    const float place = static_cast<float>(sample * (m_Points.size() - 1)) / static_cast<float>(length);
    const auto index = static_cast<size_t>(place);
    const float from = m_Points[index];
    const float to = m_Points[std::min(index + 1, m_Points.size() - 1)];
    const float wobble = 1 + m_WobbleDepth * std::sin(2 * Pi * m_WobbleRate * Seconds(sample));
    return from * std::pow(to / from, place - static_cast<float>(index)) * wobble;
}

// The attack is in seconds, but the decay follows the length. The exponential alone would end at 5
// %; the factor 1 - part takes it to zero. Halfway through, the gain is 0.22 * 0.5 = 0.11.
Sound Sound::Struck(float attack) const {
    return Shaped(
        *this, [=](float time, float part) { return std::min(time / attack, 1.f) * std::exp(-3 * part) * (1 - part); });
}

Sound Sound::Swell(float peak) const {
    return Shaped(*this, [=](float, float part) {
        const float level = part < peak ? part / peak : (1 - part) / (1 - peak);
        return level * level * (3 - 2 * level);
    });
}

Sound Sound::Faded(float secondsIn, float secondsOut) const {
    const float length = Seconds(samples.size());
    return Shaped(*this, [=](float time, float) {
        return std::min({time / secondsIn, (length - time) / secondsOut, 1.f});
    });
}

Sound Sound::Pulsed(float rate, float depth) const {
    return Shaped(*this, [=](float time, float) {
        const float open = 0.5f + 0.5f * std::cos(2 * Pi * rate * time);
        return 1 - depth + depth * open * open;
    });
}

Sound Sound::LowPass(const Sweep& cutoff) const {
    return Filtered(*this, cutoff, FlatResonance, &Bands::low);
}

Sound Sound::HighPass(const Sweep& cutoff) const {
    return Filtered(*this, cutoff, FlatResonance, &Bands::high);
}

Sound Sound::BandPass(const Sweep& centre, float resonance) const {
    return Filtered(*this, centre, resonance, &Bands::band);
}

Sound Sound::Overdriven(float drive) const {
    Sound result = *this;
    for (float& sample : result.samples) sample = std::tanh(sample * drive);
    return result;
}

Sound Sound::After(float seconds) const {
    Sound result = *this;
    result.samples.insert(result.samples.begin(), SampleCount(seconds), 0.f);
    return result;
}

// The remaining echoes are delayed and damped once more at every level of the recursion: three
// times at feedback 0.5 gives gains of 1, 0.5 and 0.25 after 0, 1 and 2 intervals.
Sound Sound::Repeated(int times, float interval, float feedback) const {
    return times <= 1 ? *this : *this + (Repeated(times - 1, interval, feedback) * feedback).After(interval);
}

Sound Sound::Looped(float seconds) const {
    Sound result = *this;
    const size_t length = SampleCount(seconds);
    result.samples.resize(length);
    // A sound no longer than the loop is padded with silence and not blended; excess beyond one
    // more loop length is dropped.
    const size_t overlap = samples.size() > length ? std::min(samples.size() - length, length) : 0;

    // How alike the start and the excess are decides how the two must be blended to keep the level even: a tone that
    // repeats exactly adds up in step, and noise only in power.
    double both = 0, starts = 0, excess = 0;
    for (size_t i = 0; i < overlap; ++i) {
        both += samples[i] * samples[length + i];
        starts += samples[i] * samples[i];
        excess += samples[length + i] * samples[length + i];
    }
    // The floor keeps silence from dividing 0 by 0. Opposed phases count as 0, since a likeness
    // near -1 would make the root below vanish halfway.
    const float likeness = std::clamp(static_cast<float>(both / std::max(std::sqrt(starts * excess), 1e-12)), 0.f, 1.f);

    // The first sample becomes the one that followed the cut, so the jump back from the last
    // sample goes on as the sound did. Halfway, unrelated halves are raised by 1.41 and identical
    // ones by 1.
    for (size_t i = 0; i < overlap; ++i) {
        const float in = static_cast<float>(i) / static_cast<float>(overlap);
        const float out = 1 - in;
        const float evenly = 1 / std::sqrt(in * in + out * out + 2 * likeness * in * out);
        result.samples[i] = (samples[i] * in + samples[length + i] * out) * evenly;
    }
    return result;
}

Sound operator+(Sound a, const Sound& b) {
    a.samples.resize(std::max(a.samples.size(), b.samples.size()));
    for (size_t i = 0; i < b.samples.size(); ++i) a.samples[i] += b.samples[i];
    return a;
}

Sound operator*(Sound sound, float gain) {
    for (float& sample : sound.samples) sample *= gain;
    return sound;
}

Sound Tone(Wave wave, float seconds, const Sweep& pitch) {
    Sound sound{std::vector<float>(SampleCount(seconds))};
    const int mostPartials = wave == Wave::Sine ? 1 : 24;
    float phase = 0;
    for (size_t i = 0; i < sound.samples.size(); ++i) {
        const float hertz = pitch.At(i, sound.samples.size());
        // Summing partials, in place of drawing the wave's corners, keeps high notes free of aliasing.
        const int partials = std::clamp(static_cast<int>(HighestPartial / hertz), 1, mostPartials);
        for (int n = 1; n <= partials; ++n) {
            sound.samples[i] += PartialStrength(wave, n) * std::sin(phase * static_cast<float>(n));
        }
        // The phase is carried forward, not computed from the time, so a gliding pitch runs on
        // without jumps. Wrapping at a full turn keeps the float precise and does not alter the
        // sine of its whole multiples.
        phase = std::fmod(phase + 2 * Pi * hertz / SampleRate, 2 * Pi);
    }
    return sound;
}

Sound Noise(float seconds, unsigned seed) {
    Sound sound{std::vector<float>(SampleCount(seconds))};
    std::mt19937 random(seed);
    // Values run from -1 to just under 1. The standard fixes this engine's numbers but not those
    // of its distributions, so the plain remainder gives the same noise with every library.
    for (float& sample : sound.samples) sample = static_cast<float>(random() % 65536) / 32768 - 1;
    return sound;
}

Sound Ring(float seconds, float hertz, std::initializer_list<float> overtones) {
    // An overtone of 4 lasts half as long at a gain of 0.9 / 4 = 0.225, and since it is struck
    // over its own length it also dies away faster.
    Sound sound = Tone(Wave::Sine, seconds, hertz).Struck();
    for (const float multiple : overtones) {
        sound = sound + Tone(Wave::Sine, seconds / std::sqrt(multiple), hertz * multiple).Struck() * (0.9f / multiple);
    }
    return sound;
}
