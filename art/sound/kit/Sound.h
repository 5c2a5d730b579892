#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

constexpr int SampleRate = 32000;

size_t SampleCount(float seconds);

/// A frequency that glides, evenly to the ear, through its points over the length of a sound.
class Sweep {
public:
    Sweep(float hertz) : m_Points{hertz} {}
    Sweep(std::initializer_list<float> hertz) : m_Points(hertz) {}

    /// Adds a vibrato of `rate` cycles a second; `depth` is a fraction of the frequency.
    Sweep Wobble(float rate, float depth) const;
    float At(size_t sample, size_t length) const;

private:
    std::vector<float> m_Points;
    float m_WobbleRate = 0;
    float m_WobbleDepth = 0;
};

enum class Wave { Sine, Triangle, Square, Saw };

/// One channel of samples. Every operation returns a new sound, so that a recipe reads as one expression.
struct Sound {
    std::vector<float> samples;

    /// A percussive envelope: rises for `attack` seconds, then dies away to nothing at the end.
    Sound Struck(float attack = 0.002f) const;
    /// Swells until the fraction `peak` of the length, then fades.
    Sound Swell(float peak) const;
    Sound Faded(float secondsIn, float secondsOut) const;
    /// Chops the sound `rate` times a second; at `depth` 1 it falls silent in between.
    Sound Pulsed(float rate, float depth) const;
    Sound LowPass(const Sweep& cutoff) const;
    Sound HighPass(const Sweep& cutoff) const;
    Sound BandPass(const Sweep& centre, float resonance) const;
    Sound Overdriven(float drive) const;
    Sound After(float seconds) const;
    Sound Repeated(int times, float interval, float feedback = 1) const;
    /// Cuts the sound to `seconds` and blends what follows into its start, so that it repeats without a seam.
    Sound Looped(float seconds) const;
};

Sound operator+(Sound a, const Sound& b);
Sound operator*(Sound sound, float gain);

Sound Tone(Wave wave, float seconds, const Sweep& pitch);
/// White noise; the same seed gives the same samples.
Sound Noise(float seconds, unsigned seed = 1);
/// A struck body: a sine for each of its overtones (multiples of `hertz`), the higher ones fainter and shorter.
Sound Ring(float seconds, float hertz, std::initializer_list<float> overtones);
