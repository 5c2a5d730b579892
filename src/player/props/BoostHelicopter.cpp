/*
 * Runs the helicopter ride as a chain of phases. OnUpdate acts on the phase once a frame, while
 * the routines wait out the times and then only move the phase on or clear track. The ride goes
 * from Parked through FlyingIn, Arrived, Carrying and LettingGo to FlyingOff, where it stays until
 * OnStart parks the helicopter again. StartStep must have made the helicopter before either is
 * called.
 */
#include "player/props/BoostHelicopter.h"

#include "platform/core/Log.h"
#include "player/animation/PlayerAnimation.h"
#include "player/audio/AudioManager.h"
#include "player/audio/GameAudioController.h"
#include "player/state/GameData.h"
#include "player/state/PlaySeconds.h"
#include "profile/PlayerData.h"
#include "world/run/csVeskRun.h"

namespace {

const Vec3 ParkingPlace{0, 1000, 0};
constexpr float FlyInSeconds = 1.5f, SecondsUntilNewTrack = 7, SecondsOverNewTrack = 10, FlyOffSeconds = 1.5f;
constexpr float FlyOffSpeed = 100;
constexpr int ClearedLandingDistance = 200;

}  // namespace

void BoostHelicopter::StartStep() {
    Helicopter = &HelicopterTemplate.Instantiate(ParkingPlace);
    helicopterAnim = Helicopter->GetInChildren<ClipPlayer>();
    heliSound = Helicopter->Get<AudioSource>();
    OnStart();
}

void BoostHelicopter::OnStart() {
    // A routine still waiting from an earlier ride would otherwise change the phase after the
    // helicopter is parked.
    StopAllRoutines();
    m_Phase = Phase::Parked;
    Helicopter->SetPosition(ParkingPlace);
    Helicopter->SetActive(false);
}

void BoostHelicopter::OnUpdate(Vec3 runnerPosition, float dt, PlayerState& state, PlayerAnimation& animation) {
    heliSound->SetEnabled(!AudioManager::SFXMuted);
    switch (m_Phase) {
        case Phase::Parked:
            // Leaving Parked at once keeps the next frame from starting a second FlyIn.
            m_Phase = Phase::FlyingIn;
            StartRoutine(FlyIn());
            break;
        case Phase::FlyingIn: break;
        case Phase::Arrived:
            m_Phase = Phase::Carrying;
            Helicopter->SetActive(true);
            helicopterAnim->Play("Chopper");
            StartRoutine(HelicopterStop());
            state = PlayerState::BoostHelicopterStart;
            GameAudioController::PlayHelicopterRope();
            // Falls through so that the helicopter is already at the runner in its first visible
            // frame, not at the parking place.
            [[fallthrough]];
        case Phase::Carrying:
            if (!helicopterAnim->IsPlaying()) helicopterAnim->Play("Chopper_Idle");
            Helicopter->SetPosition(runnerPosition);
            break;
        case Phase::LettingGo: LetGo(state, animation); [[fallthrough]];
        // At a run speed of 1, a frame of 0.02 s moves it 100 * 0.02 = 2 units.
        case Phase::FlyingOff: Helicopter->Move(Axis::Forward * dt * FlyOffSpeed * GameData::PlayerRunSpeed);
    }
}

void BoostHelicopter::LetGo(PlayerState& state, PlayerAnimation& animation) {
    m_Phase = Phase::FlyingOff;
    Log::Info("Stop Helicopter [Stopped]");
    state = PlayerState::Running;
    animation.StopHelicopter();
    StartRoutine(StopHeliTiles());
    csVeskRun::Instance->RemoveNearbyObstacles(ClearedLandingDistance);
}

Routine BoostHelicopter::FlyIn() {
    co_await PlaySeconds(FlyInSeconds);
    if (IsRunOn()) m_Phase = Phase::Arrived;
}

Routine BoostHelicopter::HelicopterStop() {
    co_await PlaySeconds(SecondsUntilNewTrack);
    // When the run has ended during the wait, the phase is left as it is for OnStart to reset.
    if (!IsRunOn()) co_return;
    if (PlayerData::CompletedFirstTutorial) csVeskRun::Instance->ClearUninitilized();
    co_await PlaySeconds(SecondsOverNewTrack);
    if (!IsRunOn()) co_return;
    GameData::HelicopterMod = 1;
    // The runner's state and animation reach this class only through OnUpdate, so the routine just
    // sets the phase and the next update calls LetGo.
    m_Phase = Phase::LettingGo;
}

Routine BoostHelicopter::StopHeliTiles() {
    co_await PlaySeconds(FlyOffSeconds);
    if (!IsRunOn()) co_return;
    GameData::SpawnBoostTiles = false;
    csVeskRun::Instance->ClearUninitilized();
}
