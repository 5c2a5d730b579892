/*
 * Holds the game's clips as plain members whose default initialisers load them, so constructing a
 * catalogue is what requests every file, in the order of declaration. Sounds with interchangeable
 * takes go through LoadVariants into a set, the others straight through AudioClip::Load.
 * GameAudioController inherits the struct and refers to its members by pointer, so a member's
 * type, single clip or set, also decides how it is played. Each further catalogue object would run
 * all the loads again.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

/// Every sound of the game, each loaded from the file of its own name.
struct SoundCatalogue {
    /// Variants of one sound, of which one is drawn each time.
    using Variants = std::vector<AudioClip>;

    // Appends 1 to `count` to the name: "Jumps" with 3 asks for Jumps1, Jumps2 and Jumps3. The
    // count must match the files, since a file numbered above it is never requested. A count of
    // zero gives an empty set. It is static because the initialisers below call it while the
    // object is still being built.
    static Variants LoadVariants(const std::string& name, int count);

    // Even a set of one is numbered: this asks for MoneyChings1, not MoneyChings. To add a take,
    // supply the next number and raise the count.
    Variants MoneyChings = LoadVariants("MoneyChings", 1);
    Variants Jumps = LoadVariants("Jumps", 3);
    Variants Slides = LoadVariants("Slides", 2);
    Variants Lands = LoadVariants("Lands", 2);
    Variants SkidLands = LoadVariants("SkidLands", 2);
    Variants Dodges = LoadVariants("Dodges", 3);
    Variants Grinds = LoadVariants("Grinds", 2);
    Variants BusHits = LoadVariants("BusHits", 2);
    Variants DefaultHits = LoadVariants("DefaultHits", 2);
    Variants SignHits = LoadVariants("SignHits", 2);
    Variants WoodHits = LoadVariants("WoodHits", 2);
    Variants MaleMegaRamps = LoadVariants("MaleMegaRamps", 1);
    Variants FemaleMegaRamps = LoadVariants("FemaleMegaRamps", 1);
    Variants Springs = LoadVariants("Springs", 2);
    Variants BusMovings = LoadVariants("BusMovings", 2);
    Variants BusStationarys = LoadVariants("BusStationarys", 2);
    Variants EnemyHits = LoadVariants("EnemyHits", 2);

    // The string, not the member's name, selects the file. Renaming a member alone changes nothing
    // that is loaded, while renaming a file means changing its string here.
    AudioClip MenuForward = AudioClip::Load("MenuForward");
    AudioClip MenuBack = AudioClip::Load("MenuBack");
    AudioClip MenuBongoTry = AudioClip::Load("MenuBongoTry");
    AudioClip FacebookOpen = AudioClip::Load("FacebookOpen");
    AudioClip ShopUpgrade = AudioClip::Load("ShopUpgrade");
    AudioClip MenuAchievement = AudioClip::Load("MenuAchievement");
    AudioClip MenuMultiplierPower = AudioClip::Load("MenuMultiplierPower");
    AudioClip Countdown = AudioClip::Load("Countdown");
    AudioClip CountdownGo = AudioClip::Load("CountdownGo");
    AudioClip ScoreTally = AudioClip::Load("ScoreTally");
    AudioClip ScoreTallyEnd = AudioClip::Load("ScoreTallyEnd");
    AudioClip StandardUIClick = AudioClip::Load("StandardUIClick");
    AudioClip UIUnlock = AudioClip::Load("UIUnlock");
    AudioClip BackUIClick = AudioClip::Load("BackUIClick");
    AudioClip HighScore = AudioClip::Load("HighScore");
    AudioClip HighScoreSting = AudioClip::Load("HighScoreSting");
    AudioClip Star = AudioClip::Load("Star");
    AudioClip GameOverTimer = AudioClip::Load("GameOverTimer");
    // The four chest sounds are single clips because each belongs to a stage and must not be drawn
    // at random. The first file has no number, so LoadVariants, which would ask for ChestOpening1,
    // does not fit them.
    AudioClip ChestOpening = AudioClip::Load("ChestOpening");
    AudioClip ChestOpening2 = AudioClip::Load("ChestOpening2");
    AudioClip ChestOpening3 = AudioClip::Load("ChestOpening3");
    AudioClip ChestOpening4 = AudioClip::Load("ChestOpening4");
    // This name and the next begin with a small letter in both the member and the file; keep the
    // two spellings alike.
    AudioClip portalWhoosh = AudioClip::Load("portalWhoosh");
    AudioClip speedLaneWhoosh = AudioClip::Load("speedLaneWhoosh");
    AudioClip RideNormal = AudioClip::Load("RideNormal");
    AudioClip RideFreewheel = AudioClip::Load("RideFreewheel");
    AudioClip RidePower = AudioClip::Load("RidePower");
    AudioClip Flying = AudioClip::Load("Flying");
    AudioClip WoodRamp = AudioClip::Load("WoodRamp");
    AudioClip WaterSplash = AudioClip::Load("WaterSplash");
    AudioClip MegaRamp = AudioClip::Load("MegaRamp");
    AudioClip GliderOpen = AudioClip::Load("GliderOpen");
    AudioClip GliderClose = AudioClip::Load("GliderClose");
    AudioClip HelicopterRope = AudioClip::Load("HelicopterRope");
    AudioClip HelmetLost = AudioClip::Load("HelmetLost");
    AudioClip SmashThroughBoostSFX = AudioClip::Load("SmashThroughBoostSFX");
    AudioClip SmashThroughExplosionSFX = AudioClip::Load("SmashThroughExplosionSFX");
    AudioClip JetpackSFX = AudioClip::Load("JetpackSFX");
    AudioClip BeatChaseScoreSFX = AudioClip::Load("BeatChaseScoreSFX");
    AudioClip PickupChestCard = AudioClip::Load("PickupChestCard");
    AudioClip PickupEventToken = AudioClip::Load("PickupEventToken");
    AudioClip CarSkid = AudioClip::Load("CarSkid");
    AudioClip MagnetOn = AudioClip::Load("MagnetOn");
    AudioClip MagnetOff = AudioClip::Load("MagnetOff");
    AudioClip PowerupPickup = AudioClip::Load("PowerupPickup");
    AudioClip PickupLetter = AudioClip::Load("PickupLetter");
    AudioClip DeathRocketStart = AudioClip::Load("DeathRocketStart");
    AudioClip HelmetEquip = AudioClip::Load("HelmetEquip");
    AudioClip DeathRocketHitGround = AudioClip::Load("DeathRocketHitGround");
    AudioClip CardFlip = AudioClip::Load("CardFlip");
    AudioClip SpellPoof = AudioClip::Load("SpellPoof");
    AudioClip Whoosh = AudioClip::Load("Whoosh");
    AudioClip FlipPop = AudioClip::Load("FlipPop");
    // Music is loaded in the same way as the effects; only its playing differs, through PlayMusic.
    AudioClip MainMusic = AudioClip::Load("MainMusic");
    AudioClip MenuMusic = AudioClip::Load("MenuMusic");
    // Numbered like variants, but kept apart because each has its own call in GameAudioController.
    AudioClip gemReward1 = AudioClip::Load("gemReward1");
    AudioClip gemReward2 = AudioClip::Load("gemReward2");
    AudioClip gemReward3 = AudioClip::Load("gemReward3");
    AudioClip AdCoin = AudioClip::Load("AdCoin");
};
