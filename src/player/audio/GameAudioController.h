/*
 * Gives the rest of the game static calls for its sounds, so that a caller needs neither a clip
 * nor the component. A one-line call passes a pointer to a SoundCatalogue member, and the member's
 * type picks the Play overload, for a single clip or for a set of variants. As the controller
 * inherits the catalogue, such a pointer can be applied to the controller itself, which static
 * code reaches through Instance. Music goes through PlayMusic instead. The ride state, the grind
 * clip and the record of this frame's sounds belong to the instance, so they start afresh with a
 * new controller.
 */
#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "player/audio/SoundCatalogue.h"
#include "player/state/PlayerState.h"
#include "world/obstacles/VKObstacleDefinition.h"

/// One entry point for each sound of the game and its menus. Outside the main scene they play nothing.
class GameAudioController : public Component, public SoundCatalogue {
public:
    enum class RideState { NONE, NORMAL, MEGA_HILL, MEGA_RAMP, FLYING, GRINDING, INAIR };

    // Set in CreationStep, so before a controller has been created there is no catalogue for the
    // static calls to play from. A controller created later takes the place of the earlier one.
    static inline Handle<GameAudioController> Instance;

    // Menus
    static void PlayMenuForward() { Play(&SoundCatalogue::MenuForward); }
    static void PlayMenuBack() { Play(&SoundCatalogue::MenuBack); }
    // The mission screens share the menus' two clips, so a change to MenuForward or MenuBack is
    // heard in both places.
    static void PlayMissionForward() { Play(&SoundCatalogue::MenuForward); }
    static void PlayMissionBack() { Play(&SoundCatalogue::MenuBack); }
    static void PlayShopUpgrade() { Play(&SoundCatalogue::ShopUpgrade); }
    static void PlayFacebookPopupOpen() { Play(&SoundCatalogue::FacebookOpen); }
    static void PlayStandardUIClick() { Play(&SoundCatalogue::StandardUIClick); }
    static void PlayBackUIClick() { Play(&SoundCatalogue::BackUIClick); }
    static void PlayUIUnlock() { Play(&SoundCatalogue::UIUnlock); }
    static void PlayStar() { Play(&SoundCatalogue::Star); }
    static void PlayHighScore() { Play(&SoundCatalogue::HighScore); }
    static void PlayHighScoreSting() { Play(&SoundCatalogue::HighScoreSting); }
    static void PlayBeatChaseScore() { Play(&SoundCatalogue::BeatChaseScoreSFX); }
    static void PlayScoreTally() { Play(&SoundCatalogue::ScoreTally); }
    static void PlayScoreTallyEnd() { Play(&SoundCatalogue::ScoreTallyEnd); }
    // The three rewards are separate calls, not variants, because the caller decides which one is
    // heard.
    static void PlayGemReward1() { Play(&SoundCatalogue::gemReward1); }
    static void PlayGemReward2() { Play(&SoundCatalogue::gemReward2); }
    static void PlayGemReward3() { Play(&SoundCatalogue::gemReward3); }
    static void PlayCardFlip() { Play(&SoundCatalogue::CardFlip); }
    static void PlayCardFlipPop() { Play(&SoundCatalogue::FlipPop); }
    static void PlayCardWhoosh() { Play(&SoundCatalogue::Whoosh); }
    static void PlayMysteryCardPickup() { Play(&SoundCatalogue::SpellPoof); }
    /// For the buttons that start a run.
    static void PlayMenuBongoTry() { Play(&SoundCatalogue::MenuBongoTry); }
    /// The tick of 3, 2, 1, and the sound that ends it.
    static void PlayCountdown() { Play(&SoundCatalogue::CountdownGo); }
    static void PlayCountdownGo() { Play(&SoundCatalogue::Countdown); }
    /// Stages 0 to 3.
    static void PlayChestOpening(int stage);
    static void PlayGameOverTimer();
    // The timer and the score tally have calls to stop them because what they accompany can end
    // before the sound does.
    static void StopGameOverTimer();
    static void StopScoreTally();

    // Pickups
    static void PlayCoin(bool raisePitch);
    static void PlayPowerupPickup() { Play(&SoundCatalogue::PowerupPickup); }
    static void PlayMagnetOn() { Play(&SoundCatalogue::MagnetOn); }
    static void PlayMagnetOff() { Play(&SoundCatalogue::MagnetOff); }
    static void PlayHelmetEquip() { Play(&SoundCatalogue::HelmetEquip); }
    static void PlayHelmetLost() { Play(&SoundCatalogue::HelmetLost); }
    static void PlayPickupLetter() { Play(&SoundCatalogue::PickupLetter); }
    static void PlayChestCardPickup() { Play(&SoundCatalogue::PickupChestCard); }
    static void PlayEventTokenPickup() { Play(&SoundCatalogue::PickupEventToken); }

    // Moves
    static void PlayJump() { Play(&SoundCatalogue::Jumps); }
    static void PlaySlide() { Play(&SoundCatalogue::Slides); }
    static void PlayDodge() { Play(&SoundCatalogue::Dodges); }
    static void PlaySpring() { Play(&SoundCatalogue::Springs); }
    static void PlayJetpackSFX() { Play(&SoundCatalogue::JetpackSFX); }
    static void PlayPortalSound() { Play(&SoundCatalogue::portalWhoosh); }
    static void PlaySpeedLaneSound() { Play(&SoundCatalogue::speedLaneWhoosh); }
    static void PlayMegaRamp() { Play(&SoundCatalogue::MegaRamp); }
    // Uses a set that holds one clip, so the same sound is heard each time until the catalogue's
    // count is raised.
    static void PlayMegaRampStart() { Play(&SoundCatalogue::FemaleMegaRamps); }
    static void PlayGliderOpen() { Play(&SoundCatalogue::GliderOpen); }
    static void PlayGliderClose() { Play(&SoundCatalogue::GliderClose); }
    static void PlayHelicopterRope() { Play(&SoundCatalogue::HelicopterRope); }
    static void PlayDeathRocketStart() { Play(&SoundCatalogue::DeathRocketStart); }
    static void PlayDeathRocketLand() { Play(&SoundCatalogue::DeathRocketHitGround); }
    static void PlayLand(float timeInAir);
    static void PlayGrind();
    /// Keeps the loop of the runner's situation going; call it every frame.
    static void PlayRiding(bool onGround, PlayerState state);
    static void ResetSounds();

    // Crashes
    static void PlayObstacleHit(VKObstacleDefinition::HitSound hitSound);
    // These name a material's set directly, for callers that have no obstacle definition to hand
    // to PlayObstacleHit.
    static void PlayHitDefault() { Play(&SoundCatalogue::DefaultHits); }
    static void PlayHitBus() { Play(&SoundCatalogue::BusHits); }
    static void PlayHitWood() { Play(&SoundCatalogue::WoodHits); }
    static void PlayHitSign() { Play(&SoundCatalogue::SignHits); }
    static void PlayCarSkid() { Play(&SoundCatalogue::CarSkid); }
    static void PlayWaterSplash() { Play(&SoundCatalogue::WaterSplash); }
    static void PlayMaleDeath() {}
    static void PlayFemaleDeath() {}
    /// None for DEFAULT.
    static AudioClip GetIdleSound(VKObstacleDefinition::IdleSound idleType);

    // Music
    static void PlayMainMusic() { PlayMusic(&SoundCatalogue::MainMusic); }
    static void PlayMenuMusic() { PlayMusic(&SoundCatalogue::MenuMusic); }
    static void PauseMusic();
    static void ResumeMusic();
    /// From 0 to 1; ignored while the music is muted.
    static void SetVolume(float vol);
    // The text is a view that does not own its characters, so it has to be copied if it is to
    // outlast the call.
    static void MuteForVideo(std::string_view text);
    static void ResumeFromVideo(std::string_view text);

private:
    // Takes a pointer to a member rather than a clip, so that the static callers can name a sound
    // without touching Instance. A new sound needs a catalogue member and a one-line call above.
    static void Play(AudioClip SoundCatalogue::*clip);
    static void Play(Variants SoundCatalogue::*variants);
    static void PlayMusic(AudioClip SoundCatalogue::*music);

    // The catalogue's members are initialised while the controller is constructed, so their
    // loading calls have been made by the time Instance makes them reachable.
    void CreationStep() override { Instance = this; }
    void StopRideLoops();
    /// A sound asked for twice in one frame, as a jump is by both the runner's jump and its take-off, is heard once:
    /// twice over it would only be louder, or two notes at once.
    bool IsFirstThisFrame(const void* sound);

    // NONE means that no ride loop has been chosen yet.
    RideState m_CurrentRideState = RideState::NONE;
    // Grinds holds two variants, so the set alone cannot tell which clip is in use; this remembers
    // the one.
    AudioClip CurrentGrind;
    // Starts at -1 so that it matches no frame number counted from zero.
    int m_Frame = -1;
    // Plain addresses let a single clip and a whole set of variants stand in the same list,
    // although their types differ. They compare by identity, so two sounds count as the same only
    // if they are the same object.
    std::vector<const void*> m_PlayedThisFrame;
};
