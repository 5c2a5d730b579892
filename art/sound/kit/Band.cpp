/*
 * Plays scores through FluidSynth and returns the audio as samples. A score is flattened into a
 * time-ordered list of note starts and ends, and the synth renders the stretch between one event
 * and the next. Jingle folds the result to mono, while Loop wraps its tail round to the start. The
 * synth and its channel assignments live as long as the Band, so each performance has to end in
 * silence.
 */
#include "sound/kit/Band.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include <fluidsynth.h>

namespace {

// The bank where soundfonts keep their percussion.
constexpr int DrumBank = 128;
constexpr int PanController = 10;
constexpr int ReverbController = 91;

struct Event {
    size_t sample;
    // Borrowed from the score, which must outlive the events and not gain notes meanwhile.
    const Score::Note* note;
    bool starts;
};

std::vector<Event> EventsOf(const Score& score) {
    std::vector<Event> events;
    for (const Score::Note& note : score.Notes()) {
        events.push_back({note.start, &note, true});
        events.push_back({note.end, &note, false});
    }
    // Stable, so events on the same sample keep the order in which their notes were added.
    std::ranges::stable_sort(events, {}, &Event::sample);
    return events;
}

}  // namespace

Band::Band(const char* soundfont)
    : m_Settings(new_fluid_settings(), delete_fluid_settings), m_Synth(nullptr, delete_fluid_synth) {
    fluid_settings_setnum(m_Settings.get(), "synth.sample-rate", SampleRate);
    // Each instrument gets a channel of its own, and the scores use more than the usual 16 between
    // them.
    fluid_settings_setint(m_Settings.get(), "synth.midi-channels", 32);
    fluid_settings_setint(m_Settings.get(), "synth.chorus.active", 0);
    fluid_settings_setint(m_Settings.get(), "synth.lock-memory", 0);
    // Unpacking the whole font takes far longer than all the rest of the bake.
    fluid_settings_setint(m_Settings.get(), "synth.dynamic-sample-loading", 1);
    m_Synth.reset(new_fluid_synth(m_Settings.get()));
    m_Font = m_Synth ? fluid_synth_sfload(m_Synth.get(), soundfont, 0) : FLUID_FAILED;
    if (m_Font == FLUID_FAILED) throw std::runtime_error(std::string("Cannot load the soundfont ") + soundfont);
}

Sound Band::Jingle(const Score& score) {
    constexpr float RingOut = 0.6f;
    const auto [left, right] = Perform(score, RingOut);
    const Sound mono = (left + right).Faded(0.001f, RingOut);
    // The projection only ranks the samples and max returns the signed one, hence the outer abs. A
    // peak of -0.25 gives a factor of 4.
    return mono * (1 / std::abs(std::ranges::max(mono.samples, {}, [](float sample) { return std::abs(sample); })));
}

Stereo Band::Loop(const Score& score, int bars) {
    Stereo channels = Perform(score, 3);
    const size_t length = score.SampleAtBar(bars);
    for (Sound& channel : channels) {
        channel = channel.Faded(0.002f, 1);
        // What rings past the last bar is added to the opening, so the repeat sounds as if the
        // music had never stopped. The fade before it brings the tail to silence, which avoids a
        // click where it ends.
        for (size_t i = length; i < channel.samples.size(); ++i) channel.samples[i - length] += channel.samples[i];
        channel.samples.resize(length);
    }
    return channels;
}

Stereo Band::Perform(const Score& score, float secondsToRingOut) {
    const std::vector<Event> events = EventsOf(score);
    // Counted from the last event, so the score needs at least one note.
    const size_t length = events.back().sample + SampleCount(secondsToRingOut);
    Stereo channels{Sound{std::vector<float>(length)}, Sound{std::vector<float>(length)}};
    size_t done = 0;
    // Renders from where the last call stopped, so the events must come in order. Events on the
    // same sample render nothing between them.
    const auto playUntil = [&](size_t sample) {
        fluid_synth_write_float(m_Synth.get(), static_cast<int>(sample - done), channels[0].samples.data() + done, 0, 1,
                                channels[1].samples.data() + done, 0, 1);
        done = sample;
    };

    for (const auto& [sample, note, starts] : events) {
        playUntil(sample);
        const int channel = Channel(note->voice.instrument);
        if (starts) {
            // Pan runs from -1 to 1 and maps to 1 to 127 with 64 in the middle. It is sent with
            // each note because voices of one instrument share a channel.
            fluid_synth_cc(m_Synth.get(), channel, PanController, 64 + static_cast<int>(note->voice.pan * 63));
            fluid_synth_noteon(m_Synth.get(), channel, note->key, note->voice.velocity);
        } else {
            fluid_synth_noteoff(m_Synth.get(), channel, note->key);
        }
    }
    playUntil(length);

    // Nothing of this piece may ring into the next.
    fluid_synth_all_sounds_off(m_Synth.get(), -1);
    // Runs the synth on for 1.5 s to let the reverb die away. Both sides write to one buffer, as
    // nobody reads it.
    std::vector<float> discarded(SampleCount(1.5f));
    fluid_synth_write_float(m_Synth.get(), static_cast<int>(discarded.size()), discarded.data(), 0, 1, discarded.data(),
                            0, 1);
    return channels;
}

int Band::Channel(Instrument instrument) {
    // The size before insertion is the next free number, so the first instrument gets channel 0.
    // Later pieces find it again and skip the setup.
    const auto [entry, isNew] = m_Channels.try_emplace(instrument, static_cast<int>(m_Channels.size()));
    const int channel = entry->second;
    if (!isNew) return channel;

    const bool drums = instrument == Instrument::Drums;
    // Apart from the drums, an instrument's enum value is its program number in the font.
    const int program = drums ? 0 : static_cast<int>(instrument);
    if (fluid_synth_program_select(m_Synth.get(), channel, m_Font, drums ? DrumBank : 0, program) == FLUID_FAILED) {
        throw std::runtime_error("The soundfont lacks program " + std::to_string(program));
    }
    fluid_synth_cc(m_Synth.get(), channel, ReverbController, drums ? 15 : 45);
    return channel;
}
