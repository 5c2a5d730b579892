#pragma once

/// What the runner is doing. The states after SuperBoost last until the end of the runner's next frame.
enum class PlayerState {
    Dead,
    Running,
    Flying,
    Halfpipe,
    OnHill,
    MegaRamp,
    DeathRocket,
    BoostHelicopter,
    BoostHelicopterStart,
    Grinding,
    SuperBoost,
    TunnelBoost,
    Idle,
    GrindJump,
};

constexpr bool IsHelicopterRide(PlayerState state) {
    return state == PlayerState::BoostHelicopter || state == PlayerState::BoostHelicopterStart;
}

/// Carried above the track by the death rocket or the helicopter, out of every obstacle's reach.
constexpr bool IsCarried(PlayerState state) {
    return state == PlayerState::DeathRocket || IsHelicopterRide(state);
}
