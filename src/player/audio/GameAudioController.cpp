/*
 * Turns events of the game into sounds: it picks a clip from the catalogue and passes it to
 * AudioManager. Calls made without an Instance play nothing. One-time sounds pass through Play,
 * which lets each catalogue entry through once per frame, while loops and coins go to the manager
 * directly. The ride loops follow a remembered ride state, and are changed when that state
 * changes.
 */
#include "player/audio/GameAudioController.h"

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "player/audio/AudioManager.h"

namespace {

using RideState = GameAudioController::RideState;

/// A landing after this long in the air skids.
constexpr float TIME_BEFORE_SKID = 1;

AudioClip Draw(const SoundCatalogue::Variants& variants) {
    // An empty list gives an empty clip, which AudioManager ignores; Pick is not asked to choose
    // from nothing.
    return variants.empty() ? AudioClip() : Random::Pick(variants);
}

RideState RideStateFor(bool onGround, PlayerState state) {
    // Checked before the ground, so that death and the rocket end the ride loops in the air as
    // well.
    if (state == PlayerState::Dead || state == PlayerState::DeathRocket) return RideState::NONE;
    if (!onGround) return state == PlayerState::Flying ? RideState::FLYING : RideState::INAIR;
    return state == PlayerState::Grinding ? RideState::GRINDING : RideState::NORMAL;
}

void SwitchMusicOff(bool off) {
    for (AudioSource* source : AudioManager::MusicSources()) source->mute = off;
}

}  // namespace

void GameAudioController::Play(AudioClip SoundCatalogue::*clip) {
    if (Instance && Instance->IsFirstThisFrame(&((*Instance).*clip)))
        AudioManager::Manager->PlaySound((*Instance).*clip);
}

void GameAudioController::Play(Variants SoundCatalogue::*variants) {
    // The key is the address of the whole list, not of the clip drawn. Two hits in one frame
    // therefore make one sound, even if the draw would have given two different clips.
    if (Instance && Instance->IsFirstThisFrame(&((*Instance).*variants)))
        AudioManager::Manager->PlaySound(Draw((*Instance).*variants));
}

bool GameAudioController::IsFirstThisFrame(const void* sound) {
    // The list holds the sounds of a single frame, and is emptied at the first request of a new
    // one.
    if (m_Frame != Time::FrameCount()) m_PlayedThisFrame.clear();
    m_Frame = Time::FrameCount();
    if (std::ranges::find(m_PlayedThisFrame, sound) != m_PlayedThisFrame.end()) return false;
    m_PlayedThisFrame.push_back(sound);
    return true;
}

void GameAudioController::PlayChestOpening(int stage) {
    constexpr std::array Stages = {&SoundCatalogue::ChestOpening, &SoundCatalogue::ChestOpening2,
                                   &SoundCatalogue::ChestOpening3, &SoundCatalogue::ChestOpening4};
    // Stages count from 0 to 3; any other number plays nothing.
    if (stage >= 0 && stage < std::ssize(Stages)) Play(Stages[stage]);
}

void GameAudioController::PlayGameOverTimer() {
    if (Instance) AudioManager::Manager->PlaySoundLooping(Instance->GameOverTimer);
}

void GameAudioController::StopGameOverTimer() {
    if (Instance) AudioManager::Manager->StopSound(Instance->GameOverTimer);
}

void GameAudioController::StopScoreTally() {
    if (Instance) AudioManager::Manager->StopSound(Instance->ScoreTally);
}

void GameAudioController::PlayCoin(bool raisePitch) {
    if (!Instance) return;
    // The catalogue needs at least one ching here, as front() of an empty list is undefined.
    const AudioClip& ching = Instance->MoneyChings.front();
    if (raisePitch) {
        AudioManager::Manager->PlaySoundWithIncreasingPitch(ching);
    } else {
        AudioManager::Manager->PlaySound(ching);
    }
}

void GameAudioController::PlayLand(float timeInAir) {
    // Exactly one second in the air already counts as a skid.
    Play(timeInAir >= TIME_BEFORE_SKID ? &SoundCatalogue::SkidLands : &SoundCatalogue::Lands);
}

void GameAudioController::PlayGrind() {
    if (!Instance) return;
    // The draw is random, so the chosen clip is kept: StopRideLoops needs that same clip to find
    // the loop again.
    Instance->CurrentGrind = Draw(Instance->Grinds);
    AudioManager::Manager->PlaySoundLooping(Instance->CurrentGrind);
}

void GameAudioController::PlayRiding(bool onGround, PlayerState state) {
    const RideState ride = RideStateFor(onGround, state);
    // May be called each frame: an unchanged state returns here, so the loop is not restarted and
    // no new grind is drawn.
    if (!Instance || ride == Instance->m_CurrentRideState) return;
    Instance->m_CurrentRideState = ride;
    // The old loop ends before the new one starts. NORMAL, INAIR and NONE start none of their own.
    Instance->StopRideLoops();
    if (ride == RideState::FLYING) AudioManager::Manager->PlaySoundLooping(Instance->Flying);
    if (ride == RideState::GRINDING) PlayGrind();
}

void GameAudioController::ResetSounds() {
    if (!Instance) return;
    // NONE makes the next flight or grind count as a change, which starts its loop again.
    Instance->m_CurrentRideState = RideState::NONE;
    Instance->StopRideLoops();
}

void GameAudioController::StopRideLoops() {
    for (const AudioClip& loop : {RideFreewheel, RideNormal, RidePower, Flying, WoodRamp, CurrentGrind}) {
        AudioManager::Manager->StopSound(loop);
    }
}

void GameAudioController::PlayObstacleHit(VKObstacleDefinition::HitSound hitSound) {
    constexpr std::array ByHitSound = {&SoundCatalogue::DefaultHits, &SoundCatalogue::BusHits,
                                       &SoundCatalogue::WoodHits, &SoundCatalogue::SignHits};
    // A negative value turns into a huge index, so this one comparison keeps out both ends of the
    // range.
    if (const auto index = static_cast<size_t>(hitSound); index < ByHitSound.size()) Play(ByHitSound[index]);
}

AudioClip GameAudioController::GetIdleSound(VKObstacleDefinition::IdleSound idleType) {
    using enum VKObstacleDefinition::IdleSound;
    if (Instance && idleType == BUS_STATIONARY) return Draw(Instance->BusStationarys);
    if (Instance && idleType == BUS_MOVING) return Draw(Instance->BusMovings);
    return {};
}

void GameAudioController::PlayMusic(AudioClip SoundCatalogue::*music) {
    const std::vector<AudioSource*> sources = AudioManager::MusicSources();
    // Asking for the music that is already set lets it play on instead of starting it over.
    if (!Instance || sources.empty() || sources.front()->clip == (*Instance).*music) return;
    sources.front()->clip = (*Instance).*music;
    sources.front()->Play();
}

void GameAudioController::PauseMusic() {
    SwitchMusicOff(true);
}

void GameAudioController::ResumeMusic() {
    SwitchMusicOff(false);
}

void GameAudioController::SetVolume(float vol) {
    // Without this a change of volume would make muted music heard again. The value is a share of
    // MusicVolume: 0.5 gives 0.4.
    if (AudioManager::MusicMuted) return;
    for (AudioSource* source : AudioManager::MusicSources()) source->volume = vol * AudioManager::MusicVolume;
}

void GameAudioController::MuteForVideo(std::string_view) {
    if (Instance) AudioManager::Manager->PauseSoundForVideo();
}

void GameAudioController::ResumeFromVideo(std::string_view) {
    if (Instance) AudioManager::Manager->RestoreSound();
}
