#pragma once

#include "characters/Moves.h"

/// A part that swings as the figure moves.
struct Dangler {
    Mesh mesh;
    /// Where it hangs from, in the space of the mesh.
    Vec3 root{0};
    /// 1 for hair and cloth, less for what is stiff.
    float looseness = 1;
};

/// The look of one character, as rigid parts for the shared skeleton. Any part may be empty.
struct Figure {
    // About the centre of the head. `hatHair` is whatever would not fit under a helmet.
    Mesh head, eyes, hatHair;
    Dangler tress;

    // Where they are on the standing figure. `cape` is whatever would be in a jetpack's way.
    Mesh torso, hips;
    Dangler cape, tail;

    // The right limbs, each hanging from its joint; the left ones are their reflections unless given.
    Mesh arm, forearm, thigh, shin, foot;
    std::optional<Mesh> leftForearm, leftShin, leftFoot;

    float shoulderReach = 0.145f;
    /// How far the back is behind the spine.
    float backDepth = 0.11f;
};

/// Puts the parts on the skeleton and gives it a clip for each move.
Model Rigged(const Figure& figure, const Moves& moves);

/// Adds the move's clip, in which the named node follows the body as a whole.
Clip& AnimateCarrier(Model& model, const std::string& node, const Move& move);
