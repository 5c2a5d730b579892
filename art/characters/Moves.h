#pragma once

#include "characters/Pose.h"

/// A clip, before it is fitted to a figure or a board.
struct Move {
    std::string name;
    float seconds;
    Wrap wrap;
    Act act;
};

using Moves = std::vector<Move>;

Moves RunningMoves();
Moves CrashMoves();
/// The moves that a rider and a board play together.
Moves BoardMoves();
Moves IdleMoves();
Moves WalkerMoves();

/// One cycle of two strides.
Pose Run(float phase);
Pose Standing();

/// Rises from 0 to 1 at the phase `peak` and falls back to 0 at the end.
inline float Pulse(float phase, float peak) {
    return glm::smoothstep(0.0f, peak, phase) * (1 - glm::smoothstep(peak, 1.0f, phase));
}
