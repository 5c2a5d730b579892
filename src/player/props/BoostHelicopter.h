#pragma once

#include "platform/scene/Template.h"
#include "player/state/PlayerState.h"

class AudioSource;
class ClipPlayer;
class PlayerAnimation;

/// The helicopter boost: it flies in, carries the runner for seventeen seconds, lets go and flies off.
class BoostHelicopter : public Component {
public:
    Template HelicopterTemplate;

    /// Parks the helicopter, ready for a new ride.
    void OnStart();
    /// Drives the ride; call it every frame from the moment the boost is taken.
    void OnUpdate(Vec3 runnerPosition, float dt, PlayerState& state, PlayerAnimation& animation);

private:
    enum class Phase { Parked, FlyingIn, Arrived, Carrying, LettingGo, FlyingOff };

    void StartStep() override;
    void LetGo(PlayerState& state, PlayerAnimation& animation);
    Routine FlyIn();
    Routine HelicopterStop();
    Routine StopHeliTiles();

    Handle<SceneObject> Helicopter;
    Handle<ClipPlayer> helicopterAnim;
    Handle<AudioSource> heliSound;
    Phase m_Phase = Phase::Parked;
};
