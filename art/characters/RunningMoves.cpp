/*
 * Poses a runner as functions of phase and lists them as named clips. Run is the base: Dodge and
 * Stumble add a passing offset to it, while Land, Slide and RocketStart blend to Run(0) at their
 * end. Jump and Flip end on Falling(0), where the falling loop begins. These shared poses let one
 * clip follow another without a jerk, so a change to Run(0) or Falling(0) reaches every clip that
 * meets there.
 */
#include "characters/Moves.h"

namespace {

// Sets the foot and the arm of one side and leaves the rest of the pose alone, so two calls can be
// nested. The first and last keys are equal, which closes the loop.
Pose Stride(Pose pose, Side side, float phase) {
    // Each key is a foot's pitch, height and reach: strike, carry, push off, kick up, swing through, reach.
    static const Motion footfall = Keyed({{0, {-18, 0.03f, 0.16f}},
                                          {0.13f, {0, 0, 0}},
                                          {0.3f, {48, 0.07f, -0.2f}},
                                          {0.5f, {115, 0.27f, -0.24f}},
                                          {0.7f, {55, 0.18f, -0.02f}},
                                          {0.87f, {-8, 0.15f, 0.2f}},
                                          {1, {-18, 0.03f, 0.16f}}},
                                         Ease::Linear);
    // Run passes the left side a phase half a cycle ahead, up to 1.5. Without the wrap, everything
    // past 1 would rest on the last key.
    const Vec3 foot = footfall(glm::fract(phase));
    // The arm swings against the leg of its own side. At phase 0 the foot reaches 0.16 forward
    // while swing is about -0.88, which puts the arm some 59 degrees back.
    const float swing = -Cos(360 * (phase + 0.08f));
    return pose.Foot(side, {0, foot.y, foot.z}, {foot.x, 0, 0})
        .Arm(side, 58 * swing - 8, 38, 68 + 24 * swing, 14 * swing);
}

// Everything that moves here follows one whole sine wave, so the loop closes. The arms flap in
// turn: at phase 0.25 the left is raised to 132 degrees and the right to 104.
Pose Falling(float phase) {
    const float flap = Sin(360 * phase);
    return Pose()
        .Torso({6, 0, 0})
        .Head({10, 0, 0})
        .Arm(Left, 15, 118 + 14 * flap, 25)
        .Arm(Right, 15, 118 - 14 * flap, 25)
        .Foot(Left, {0.04f, 0.07f + 0.03f * flap, 0.08f}, {15, 0, 0})
        .Foot(Right, {0.04f, 0.11f - 0.03f * flap, -0.1f}, {50, 0, 0})
        .Trailing(85 + 10 * flap);
}

Pose Jump(float phase) {
    const Pose spring =
        Pose().Stretched(0.14f).Arms(120, 48, 20).Feet({0, 0.02f, -0.06f}, {55, 0, 0}).Head({-14, 0, 0});
    const Pose leap = Pose()
                          .Torso({10, -18, 0})
                          .Head({-12, 12, 0})
                          .Arm(Left, -45, 55, 40)
                          .Arm(Right, 20, 128, 15)
                          .Foot(Left, {0.03f, 0.22f, 0.17f}, {5, 0, 0})
                          .Foot(Right, {0.04f, 0.24f, -0.24f}, {110, 0, 0})
                          .Trailing(30);
    // The leap is held from 0.35 to 0.65, and only the trailing changes, from 30 to 60 degrees.
    return Through(phase, {{0, spring}, {0.35f, leap}, {0.65f, leap.Trailing(60)}, {1, Falling(0)}});
}

Pose Land(float phase) {
    const Pose crouch = Pose()
                            .Hips({0, -0.14f, -0.03f})
                            .Torso({30, 0, 0})
                            .Head({-15, 0, 0})
                            .Arms(10, 55, 40)
                            .Feet({0.04f, 0, 0})
                            .Stretched(-0.1f);
    // With no key before 0.15, the crouch is already complete at phase 0 and holds for 0.03 of the
    // clip's 0.2 seconds.
    return Through(phase, {{0.15f, crouch}, {1, Run(0)}});
}

/// A dive onto the belly, which keeps the whole figure in the camera's view.
Pose Slide(float phase) {
    const float rattle = Sin(1800 * phase);
    // The body tips about the pivot at height 0.45, and the shift lowers that point to 0.16. The
    // pose is rebuilt for each phase, so it goes on rattling while it is held between its two
    // keys.
    const Pose low = Pose()
                         .Body({0, -0.29f, 0}, {84, 3 * rattle, 0})
                         .Head({-50, 0, 0})
                         .Arms(-8, 105 + 6 * rattle, 5)
                         .Foot(Left, {0.09f, 0.07f, -0.1f - 0.03f * rattle}, {75, 0, 0})
                         .Foot(Right, {0.09f, 0.07f, -0.1f + 0.03f * rattle}, {75, 0, 0})
                         .Trailing(-28, 14 * rattle);
    return Through(phase, {{0, Run(0)}, {0.1f, low}, {0.87f, low}, {1, Run(0)}});
}

Pose Dodge(float phase, Side side) {
    const float way = Sign(side);
    const Pose lean = Pose()
                          .Body({0, 0.08f, 0}, {0, 24 * way, -24 * way})
                          .Head({0, 10 * way, 12 * way})
                          .Arms(0, 35, -25)
                          .Trailing(0, -35 * way);
    // The lean is an offset to the run: it grows until phase 0.25 and is gone at the end. It
    // leaves the feet alone, so the legs keep striding, and its elbow of -25 straightens the
    // running arms.
    return Run(phase) + lean * Pulse(phase, 0.25f);
}

// `way` is -1 for left, 1 for right and 0 for a stumble straight ahead, which only pitches
// forward.
Pose Stumble(float phase, float way) {
    // Sine swings the arms forward and cosine raises them, so they wheel in circles, half a turn
    // apart, twice in the clip.
    const float whirl = 720 * phase;
    const Pose lurch = Pose()
                           .Body({0, 0, 0}, {14, -25 * way, 20 * way})
                           .Torso({18, 0, 0})
                           .Head({-22, 0, 14 * Sin(whirl)})
                           .Arm(Left, 50 * Sin(whirl), 75 + 30 * Cos(whirl), -45)
                           .Arm(Right, -50 * Sin(whirl), 75 - 30 * Cos(whirl), -45)
                           .EyesShut();
    return Run(phase) + lurch * Pulse(phase, 0.2f);
}

Pose Flip(float phase) {
    const Pose tuck =
        Pose().Torso({35, 0, 0}).Head({20, 0, 0}).Arms(50, 20, 60).Feet({0.02f, 0.2f, 0.06f}, {40, 0, 0}).Trailing(60);
    // The somersault is set after the blend because the keys all have an unturned body and could
    // not produce it. It stops at 360 degrees, which looks the same as the unturned Falling(0).
    return Through(phase, {{0, Jump(0)}, {0.25f, tuck}, {0.7f, tuck}, {1, Falling(0)}})
        .Body({0, 0, 0}, {360 * glm::smoothstep(0.0f, 1.0f, phase), 0, 0});
}

Pose Grind(float phase) {
    const float sway = Sin(360 * phase);
    // The hips and feet stand sideways on the rail. Torso and head turn back by 15 and 38 degrees,
    // which nearly makes up for the 55 of the hips.
    return Pose()
        .Hips({0, -0.09f, 0}, {0, 55, 0})
        .Torso({14, -15, 8 * sway})
        .Head({-10, -38, -6 * sway})
        .Arm(Left, 0, 88 + 18 * sway, 15)
        .Arm(Right, 0, 88 - 18 * sway, 15)
        .Foot(Left, {-0.08f, 0, 0.17f}, {0, -50, 0})
        .Foot(Right, {-0.08f, 0, -0.17f}, {0, 80, 0})
        .Trailing(55 + 10 * Sin(1080 * phase), 20);
}

Pose Fly(float phase) {
    const float drift = Sin(360 * phase);
    return Pose()
        .Body({0, 0.1f + 0.02f * drift, 0}, {68, 0, 0})
        .Head({-48, 0, 0})
        .Arms(105, 28, 20)
        .Foot(Left, {0.02f, 0.05f + 0.03f * drift, -0.07f}, {60, 0, 0})
        .Foot(Right, {0.02f, 0.05f - 0.03f * drift, -0.07f}, {60, 0, 0})
        .Trailing(25 + 8 * Sin(1080 * phase));
}

Pose RocketStart(float phase) {
    const Pose startled = Standing().Head({0, 70, 0}).Torso({0, 25, 0}).Arms(0, 60, 50);
    // Only the hips tremble, ten times over the clip; the feet have no shake of their own, so they
    // stay put while the legs absorb it.
    const Pose braced =
        Pose().Hips({0.008f * Sin(3600 * phase), -0.12f, 0}).Torso({25, 0, 0}).Arms(-35, 25, 20).EyesShut();
    return Through(phase,
                   {{0, Run(0)}, {0.2f, startled}, {0.4f, startled}, {0.55f, braced}, {0.88f, braced}, {1, Run(0)}});
}

}  // namespace

Pose Run(float phase) {
    // The twist has the same 0.08 lead as the arm swing, so each shoulder goes back with its arm.
    // The bounce runs twice per cycle and is lowest at 0.13 and 0.63, when the right and then the
    // left foot is flat under the body.
    const float twist = Cos(360 * (phase + 0.08f)), bounce = -Cos(720 * (phase - 0.13f));
    const Pose trunk = Pose()
                           .Hips({0.008f * Sin(360 * phase), -0.008f + 0.032f * bounce, 0}, {6, -9 * twist, 0})
                           .Torso({9, 22 * twist, 0})
                           .Head({-12 + 3 * bounce, -10 * twist, 3 * Sin(360 * phase)})
                           .Trailing(38 + 14 * Sin(720 * (phase - 0.36f)), 26 * Sin(360 * (phase - 0.2f)));
    return Stride(Stride(trunk, Right, phase), Left, phase + 0.5f);
}

Moves RunningMoves() {
    // The rocket loop plays the ordinary run in 0.4 seconds instead of 0.5, which is a quarter
    // faster.
    return {
        {"Running_Run", 0.5f, Wrap::Loop, Run},
        {"Running_MoveLeft", 0.42f, Wrap::Once, [](float phase) { return Dodge(phase, Left); }},
        {"Running_MoveRight", 0.42f, Wrap::Once, [](float phase) { return Dodge(phase, Right); }},
        {"Running_Jump", 0.5f, Wrap::Once, Jump},
        {"Running_JumpDrop", 0.45f, Wrap::Loop, Falling},
        {"Running_JumpLand", 0.2f, Wrap::Once, Land},
        {"Running_Duck", 0.9f, Wrap::Once, Slide},
        {"Running_Flip", 0.7f, Wrap::Once, Flip},
        {"Running_Stumble", 0.55f, Wrap::Once, [](float phase) { return Stumble(phase, 0); }},
        {"Running_StumbleLeft", 0.55f, Wrap::Once, [](float phase) { return Stumble(phase, -1); }},
        {"Running_StumbleRight", 0.55f, Wrap::Once, [](float phase) { return Stumble(phase, 1); }},
        {"New Grind", 0.9f, Wrap::Loop, Grind},
        {"Char_Flying", 1.4f, Wrap::Loop, Fly},
        {"Running_DeathRocketStart", 1.25f, Wrap::Once, RocketStart},
        {"Running_DeathRocketLoop", 0.4f, Wrap::Loop, Run},
    };
}
