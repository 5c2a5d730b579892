/*
 * Bakes the sounds of buttons, counters, rewards and fanfares, adding each to the folder under a
 * name and a level. Short effects are mixed from the shared ingredients and two local ones, while
 * tunes are written as scores and performed by the band. A jingle comes back in mono at a peak of
 * 1, which is why it can be added straight to a synthesised tone.
 */
#include "sound/Foley.h"
#include "sound/Sounds.h"

namespace {

using enum Instrument;
using enum Level;

Sound Beep(float seconds, float hertz) {
    // The fade-out takes 70% of the length, so a beep of 0.5 s dies away over its last 0.35 s.
    return (Tone(Wave::Triangle, seconds, hertz) + Tone(Wave::Sine, seconds, hertz * 2) * 0.3f)
        .Faded(0.004f, seconds * 0.7f);
}

Sound Creak(float seconds, const Sweep& pitch) {
    return Tone(Wave::Saw, seconds, pitch.Wobble(23, 0.06f)).BandPass({700, 1300}, 4).Swell(0.6f);
}

void BakeButtons(const SoundFolder& folder, Band& band) {
    // Forward climbs from 420 to 990 Hz and back falls from 760 to 390. The second pop starts at
    // 0.055 s, before the first has ended at 0.09 s.
    folder.Add("MenuForward", Soft, Pop(420, 660) + Pop(620, 990).After(0.055f));
    folder.Add("MenuBack", Soft, Pop(760, 590) + Pop(540, 390).After(0.055f));
    folder.Add("StandardUIClick", Soft, Knock(880) + Pop(700, 1050) * 0.6f);
    folder.Add("BackUIClick", Soft, Knock(520) + Pop(600, 400) * 0.6f);
    folder.Add("FacebookOpen", Normal, Swish(0.2f, {600, 2400}) + Twinkle(0.08f, {880, 1319}).After(0.1f));
    folder.Add("CardFlip", Soft, Crunch(0.04f, 3200) + Crunch(0.07f, 1900, 2).After(0.05f));
    folder.Add("FlipPop", Normal, Crunch(0.03f, 2800) * 0.4f + Pop(280, 1150).After(0.02f));
    folder.Add("Whoosh", Soft, Swish(0.4f, {400, 2600, 900}, 0.5f));
    // The two bongo patterns interlock: high on steps 0, 1, 3 and 6, low on 2, 4 and 5. The rest
    // of six steps puts the steel drum's chord on the last high stroke.
    folder.Add("MenuBongoTry", Normal,
               band.Jingle(Score(210)
                               .Beat(Drum::HighBongo, 120, 0, 1, "xo.x..x")
                               .Beat(Drum::LowBongo, 120, 0, 1, "..x.xo.")
                               .Melody({SteelDrum, 85}, 0, "r:6 G5+C6:3")));
}

void BakeCounters(const SoundFolder& folder) {
    // The game plays CountdownGo on each number and Countdown at the end.
    folder.Add("CountdownGo", Normal, Beep(0.18f, 523));
    // The main tone is an octave above the 523 Hz of CountdownGo, so the end stands out from the
    // numbers.
    folder.Add("Countdown", Normal, Beep(0.5f, 1047) + Beep(0.5f, 784) * 0.5f);
    // Two chimes 0.055 s apart, repeated every 0.11 s, make one even trill of 36 notes.
    folder.Add("ScoreTally", Soft, (Chime(0.06f, 1568) + Chime(0.06f, 1760).After(0.055f)).Repeated(18, 0.11f));
    folder.Add("ScoreTallyEnd", Normal, Knock(660) * 0.5f + Chime(0.7f, 2093) + Chime(0.7f, 1568) * 0.6f);

    Sound clock = Knock(990) + Knock(740).After(0.5f) + Thump(0.2f, 90).Repeated(2, 0.5f) * 0.6f;
    // The last blow starts at 0.5 s and lasts 0.2 s. Filling up to exactly one second with silence
    // keeps the ticks half a second apart when the loop comes round.
    clock.samples.resize(SampleCount(1));
    folder.AddLoop("GameOverTimer", Soft, clock);
}

void BakeRewards(const SoundFolder& folder, Band& band) {
    folder.Add("ShopUpgrade", Normal,
               Crunch(0.05f, 2500).Repeated(2, 0.06f) * 0.6f +
                   (Clang(0.3f, 1900) + Twinkle(0.05f, {2093, 2637, 3136})).After(0.12f));
    folder.Add("AdCoin", Normal, Twinkle(0.05f, {1976, 2349, 1760, 2637, 2093, 3136}));
    // The two rings are a fifth apart, as 2349 / 1568 is about 1.5; gemReward2 keeps the same
    // interval.
    folder.Add("gemReward1", Normal, Ring(0.4f, 1568, {2.76f}) + Ring(0.4f, 2349, {2.76f}).After(0.04f));
    folder.Add("gemReward2", Soft, Ring(0.3f, 1760, {2.76f}) + Ring(0.3f, 2637, {2.76f}).After(0.04f));
    folder.Add("gemReward3", Normal, Ring(0.6f, 2093, {2.76f}) + Twinkle(0.045f, {2637, 3136, 4186}).After(0.04f));
    folder.Add("SpellPoof", Normal,
               Swish(0.35f, {2200, 350}, 0.1f) * 2 + Twinkle(0.05f, {2960, 2349, 2637, 3520}).After(0.1f) * 0.5f);
    folder.Add("Star", Normal, band.Jingle(Score(240).Melody({Glockenspiel}, 0, "E6 G6 C7:4")));
    folder.Add("UIUnlock", Normal, Knock(700) * 0.5f + band.Jingle(Score(220).Melody({Celesta}, 0, "r G5 C6 E6 G6:4")));

    folder.Add("ChestOpening", Normal, Knock(210).Repeated(3, 0.09f, 0.8f) + Clang(0.2f, 900) * 0.4f);
    folder.Add("ChestOpening2", Normal,
               Crunch(0.03f, 3000) + Clang(0.25f, 1250).After(0.07f) + Knock(330).After(0.07f));
    folder.Add("ChestOpening3", Normal, Creak(0.6f, {70, 95, 150}) + Knock(160).After(0.55f));
    // The harp's eight single steps take 0.4 s at 300 beats a minute, and the glockenspiel rests
    // for eight, so both reach the final C6 together.
    folder.Add(
        "ChestOpening4", Normal,
        band.Jingle(
            Score(300).Melody({Harp}, 0, "C4 E4 G4 A4 C5 E5 G5 A5 C6:8").Melody({Glockenspiel, 80}, 0, "r:8 C6+G6:8")));
}

void BakeFanfares(const SoundFolder& folder, Band& band) {
    folder.Add(
        "MenuAchievement", Normal,
        band.Jingle(
            Score(170).Melody({SteelDrum}, 0, "F5 A5 C6 r A5 C6+F6:5").Melody({Pizzicato, 80}, 0, "F3:3 C4:2 F4:4")));
    folder.Add("MenuMultiplierPower", Normal,
               Tone(Wave::Square, 0.45f, Sweep{220, 880}.Wobble(22, 0.08f)).LowPass(2500).Swell(0.8f) * 0.4f +
                   Chime(0.5f, 1760).After(0.38f));
    // A length holds until the next one is given, so E5 needs its own ":1" after "G5:2".
    folder.Add("BeatChaseScoreSFX", Normal, band.Jingle(Score(190).Melody({Trumpet}, 0, "G4 C5 E5 G5:2 E5:1 A5:4")));
    folder.Add(
        "HighScore", Normal,
        band.Jingle(
            Score(200).Melody({Xylophone}, 0, "C5 D5 E5 G5 A5 C6:2 C6+E6:4").Melody({Brass, 85}, 0, "r:7 E4+G4+C5:5")));
    // All the parts meet on step 12, the start of the last chord: the trumpet's phrase, three
    // brass chords with their rests, and the timpani each add up to 12, and the crash has its only
    // stroke there.
    folder.Add("HighScoreSting", Loud,
               band.Jingle(Score(150)
                               .Melody({Trumpet, 110}, 0, "E5 G5 r E5 A5:2 F5:1 A5 B5:2 G5:1 B5 C6:8")
                               .Melody({Brass, 90}, 0, "C4+G4:3 r:1 F4+A4:3 r:1 G4+B4:3 r:1 E4+G4+C5:8")
                               .Melody({Timpani}, 0, "C3:4 F2 G2:2 G2 C3:8")
                               .Melody({Glockenspiel, 70}, 0, "r:12 C6:1 E6 G6 C7:4")
                               .Beat(Drum::Crash, 90, 0, 1, "............x")));
}

}  // namespace

void BakeMenuSounds(const SoundFolder& folder, Band& band) {
    BakeButtons(folder, band);
    BakeCounters(folder);
    BakeRewards(folder, band);
    BakeFanfares(folder, band);
}
