/*
 * Bakes the sounds of a run: moves, pickups, crashes and machines. Local helpers turn the shared
 * ingredients into hops, squeals, engines and the like, and the Bake functions mix these and add
 * them to the folder by name. One-shot sounds may have any length, but the loop helpers make a
 * longer take and let it close on itself. Variants of one sound differ in pitch, timing or noise
 * seed. Only the pickups need the band.
 */
#include "sound/Foley.h"
#include "sound/Sounds.h"

namespace {

using enum Instrument;
using enum Level;

// Rates that give a whole number of cycles in this time meet themselves at the seam. Changing it
// means checking the pulse and wobble rates of the loops again.
constexpr float LoopLength = 1.5f;
/// A loop is made this long, and the excess is blended into its start.
constexpr float LoopTake = LoopLength + 0.2f;

Sound Hop(float hertz) {
    // The tone and the air rise together: Hop(262) glides from 262 through 445 to 550 Hz, while
    // its swish goes from 786 to 2096 Hz.
    return Tone(Wave::Triangle, 0.19f, {hertz, hertz * 1.7f, hertz * 2.1f}).Swell(0.15f) * 0.6f +
           Swish(0.22f, {hertz * 3, hertz * 8});
}

Sound Boing(float hertz) {
    // The pitch leaps an octave first and then levels off at 2.7 times the start, with the wobble
    // supplying the quiver of the spring.
    const Sweep pitch = Sweep{hertz, hertz * 2, hertz * 2.5f, hertz * 2.7f}.Wobble(17, 0.16f);
    return Tone(Wave::Saw, 0.7f, pitch).BandPass({500, 1500, 900}, 2).Struck(0.008f) + Thump(0.1f, 130) * 0.6f;
}

Sound Squeal(float seconds, const Sweep& pitch) {
    // The noise is filtered along the same sweep as the tone, so hiss and whistle slide as one.
    // Only the tone wobbles.
    return (Tone(Wave::Triangle, seconds, pitch.Wobble(37, 0.025f)) * 0.35f + Noise(seconds).BandPass(pitch, 7))
        .Swell(0.2f);
}

/// A cartoon's seeing-stars, which takes the sting out of a crash.
Sound Daze(float hertz) {
    // It waits 0.16 s so that the blow is heard first, and stays quiet at 0.14.
    return Tone(Wave::Sine, 0.5f, Sweep{hertz, hertz * 0.5f}.Wobble(11, 0.07f)).Swell(0.2f).After(0.16f) * 0.14f;
}

/// A voice that glides from "oo" to "ee".
Sound Whoop(float hertz) {
    const Sound throat =
        Tone(Wave::Saw, 0.75f, Sweep{hertz, hertz * 1.7f, hertz * 1.8f, hertz * 1.3f}.Wobble(6, 0.02f));
    // One throat feeds two filters. The lower band stays between 380 and 480 Hz while the upper
    // climbs from 750 to 2500 Hz, and that climb is what changes the vowel.
    return (throat.BandPass({380, 480, 420}, 3) + throat.BandPass({750, 2200, 2500, 2500}, 6) * 0.6f)
        .Faded(0.06f, 0.25f);
}

Sound Engine(float hertz, float brightness, unsigned seed) {
    const Sound cylinders =
        Tone(Wave::Saw, LoopTake, hertz).LowPass(brightness) + Roar(LoopTake, brightness * 0.6f, seed);
    // The beat is a fifth of the pitch: 90 Hz gives 18 pulses a second, or 27 in a loop of 1.5 s.
    // The four engines below all come out at whole counts, and a new pitch should too, or the beat
    // will stumble at the seam.
    return cylinders.Pulsed(hertz / 5, 0.5f).Looped(LoopLength);
}

Sound Grind(float hertz, unsigned seed) {
    const Sound grit = Noise(LoopTake, seed);
    // Both bands and the rumble are cut from the same grit. The second band lies at 1.57 times the
    // first, so 1900 Hz is joined by 2983 Hz, which sounds metallic rather than like a chord.
    const Sound metal = grit.BandPass(Sweep(hertz).Wobble(4, 0.03f), 14) + grit.BandPass(hertz * 1.57f, 18) * 0.6f;
    return (metal + grit.LowPass(500)).Pulsed(18, 0.3f).Looped(LoopLength);
}

Sound Hum(float hertz, float wind) {
    const Sound motor = Tone(Wave::Triangle, LoopTake, Sweep(hertz).Wobble(6, 0.02f)) * 0.25f;
    // Motor and wind wobble at 6 and 2 a second, which makes 9 and 3 whole turns in a loop.
    return (motor + Noise(LoopTake).BandPass(Sweep(wind).Wobble(2, 0.15f), 1.5f)).Looped(LoopLength);
}

void BakeMoves(const SoundFolder& folder) {
    // The three hops step up the scale, 262, 294 and 330 Hz, so repeated jumps vary without
    // clashing.
    folder.Add("Jumps1", Soft, Hop(262));
    folder.Add("Jumps2", Soft, Hop(294));
    folder.Add("Jumps3", Soft, Hop(330));
    folder.Add("Dodges1", Soft, Swish(0.17f, {700, 2300, 1300}));
    // The last argument picks another stretch of noise, so that the dodges differ in grain as well
    // as in pitch.
    folder.Add("Dodges2", Soft, Swish(0.19f, {900, 2600, 1100}, 0.3f, 2));
    folder.Add("Dodges3", Soft, Swish(0.16f, {600, 1900, 1600}, 0.4f, 3));
    // An early peak, at 0.12 of the length, puts the weight on the drop to the ground, and the
    // pulses roughen the slide that follows.
    folder.Add("Slides1", Soft, Swish(0.55f, {2400, 900, 500}, 0.12f).Pulsed(45, 0.4f) + Thump(0.1f, 110) * 0.3f);
    folder.Add("Slides2", Soft, Swish(0.6f, {2000, 1100, 420}, 0.1f, 2).Pulsed(38, 0.4f) + Thump(0.1f, 95) * 0.3f);
    folder.Add("Lands1", Soft, Thump(0.13f, 120) + Crunch(0.08f, 1100) * 0.5f);
    folder.Add("Lands2", Soft, Thump(0.14f, 105) + Crunch(0.1f, 850, 2) * 0.5f);
    // The squeal enters 0.05 s after the thump, so the landing is heard before the skid.
    folder.Add("SkidLands1", Normal,
               Thump(0.2f, 100) + Crunch(0.3f, 1300) * 0.5f + Squeal(0.2f, {1500, 1200}).After(0.05f) * 0.25f);
    folder.Add("SkidLands2", Normal,
               Thump(0.22f, 90) + Crunch(0.35f, 1000, 2) * 0.5f + Squeal(0.24f, {1300, 1000}).After(0.05f) * 0.25f);
    folder.Add("Springs1", Normal, Boing(120));
    folder.Add("Springs2", Normal, Boing(147));
    // Pairs 0.07 s apart, repeated every 0.14 s, run together into eight evenly spaced knocks.
    folder.Add("WoodRamp", Soft, (Knock(190) + Knock(240).After(0.07f)).Repeated(4, 0.14f));
    // The two voices are the same whoop an octave apart, at 165 and 330 Hz.
    folder.Add("MaleMegaRamps1", Normal, Whoop(165));
    folder.Add("FemaleMegaRamps1", Normal, Whoop(330));
    // Air and tone share both length and peak, so they crest together at 0.77 s.
    folder.Add("MegaRamp", Normal,
               Swish(1.1f, {250, 3000}, 0.7f) + Tone(Wave::Triangle, 1.1f, {130, 780}).Swell(0.7f) * 0.25f);
    folder.Add("speedLaneWhoosh", Normal,
               Swish(0.55f, {500, 3800}, 0.3f) + Tone(Wave::Saw, 0.45f, {200, 1200}).LowPass(2000).Swell(0.3f) * 0.3f);
}

void BakePickups(const SoundFolder& folder, Band& band) {
    // Low for a coin, because a streak raises it by more than an octave.
    folder.Add("MoneyChings1", Soft, Ring(0.22f, 1047, {2, 3, 4.2f}) + Crunch(0.012f, 5000) * 0.3f);
    // Five single steps lead up to E6, and the glockenspiel's rest of five makes its G6 land on
    // the same step.
    folder.Add(
        "PowerupPickup", Normal,
        band.Jingle(Score(300).Melody({Marimba}, 0, "C5 G5 E5 C6 G5 E6:3").Melody({Glockenspiel, 75}, 0, "r:5 G6:3")));
    folder.Add("PickupLetter", Normal, band.Jingle(Score(220).Melody({Vibraphone}, 0, "E5 A5 C6+E6:3")));
    folder.Add("PickupChestCard", Normal, Crunch(0.05f, 2600) * 0.5f + Twinkle(0.06f, {1175, 1568, 1976}));
    folder.Add("PickupEventToken", Normal, Pop(350, 900) + Twinkle(0.07f, {1319, 1047, 1760}).After(0.04f));
    // Pitch and filter open together and the swell comes late, at 0.6. MagnetOff mirrors this:
    // both fall, and the peak comes early.
    folder.Add("MagnetOn", Normal,
               Tone(Wave::Square, 0.55f, Sweep{110, 330, 392}.Wobble(14, 0.1f)).LowPass({500, 2400}).Swell(0.6f));
    folder.Add("MagnetOff", Soft,
               Tone(Wave::Square, 0.6f, Sweep{392, 260, 90}.Wobble(10, 0.1f)).LowPass({2200, 300}).Swell(0.15f));
    // The hum peaks at 0.3 s, and the chime at 0.36 s answers it.
    folder.Add("HelmetEquip", Normal,
               Knock(480).Repeated(2, 0.06f) * 0.6f +
                   Tone(Wave::Saw, 0.5f, {130, 390, 523}).LowPass({400, 3000}).Swell(0.6f) * 0.6f +
                   Chime(0.4f, 1047).After(0.36f) * 0.5f);
    // The chimes run downwards, from 1568 to 622 Hz, to tell a loss from a pickup.
    folder.Add("HelmetLost", Loud,
               Thump(0.25f, 100) + Crunch(0.25f, 2600) * 0.7f + Twinkle(0.06f, {1568, 1245, 932, 622}) * 0.6f);
    // The harp climbs in whole tones, a scale with no home note. Its 14 single steps take about
    // 0.9 s at 230 beats a minute before the last E6.
    folder.Add(
        "portalWhoosh", Normal,
        Swish(1.5f, Sweep{200, 3200, 500}.Wobble(7, 0.25f), 0.4f) * 1.5f +
            band.Jingle(Score(230).Melody({Harp}, 0, "C4 D4 E4 F#4 G#4 Bb4 C5 D5 E5 F#5 G#5 Bb5 C6 D6 E6:4")) * 0.8f);
}

void BakeCrashes(const SoundFolder& folder) {
    folder.Add("DefaultHits1", Loud, Thump(0.3f, 105) + Crunch(0.14f, 1200) + Daze(900));
    folder.Add("DefaultHits2", Loud, Thump(0.33f, 90) + Crunch(0.18f, 900, 2) + Daze(760));
    folder.Add("BusHits1", Loud, Thump(0.35f, 75) + Clang(0.7f, 165) + Crunch(0.25f, 1700) * 0.7f);
    folder.Add("BusHits2", Loud, Thump(0.35f, 85) + Clang(0.6f, 208) + Crunch(0.3f, 1400, 2) * 0.7f);
    // Only the clang is pulsed, like a plate that swings after the blow; the thump stays firm.
    folder.Add("SignHits1", Loud, Thump(0.15f, 130) * 0.6f + Clang(0.9f, 470).Pulsed(13, 0.6f));
    folder.Add("SignHits2", Loud, Thump(0.15f, 120) * 0.6f + Clang(0.8f, 590).Pulsed(16, 0.6f));
    // The quieter knocks are debris, falling at 0.13, 0.21 and 0.29 s.
    folder.Add("WoodHits1", Loud,
               Thump(0.2f, 110) + Knock(260) + Crunch(0.15f, 2000) * 0.6f +
                   Knock(430).Repeated(3, 0.08f, 0.6f).After(0.13f) * 0.4f);
    folder.Add("WoodHits2", Loud,
               Thump(0.2f, 100) + Knock(205) + Crunch(0.2f, 1600, 2) * 0.6f +
                   Knock(360).Repeated(4, 0.07f, 0.6f).After(0.15f) * 0.4f);
    folder.Add(
        "EnemyHits1", Normal,
        Thump(0.15f, 150) + Pop(900, 300) + Tone(Wave::Sine, 0.35f, {600, 1700}).Swell(0.3f).After(0.06f) * 0.25f);
    folder.Add(
        "EnemyHits2", Normal,
        Thump(0.15f, 170) + Pop(700, 250) + Tone(Wave::Sine, 0.4f, {500, 1400}).Swell(0.3f).After(0.06f) * 0.25f);
    folder.Add("CarSkid", Normal, Squeal(0.7f, {1250, 1150, 820}));
    // A falling pop for the plunge, a burst of filtered noise for the spray, then pairs of rising
    // bubbles at 0.25, 0.44 and 0.63 s.
    folder.Add("WaterSplash", Loud,
               Pop(420, 130) * 0.7f + Noise(0.8f).BandPass({3200, 1500, 800}, 0.9f).Struck(0.025f) * 2 +
                   (Pop(500, 950) + Pop(700, 1300).After(0.08f)).Repeated(3, 0.19f, 0.6f).After(0.25f) * 0.25f);
    folder.Add("SmashThroughBoostSFX", Loud, Thump(0.2f, 120) + Crunch(0.3f, 2200) + Swish(0.4f, {900, 3500}, 0.15f));
    // The roar is struck, so it bursts out and dies away instead of holding like a flame. The
    // knocks wait 0.3 s so that the blast does not hide them.
    folder.Add("SmashThroughExplosionSFX", Loud,
               Thump(0.6f, 65) + Roar(1.2f, {5000, 700, 200}).Struck() +
                   Knock(310).Repeated(4, 0.11f, 0.6f).After(0.3f) * 0.2f);
}

void BakeMachines(const SoundFolder& folder) {
    folder.Add("JetpackSFX", Normal, Roar(0.55f, {900, 3200, 1200}).Swell(0.12f) + Thump(0.12f, 110) * 0.5f);
    // The swish peaks at 0.8 of 0.25 s, which is 0.2 s, just as the thump of the opening wing
    // comes in.
    folder.Add("GliderOpen", Normal,
               Swish(0.25f, {500, 1800}, 0.8f) + (Thump(0.15f, 140) * 0.6f + Crunch(0.1f, 900)).After(0.2f));
    folder.Add("GliderClose", Normal, Swish(0.35f, {1700, 400}, 0.2f).Pulsed(24, 0.8f) + Knock(420).After(0.3f) * 0.3f);
    folder.Add("HelicopterRope", Normal, Squeal(0.6f, {500, 1300}).Pulsed(34, 0.9f) + Clang(0.2f, 1100).After(0.52f));
    // Roar and tone are swelled as one and peak at 0.98 s, while the fizz of the fuse covers the
    // quiet start.
    folder.Add("DeathRocketStart", Normal,
               Crunch(0.3f, 5000) * 0.4f +
                   (Roar(1.4f, {250, 1200, 3000}) + Tone(Wave::Saw, 1.4f, {60, 260}) * 0.4f).Swell(0.7f));
    folder.Add("DeathRocketHitGround", Loud,
               Thump(0.5f, 70) + Roar(0.7f, {2500, 250}, 2).Struck() + Clang(0.3f, 330).Repeated(3, 0.2f, 0.5f) * 0.7f);

    // The loops from here on use the longer take, and Looped brings each back to 1.5 s.
    folder.AddLoop("DeathRocketLoop", Bed, Roar(LoopTake, 1100).Looped(LoopLength));
    // The saw is added after the pulsing, so it drones steadily under the chop of the blades. Its
    // 96 Hz and the 12 pulses a second both fit the loop a whole number of times.
    folder.AddLoop("HelicopterLoop", Bed,
                   (Roar(LoopTake, 700).Pulsed(12, 0.9f) + Tone(Wave::Saw, LoopTake, 96) * 0.08f).Looped(LoopLength));
    folder.AddLoop("BusMovings1", Soft, Engine(90, 900, 1));
    folder.AddLoop("BusMovings2", Soft, Engine(110, 1200, 2));
    folder.AddLoop("BusStationarys1", Bed, Engine(50, 380, 3));
    folder.AddLoop("BusStationarys2", Bed, Engine(60, 450, 4));
    folder.AddLoop("Grinds1", Bed, Grind(1900, 1));
    folder.AddLoop("Grinds2", Bed, Grind(2350, 2));
    folder.AddLoop("RideNormal", Bed, Hum(130, 500));
    folder.AddLoop("RidePower", Bed, Hum(196, 1100));
    folder.AddLoop("RideFreewheel", Bed, Noise(LoopTake).BandPass(2100, 3).Pulsed(22, 0.95f).Looped(LoopLength));
    // A rate of 1 / LoopLength is a single slow gust per loop, which ends where it began.
    folder.AddLoop("Flying", Bed,
                   Noise(LoopTake, 5).BandPass(Sweep(650).Wobble(1 / LoopLength, 0.3f), 2).Looped(LoopLength));
}

}  // namespace

void BakeRunSounds(const SoundFolder& folder, Band& band) {
    BakeMoves(folder);
    BakePickups(folder, band);
    BakeCrashes(folder);
    BakeMachines(folder);
}
