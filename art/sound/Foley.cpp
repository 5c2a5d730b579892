/*
 * Builds short effects from tones, noise and rings, shaped by filters and envelopes. Each function
 * returns a new Sound and keeps no state, so callers can mix, delay and scale the results freely.
 * Noise takes a seed, which lets two takes of one effect differ.
 */
#include "sound/Foley.h"

Sound Swish(float seconds, const Sweep& pitch, float peak, unsigned seed) {
    return Noise(seconds, seed).BandPass(pitch, 2.2f).LowPass(6000).Swell(peak);
}

Sound Thump(float seconds, float hertz) {
    // Thump(0.3f, 105) starts at 231 Hz and drops through 105 and 73.5 to 63.
    return Tone(Wave::Triangle, seconds, {hertz * 2.2f, hertz, hertz * 0.7f, hertz * 0.6f}).Struck();
}

Sound Crunch(float seconds, float hertz, unsigned seed) {
    return Noise(seconds, seed).BandPass({hertz * 1.5f, hertz * 0.6f}, 1).Struck() * 2;
}

Sound Pop(float from, float to) {
    return Tone(Wave::Sine, 0.09f, {from, to, to}).Struck(0.004f);
}

Sound Chime(float seconds, float hertz) {
    return Ring(seconds, hertz, {2, 3.01f});
}

Sound Knock(float hertz) {
    return Ring(0.11f, hertz, {1.6f, 2.7f, 4.1f}) + Crunch(0.02f, hertz * 4) * 0.3f;
}

Sound Clang(float seconds, float hertz) {
    return Ring(seconds, hertz, {1.19f, 1.56f, 2.31f, 2.94f, 4.17f, 5.43f}) * 0.4f;
}

Sound Twinkle(float interval, std::initializer_list<float> hertz) {
    Sound sound;
    float time = 0;
    for (const float note : hertz) {
        // A chime outlasts a short interval, so neighbours overlap; at 0.05 the third starts at
        // 0.1 s.
        sound = sound + Chime(0.35f, note).After(time) * 0.5f;
        time += interval;
    }
    return sound;
}

Sound Roar(float seconds, const Sweep& brightness, unsigned seed) {
    return (Noise(seconds, seed).LowPass(brightness).Pulsed(31, 0.35f) * 2).Overdriven(1.5f);
}
