/*
 * Defines the rider's clips as functions from a phase between 0 and 1 to a pose. Nearly all start
 * from Stance, and Through blends between key poses. Poses joined with + are offsets, so they
 * leave out Hover, whereas a Body set directly on a stance states it again. Clips that return to
 * riding end on Ride(0), the first frame of the riding loop, and the jumps end on Drop(0), so the
 * next clip can follow without a jerk.
 */
#include "characters/Moves.h"

namespace {

constexpr float Hover = 0.1f;

/// Side on, with the left foot leading; `crouch` runs from 0 to 1.
Pose Stance(float crouch, float feetLift = 0) {
    const float deck = Skeleton::DeckHeight + feetLift;
    return Pose()
        .Body({0, Hover, 0})
        .Hips({-0.04f * crouch, -0.015f - 0.17f * crouch, 0}, {0, 58, 0})
        .Torso({8 + 42 * crouch, -20, 0})
        .Head({-6 - 28 * crouch, -36, 0})
        .Arm(Left, 15, 62, 25)
        .Arm(Right, -15, 55, 30)
        .Foot(Left, {-0.08f, deck, 0.16f}, {0, -45, 0})
        .Foot(Right, {-0.08f, deck, -0.16f}, {0, 80, 0})
        .Trailing(55, 25);
}

Pose Ride(float phase) {
    // Every wave here completes whole cycles, four for the trailing parts, so the loop closes. The
    // crouch swings between 0.06 and 0.26.
    const float bob = Sin(360 * phase);
    return Stance(0.16f + 0.1f * bob) + Pose()
                                            .Body({0, 0.02f * bob, 0}, {0, 0, 4 * Cos(360 * phase)})
                                            .Arm(Left, 0, 8 * bob, 0)
                                            .Arm(Right, 0, -8 * bob, 0)
                                            .Trailing(12 * Sin(1440 * phase));
}

Pose Carve(float phase, Side side) {
    const Pose lean = Stance(0.5f)
                          .Body({0.1f * Sign(side), Hover + 0.03f, 0}, {0, 24 * Sign(side), -28 * Sign(side)})
                          .Arms(0, 85, 10);
    // The lean peaks at 28% of the clip, making the way in quicker than the recovery.
    return Through(phase, {{0, Ride(0)}, {0.28f, lean}, {1, Ride(0)}});
}

Pose Drop(float phase) {
    return Stance(0.05f)
        .Body({0, Hover, 0}, {8, 0, 4 * Sin(360 * phase)})
        .Arms(0, 112 + 10 * Sin(360 * phase), 15)
        .Trailing(90, 15);
}

Pose Grab() {
    return Stance(0.85f).Body({0, Hover + 0.12f, 0}, {-26, 0, 16}).Arm(Left, 0, 140, 10).Arm(Right, 40, 15, 10);
}

Pose Ollie(float phase) {
    return Through(phase,
                   {{0, Stance(0).Body({0, Hover, 0}, {-30, 0, 0})}, {0.35f, Grab()}, {0.6f, Grab()}, {1, Drop(0)}});
}

/// The board rolls over once beneath the lifted feet.
Pose Kickflip(float phase) {
    const Pose clear = Stance(0, 0.2f).Hips({0, 0.08f, 0}, {0, 58, 0}).Arms(0, 115, 10);
    // The roll is set after the blend, so it follows its own curve. When the feet are fully clear
    // at 0.25 the board has turned about 33 degrees, and it is level again at 0.9.
    return Through(phase, {{0, Stance(0.3f)}, {0.25f, clear}, {0.75f, clear}, {1, Drop(0)}})
        .With(Pose::BoardTurn, {0, 0, 360 * glm::smoothstep(0.1f, 0.9f, phase)});
}

Pose Spin(float phase) {
    // A whole turn ends facing the way it began, matching the drop that follows.
    return Ollie(phase) + Pose().Body({0, 0, 0}, {0, 360 * glm::smoothstep(0.0f, 1.0f, phase), 0});
}

Pose Duck(float phase) {
    // The crouch goes beyond 1 on purpose of depth: the hips sink by 0.21 instead of 0.185.
    const Pose low = Stance(1.15f)
                         .Body({0, 0.04f, 0})
                         .Torso({78, -25, 0})
                         .Head({-45, -25, 0})
                         .Arms(-45, 45, 10)
                         .Stretched(-0.06f)
                         .Trailing(20, 10 * Sin(1800 * phase));
    return Through(phase, {{0, Ride(0)}, {0.1f, low}, {0.87f, low}, {1, Ride(0)}});
}

Pose Wobble(float phase) {
    const float sway = Sin(900 * phase);
    // Multiplication binds before addition, so the pulse scales the offsets alone and the riding
    // pose keeps its full strength.
    return Ride(0) + Pose().Torso({-22 * sway, 0, 14 * sway})
                             .Arm(Left, 0, 45 + 40 * sway, 0)
                             .Arm(Right, 0, 45 - 40 * sway, 0)
                             .EyesShut() *
                         Pulse(phase, 0.2f);
}

}  // namespace

Moves BoardMoves() {
    return {
        {"HB_Char_Ride", 1.2f, Wrap::Loop, Ride},
        {"HB_Char_TurnLeft", 0.42f, Wrap::Once, [](float phase) { return Carve(phase, Left); }},
        {"HB_Char_TurnRight", 0.42f, Wrap::Once, [](float phase) { return Carve(phase, Right); }},
        {"HB_Char_Jump", 0.5f, Wrap::Once, Ollie},
        {"HB_Char_DoubleJump", 0.5f, Wrap::Once, Kickflip},
        {"Hb_Jump_03", 0.7f, Wrap::Once, Spin},
        {"HB_Char_JumpDrop", 0.5f, Wrap::Loop, Drop},
        {"HB_Char_JumpLand", 0.25f, Wrap::Once,
         [](float phase) {
             return Through(phase, {{0.1f, Stance(0.8f).Body({0, 0.04f, 0})}, {1, Ride(0)}});
         }},
        {"HB_Char_Duck", 0.9f, Wrap::Once, Duck},
        {"Hb_Stumble", 0.55f, Wrap::Once, Wobble},
    };
}
