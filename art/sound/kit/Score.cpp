/*
 * Turns short text patterns into a flat list of notes with start and end samples. Melody reads
 * named notes, Accompany works out keys from chord names, and Beat repeats a drum pattern; all
 * three end in Add, which applies the transposition and converts steps to samples. They return the
 * score itself so that calls can be chained. Notes are stored in the order they are added, not by
 * time.
 */
#include "sound/kit/Score.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string>

#include "sound/kit/Sound.h"

namespace {

constexpr int StepsPerBar = 16;
// The F that Key would call "F2". Chord roots fall in the octave from here up to 52.
constexpr int LowestRoot = 41;

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> words;
    std::istringstream stream{std::string(text)};
    for (std::string word; std::getline(stream, word, separator);) {
        // Skipping empty words lets a string hold several spaces in a row.
        if (!word.empty()) words.push_back(word);
    }
    return words;
}

/// Semitones above C of a name that starts like "F", "F#" or "Bb".
int PitchClass(const std::string& name) {
    // The position in the string is the number of semitones: F is at 5 and B at 11. A one-letter
    // name is fine below, since name[1] is then the terminating null.
    const size_t natural = std::string_view("C D EF G A B").find(name.front());
    if (natural == std::string_view::npos) throw std::invalid_argument("Not a note: " + name);
    return static_cast<int>(natural) + (name[1] == '#') - (name[1] == 'b');
}

int Key(const std::string& note) {
    // The octave is the last character, a single digit. C4 gives 12 * 5 + 0 = 60 and Bb4 gives 70.
    return 12 * (note.back() - '0' + 1) + PitchClass(note);
}

std::vector<int> ChordKeys(const std::string& chord, char degree) {
    // Adding 48 keeps the remainder positive. C gives 41 + 7 % 12 = 48, and Bb gives 41 + 17 % 12
    // = 46.
    const int root = LowestRoot + (PitchClass(chord) + 48 - LowestRoot) % 12;
    const int third = root + (chord.back() == 'm' ? 3 : 4);
    switch (degree) {
        case '1': return {root};
        case '3': return {third};
        case '5': return {root + 7};
        case '8': return {root + 12};
        case 'x': return {third, root + 7, root + 12};
        // Dots and dashes start no note.
        default: return {};
    }
}

}  // namespace

// A beat is four steps, so a step lasts 60 / 4 / tempo seconds: 0.1 s at 150.
Score::Score(float beatsPerMinute, float swing) : m_SecondsPerStep(15 / beatsPerMinute), m_Swing(swing) {}

Score& Score::Melody(const Voice& voice, int bar, std::string_view notes) {
    int step = bar * StepsPerBar;
    int length = 1;
    for (const std::string& word : Split(notes, ' ')) {
        if (word == "|") {
            if (step % StepsPerBar != 0) throw std::invalid_argument("A bar does not add up in: " + std::string(notes));
            continue;
        }
        const std::vector<std::string> fields = Split(word, ':');
        // The length outlives the word, so "E5:3 G5 C6:2" starts notes at steps 0, 3 and 6. Rests
        // set it too.
        if (fields.size() > 1) length = std::stoi(fields[1]);
        if (fields[0] != "r") {
            for (const std::string& note : Split(fields[0], '+')) Add(voice, Key(note), step, length);
        }
        step += length;
    }
    return *this;
}

Score& Score::Accompany(const Voice& voice, int bar, std::string_view chords, std::string_view pattern) {
    for (const std::string& chord : Split(chords, ' ')) {
        for (size_t i = 0; i < pattern.size(); ++i) {
            // Dashes stretch the note before them: "1-." lasts two steps. At the end of the
            // pattern the search finds nothing, and min turns that into the pattern's size.
            const size_t end = std::min(pattern.find_first_not_of('-', i + 1), pattern.size());
            for (const int key : ChordKeys(chord, pattern[i])) {
                Add(voice, key, bar * StepsPerBar + static_cast<int>(i), static_cast<int>(end - i));
            }
        }
        ++bar;
    }
    return *this;
}

Score& Score::Beat(Drum drum, int velocity, int bar, int bars, std::string_view pattern) {
    for (int current = bar; current < bar + bars; ++current) {
        for (size_t i = 0; i < pattern.size(); ++i) {
            if (pattern[i] == '.') continue;
            // Any mark other than "x" is a softer stroke at two thirds: 102 becomes 68.
            const Voice voice{Instrument::Drums, pattern[i] == 'x' ? velocity : velocity * 2 / 3};
            Add(voice, static_cast<int>(drum), current * StepsPerBar + static_cast<int>(i), 1);
        }
    }
    return *this;
}

size_t Score::SampleAtBar(int bar) const {
    // A bar starts on an even step, so swing does not move it.
    return SampleAt(bar * StepsPerBar);
}

size_t Score::SampleAt(int step) const {
    // Swing pushes odd steps back by a fraction of a step: with 0.22, step 3 sounds at 3.22.
    return SampleCount((static_cast<float>(step) + (step % 2 == 1 ? m_Swing : 0)) * m_SecondsPerStep);
}

void Score::Add(const Voice& voice, int key, int step, int steps) {
    // A breath before the next note, so that repeated notes are heard apart.
    const size_t breath = SampleCount(m_SecondsPerStep * 0.15f);
    // With that swing a one-step note from an odd step lasts 1 - 0.22 - 0.15 = 0.63 of a step.
    // Swing and breath together must stay below one step, or the end would come before the start.
    m_Notes.push_back({voice, key + voice.transpose, SampleAt(step), SampleAt(step + steps) - breath});
}
