#pragma once

#include <string_view>
#include <vector>

/// General MIDI programs.
enum class Instrument {
    Celesta = 8,
    Glockenspiel = 9,
    Vibraphone = 11,
    Marimba = 12,
    Xylophone = 13,
    Organ = 17,
    NylonGuitar = 24,
    CleanGuitar = 27,
    UprightBass = 32,
    FingerBass = 33,
    Pizzicato = 45,
    Harp = 46,
    Timpani = 47,
    Strings = 48,
    Trumpet = 56,
    Brass = 61,
    Flute = 73,
    SteelDrum = 114,
    Drums = 128
};

/// General MIDI percussion keys.
enum class Drum {
    Kick = 36,
    Rim = 37,
    Snare = 38,
    Clap = 39,
    HiHat = 42,
    LowTom = 45,
    OpenHiHat = 46,
    HighTom = 48,
    Crash = 49,
    Tambourine = 54,
    HighBongo = 60,
    LowBongo = 61,
    HighConga = 63,
    LowConga = 64,
    Shaker = 70
};

/// Who plays a part, how hard (1 to 127), where (-1 left to 1 right) and how many semitones from what is written.
struct Voice {
    Instrument instrument;
    int velocity = 100;
    float pan = 0;
    int transpose = 0;
};

/// Notes on a grid of sixteenths, sixteen to a bar. Parts are written as text; a mistake in one throws.
class Score {
public:
    struct Note {
        Voice voice;
        int key;
        size_t start, end;  ///< In samples.
    };

    /// `swing` delays every second sixteenth by that fraction of one.
    explicit Score(float beatsPerMinute, float swing = 0);

    /// Notes such as "C5:2 Bb4 r:4 C5+E5:8 |": a length holds until the next one, "r" rests, "|" must fall on a bar
    /// line.
    Score& Melody(const Voice& voice, int bar, std::string_view notes);
    /// Plays the pattern over each chord ("C Am Bb"), a bar each. Each character is a sixteenth: 1, 3, 5 and 8 are the
    /// chord's degrees, "x" all of it, "-" holds and "." rests. Roots lie between F2 and E3.
    Score& Accompany(const Voice& voice, int bar, std::string_view chords, std::string_view pattern);
    /// Plays the pattern in each of `bars` bars: "x" is a stroke, "o" a soft one, "." a rest.
    Score& Beat(Drum drum, int velocity, int bar, int bars, std::string_view pattern);

    const std::vector<Note>& Notes() const { return m_Notes; }
    size_t SampleAtBar(int bar) const;

private:
    size_t SampleAt(int step) const;
    void Add(const Voice& voice, int key, int step, int steps);

    float m_SecondsPerStep;
    float m_Swing;
    std::vector<Note> m_Notes;
};
