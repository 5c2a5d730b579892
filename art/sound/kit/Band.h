#pragma once

#include <array>
#include <map>
#include <memory>

#include "sound/kit/Score.h"
#include "sound/kit/Sound.h"

struct _fluid_hashtable_t;
struct _fluid_synth_t;

using Stereo = std::array<Sound, 2>;

/// Performs scores on the soundfont.
class Band {
public:
    explicit Band(const char* soundfont);

    /// In mono, rung out, and as loud as the synthesised tones so that the two can be mixed.
    Sound Jingle(const Score& score);
    /// Exactly `bars` long, with the last notes ringing on into the start.
    Stereo Loop(const Score& score, int bars);

private:
    Stereo Perform(const Score& score, float secondsToRingOut);
    int Channel(Instrument instrument);

    std::unique_ptr<_fluid_hashtable_t, void (*)(_fluid_hashtable_t*)> m_Settings;
    std::unique_ptr<_fluid_synth_t, void (*)(_fluid_synth_t*)> m_Synth;
    int m_Font = 0;
    std::map<Instrument, int> m_Channels;
};
