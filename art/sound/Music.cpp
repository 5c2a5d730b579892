/*
 * Holds the two background tunes as text and bakes them as stereo loops. Each tune starts as an
 * empty Score, and a groove function lays bass, chords and drums under one section at a time
 * before the melodies go on top. Every part names its own starting bar, so parts may be added in
 * any order but the bar numbers must agree. The finished score goes to the band with the number of
 * bars to loop.
 */
#include "sound/Sounds.h"

namespace {

using enum Drum;
using enum Instrument;

/// Eight bars of a tune.
struct Section {
    // One chord per bar, so a section needs eight names; the accompaniment runs for as many bars
    // as there are chords.
    std::string_view chords;
    // Lengths are in sixteenths and carry over to the notes that follow. Each "|" makes the score
    // check that the bar is full.
    std::string_view melody;
};
// The strings above are not measured against this, so a section of another length would drift from
// its drums.
constexpr int SectionBars = 8;

// The first bar adds up as 3 + 3 for E5 and G5, then five twos from C6 on, which makes 16.
constexpr Section RunVerse{"C Am F G C Am Dm G",
                           "E5:3 G5 C6:2 r G5 A5 G5 | E5:3 C5 E5:2 r:4 C5:2 D5 | "
                           "F5:3 A5 C6:2 r A5 C6 A5 | G5:3 D5 G5:2 r:4 G4:2 B4:1 D5 | "
                           "E5:3 G5 C6:2 r G5 A5 G5 | E5:3 A5 C6:2 r E6 D6 C6 | "
                           "D6:3 A5 F5:2 r F5 A5 C6 | B5:3 G5 D5:2 G5:4 r |"};
constexpr Section RunBridge{"F G Em Am Dm Em F G",
                            "A5:6 G5:2 F5:4 C5 | D5:6 E5:2 D5:4 G5 | G5:6 F5:2 E5:4 B4 | C5:6 D5:2 E5:8 | "
                            "F5:3 E5 D5:2 A5:8 | G5:3 F5 E5:2 B5:8 | A5:3 G5 F5:2 C6:4 A5 | B5:2 r B5 r D6 C6 B5 G5 |"};
constexpr Section RunChorus{"F G C Am F G C C",
                            "C6:2 C6 r A5 C6:3 D6 C6:2 | B5 B5 r G5 B5:3 D6 B5:2 | "
                            "E6:3 D6 C6:2 G5:4 E5:2 G5 | A5:6 C6:2 A5:4 r | "
                            "C6:2 C6 r A5 C6:3 D6 C6:2 | B5 B5 r G5 D6:3 E6 D6:2 | "
                            "C6:3 G5 E5:2 G5 A5 B5 D6 | C6:8 r |"};

constexpr Section MenuVerse{"F Am Bb C F Dm Gm C",
                            "A4:2 C5 F5:3 E5:1 F5:2 A5:4 r:2 | G5 E5 C5:4 r:2 A4 C5 E5 | "
                            "D5 F5 Bb5:3 A5:1 G5:2 F5:4 D5:2 | E5:3 F5:1 G5:4 r:8 | "
                            "A4:2 C5 F5:3 E5:1 F5:2 A5:4 r:2 | A5 F5 D5:4 r:2 D5 F5 A5 | "
                            "Bb5:3 A5:1 G5:2 D5 r G5 F5 D5 | E5 D5 C5:4 r:8 |"};
constexpr Section MenuBridge{
    "Bb C Am Dm Gm Am Bb C",
    "r:2 D5 F5 G5 F5:6 D5:2 | E5:6 G5:2 C6:6 r:2 | r C5 E5 G5 A5:6 G5:2 | F5:6 E5:2 D5:6 r:2 | "
    "r Bb4 D5 F5 G5:4 Bb5 | A5:6 G5:2 E5:4 C5 | D5:3 F5 Bb5:2 D6:4 C6:2 Bb5 | G5:12 r:4 |"};

// Lays the rhythm section for eight bars from `bar`; melodies are left to the caller.
void AddRunGroove(Score& score, int bar, const Section& section) {
    // A voice lists instrument, velocity, pan and transposition. Chord roots lie between keys 41
    // and 52, so -12 brings the bass down to 29 to 40. In the pattern "1-" holds the root for two
    // steps.
    score.Accompany({FingerBass, 94, 0, -12}, bar, section.chords, "1-.1..8.1-.5-.8.")
        .Accompany({CleanGuitar, 66, -0.5f, 12}, bar, section.chords, "..x...x...x..xx.")
        .Beat(Kick, 102, bar, SectionBars, "x...x...x...x...")
        .Beat(Snare, 92, bar, SectionBars - 1, "....x..o....x...")
        .Beat(HiHat, 78, bar, SectionBars, "o.x.o.xoo.x.o.x.")
        .Beat(Crash, 78, bar, 1, "x");
    // The regular snare stops one bar early to leave room for this fill, which runs down from
    // snare to high tom on step 12 and low tom on step 14. For a section at bar 8 it falls in bar
    // 15.
    const int lastBar = bar + SectionBars - 1;
    score.Beat(Snare, 96, lastBar, 1, "....x...xo.x")
        .Beat(HighTom, 96, lastBar, 1, "............xo")
        .Beat(LowTom, 100, lastBar, 1, "..............xx");
}

/// A bright carnival tune: verse, verse with the full band, bridge and chorus.
Score RunMusic() {
    Score score(142);
    AddRunGroove(score, 0, RunVerse);
    // The steel drum plays an octave below the marimba here and moves up to the written pitch in
    // the second verse.
    score.Melody({SteelDrum, 120, 0.1f, -12}, 0, RunVerse.melody).Melody({Marimba, 112, 0.3f}, 0, RunVerse.melody);

    AddRunGroove(score, 8, RunVerse);
    // The congas added in this chain run for 16 bars, so they carry on under the bridge up to bar
    // 23.
    score.Melody({SteelDrum, 116, 0.1f}, 8, RunVerse.melody)
        .Melody({Trumpet, 78, -0.2f, -12}, 8, RunVerse.melody)
        .Accompany({Marimba, 70, 0.5f, 12}, 8, RunVerse.chords, "1.58.53.1.58.53.")
        .Beat(HighConga, 76, 8, 16, "..o...xx..o...x.")
        .Beat(LowConga, 76, 8, 16, "...x.......x...o");

    AddRunGroove(score, 16, RunBridge);
    score.Melody({Flute, 100, 0.1f}, 16, RunBridge.melody)
        .Accompany({Strings, 62, -0.3f, 12}, 16, RunBridge.chords, "x---------------")
        .Accompany({Marimba, 70, 0.5f, 24}, 16, RunBridge.chords, "1.3.5.8.5.3.5.8.");

    AddRunGroove(score, 24, RunChorus);
    // Brass an octave down and steel drum at pitch double the same tune, panned to opposite sides.
    score.Melody({Brass, 96, -0.15f, -12}, 24, RunChorus.melody)
        .Melody({SteelDrum, 110, 0.2f}, 24, RunChorus.melody)
        .Accompany({Organ, 56, 0.5f, 12}, 24, RunChorus.chords, "x-.x-.x-..x-..x.")
        .Beat(Clap, 84, 24, SectionBars, "....x.......x...")
        .Beat(OpenHiHat, 62, 24, SectionBars, "..x...x...x...x.")
        .Beat(Tambourine, 60, 24, SectionBars, "xoooxoooxoooxooo");
    return score;
}

void AddMenuGroove(Score& score, int bar, const Section& section) {
    // The bongos join only in the last bar, over the usual beat, and take turns so that no two
    // strokes coincide.
    score.Accompany({UprightBass, 102, 0, -12}, bar, section.chords, "1----.5.8---5-3.")
        .Accompany({NylonGuitar, 68, -0.45f, 12}, bar, section.chords, "..x-..xx..x-..x.")
        .Beat(Kick, 88, bar, SectionBars, "x.....o.x.......")
        .Beat(Rim, 80, bar, SectionBars, "....x.......x..o")
        .Beat(Shaker, 62, bar, SectionBars, "xoxoxoxoxoxoxoxo")
        .Beat(HighBongo, 80, bar + SectionBars - 1, 1, "........xo.x.x")
        .Beat(LowBongo, 80, bar + SectionBars - 1, 1, "..........x...xo");
}

/// A lazy afternoon on the beach: verse, bridge and verse again.
Score MenuMusic() {
    // The swing delays each odd step by 0.22 of a step. A step at 104 beats a minute is 0.144 s,
    // so that is about 0.032 s.
    Score score(104, 0.22f);
    AddMenuGroove(score, 0, MenuVerse);
    score.Melody({Marimba, 112, 0.2f}, 0, MenuVerse.melody);

    AddMenuGroove(score, 8, MenuBridge);
    // As in the other tune, the conga spans 16 bars and so plays through the closing verse too.
    score.Melody({Flute, 86, 0.1f}, 8, MenuBridge.melody)
        .Accompany({Vibraphone, 58, 0.5f, 12}, 8, MenuBridge.chords, "1-5-8-----5-3---")
        .Beat(LowConga, 64, 8, 16, "......x.......xo");

    AddMenuGroove(score, 16, MenuVerse);
    score.Melody({SteelDrum, 92, 0.2f}, 16, MenuVerse.melody)
        .Melody({Marimba, 80, -0.2f, -12}, 16, MenuVerse.melody)
        .Accompany({Strings, 50, 0.4f, 12}, 16, MenuVerse.chords, "x---------------");
    return score;
}

}  // namespace

void BakeMusic(const SoundFolder& folder, Band& band) {
    // The bar count must match the sections laid down: four end at bar 32, about 54 s at 142 beats
    // a minute. With a smaller count, the bars beyond it would be folded over the opening.
    folder.AddMusic("MainMusic", band.Loop(RunMusic(), 4 * SectionBars));
    folder.AddMusic("MenuMusic", band.Loop(MenuMusic(), 3 * SectionBars));
}
