/*
 * Poses the figure through crashes, a swim and the walker's two clips. An act takes a phase that
 * runs from 0 to 1 over its clip, builds a few key poses and hands them to Through with the phases
 * at which they apply; spins, bobs and flight paths are computed from the phase directly.
 * SeeingStars wraps the falls, so that the stars appear at about the moment of landing. The two
 * tables at the end pair the acts with clip names, lengths and wrap modes.
 */
#include "characters/Moves.h"

namespace {

/// As long as the game waits after a crash.
constexpr float CrashSeconds = 1.6f;

// Every crash ends short of what was hit, and turned so that the camera sees more than the top of a hat.

Pose OnBack(float z, float yaw) {
    // A pitch of -84 leaves the body just short of flat, and the head is bent 28 degrees back up.
    // A negative z ends the fall behind the point of impact.
    return Pose()
        .Body({0, -0.28f, z}, {-84, yaw, 0})
        .Head({28, 0, 10})
        .Arms(-12, 80, 20)
        .Feet({0.09f, 0.01f, -0.03f}, {0, 25, 0})
        .Trailing(-10);
}

// Feet and arms are replaced; the body, yaw and head of the given pose carry over, so the result
// can sit just before that pose as its moment of impact.
Pose LegsUp(const Pose& pose) {
    return pose.Feet({0.06f, 0.2f, 0.25f}, {-60, 0, 0}).Arms(60, 60, 20);
}

Pose Starfish() {
    return Pose().Arms(0, 120, 10).Feet({0.15f, 0.05f, 0}, {0, 60, 0}).EyesShut().Trailing(70);
}

/// Adds the stars that circle the head once the figure has come down.
Pose SeeingStars(const Pose& pose, float phase, float from) {
    // The stars grow between from and from + 0.1. With from at 0.48 in a 1.6 second clip, that is
    // about 0.77 to 0.93 seconds. They spin 900 degrees over the clip, two and a half turns.
    return pose.EyesShut(0) +
           Pose().Dazed(900 * phase).With(Pose::StarSize, Vec3(glm::smoothstep(from, from + 0.1f, phase)));
}

/// Flat against a wall, then over like a plank.
Pose HitWall(float phase) {
    // A stretch is a change from full size, so -0.4 in depth leaves the figure 0.6 as thick
    // against the wall.
    const Pose splat = Starfish().Body({0, 0.18f, -0.16f}).Head({0, 55, 0}).With(Pose::Stretch, {0.15f, 0.08f, -0.4f});
    const Pose peeling = Starfish().Body({0, 0.03f, -0.3f}, {-14, 0, 0}).Trailing(0);
    return SeeingStars(Through(phase, {{0, splat},
                                       {0.16f, splat.Trailing(0)},
                                       {0.32f, peeling},
                                       {0.46f, OnBack(-0.85f, 15)},
                                       {0.57f, LegsUp(OnBack(-0.95f, 75))},
                                       {0.76f, OnBack(-1, 135)}}),
                       phase, 0.48f);
}

/// Thrown into a back somersault, to land face down.
Pose HitByTraffic(float phase) {
    // The flight takes the first half of the clip and then stays at 1, which freezes height,
    // distance and spin where the body landed.
    const float flight = std::min(phase / 0.5f, 1.0f);
    const Pose sprawled = Pose().Arms(10, 125, 25).Head({-25, 50, 0}).Feet({0.1f, 0.02f, 0.04f}, {70, 0, 0});
    const Pose kicked = sprawled.Feet({0.06f, 0.18f, -0.2f}, {120, 0, 0});
    const Pose limbs = Through(
        phase, {{0, LegsUp(Starfish())}, {0.25f, Starfish()}, {0.5f, sprawled}, {0.6f, kicked}, {0.8f, sprawled}});
    // A parabola plus a steady drop to lying height: 0.9 - 0.14 = 0.76 halfway, and -0.28 at the
    // end.
    const float height = 3.6f * flight * (1 - flight) - 0.28f * flight;
    // A turn of -276 degrees ends where +84 would, face down, but gets there backwards through
    // most of a somersault.
    return SeeingStars(limbs.Body({0, height, -0.2f - 1.1f * flight}, {-276 * flight, 25 * flight, 0}), phase, 0.5f);
}

/// Doubled over something low, then bounced back to sit.
Pose Trip(float phase) {
    const Pose folded = Pose()
                            .Body({0, 0.22f, -0.1f}, {40, 0, 0})
                            .Torso({35, 0, 0})
                            .Arms(140, 30, 0)
                            .Feet({0.04f, 0.08f, -0.18f}, {70, 0, 0})
                            .Trailing(100);
    // Torso and head roll on the same angle, so the dizzy sway goes on after the last key, when
    // the pose itself has settled.
    const float reel = 900 * phase;
    const Pose sitting = Pose()
                             .Body({0, 0, -0.85f}, {0, 160, 0})
                             .Hips({0, -0.29f, 0}, {-12, 0, 0})
                             .Torso({5 * Cos(reel), 0, 7 * Sin(reel)})
                             .Head({-16 + 8 * Cos(reel), 0, 14 * Sin(reel)})
                             .Arms(-28, 30, 5)
                             .Feet({0.1f, 0, 0.29f}, {-70, 15, 0});
    // Built from the sitting pose, so the legs are already out in front when he comes down.
    const Pose airborne = sitting.Body({0, 0.45f, -0.55f}, {-20, 80, 0}).Arms(70, 60, 10);
    return SeeingStars(Through(phase, {{0, Run(0)},
                                       {0.07f, folded},
                                       {0.14f, folded},
                                       {0.3f, airborne},
                                       {0.42f, sitting.Stretched(-0.12f)},
                                       {0.5f, sitting}}),
                       phase, 0.42f);
}

/// The head stops at a bar and the feet run on.
Pose Clothesline(float phase) {
    // The pitch goes from -50 to -115 and settles at -84: the feet swing up past level before the
    // back meets the ground. The yaw runs on from -40 to -130.
    const Pose caught = Starfish().Body({0, 0.22f, -0.05f}, {-50, 0, 0}).Head({-15, 0, 0});
    const Pose level = LegsUp(caught).Body({0, 0.4f, -0.1f}, {-115, -40, 0});
    const Pose down = OnBack(-0.7f, -130).Foot(Left, {0.03f, 0.14f, -0.02f}, {70, 0, 0}).Arm(Right, 0, 140, 30);
    return SeeingStars(
        Through(phase, {{0, Run(0)}, {0.06f, caught}, {0.22f, level}, {0.38f, LegsUp(down)}, {0.6f, down}}), phase,
        0.38f);
}

/// Under the water, then up to the chin and splashing.
Pose Swim(float phase) {
    // Five splashes and three slower bobs in the clip. The arms beat in opposition, each between
    // 92 and 148 degrees.
    const float splash = Sin(1800 * phase);
    const Pose afloat = Pose()
                            .Body({0, -0.5f + 0.03f * Sin(1080 * phase), 0.4f}, {0, 150, 0})
                            .Head({-20, 0, 8 * splash})
                            .Arm(Left, 20, 120 + 28 * splash, 20)
                            .Arm(Right, 20, 120 - 28 * splash, 20);
    const Pose under = Pose().Body({0, -1.05f, 0.4f}).Arms(0, 160, 0).EyesShut();
    return Through(phase, {{0, Starfish()}, {0.15f, under}, {0.25f, under}, {0.45f, afloat}});
}

Pose RocketEnd(float phase) {
    // Five run cycles in a 3 second clip, 0.6 seconds each; fract brings the phase back to 0 for
    // each cycle.
    const Pose flailing = Run(glm::fract(5 * phase))
                              .Arm(Left, 0, 120 + 35 * Sin(2500 * phase), 10)
                              .Arm(Right, 0, 120 - 35 * Sin(2500 * phase), 10);
    return SeeingStars(Through(phase, {{0.55f, flailing}, {0.7f, LegsUp(OnBack(0, 60))}, {0.85f, OnBack(0, 135)}}),
                       phase, 0.7f);
}

Pose Walk(float phase) {
    // A foot is lifted in the half of the cycle in which it moves forward: at phase 0.75 the right
    // one is 0.05 up and passing the middle. The hips dip twice a cycle, lowest when the feet are
    // furthest apart.
    const float swing = Cos(360 * phase), lift = Sin(360 * phase);
    return Pose()
        .Hips({0, -0.012f - 0.01f * Cos(720 * phase), 0}, {0, -6 * swing, 0})
        .Torso({0, 12 * swing, 0})
        .Arm(Left, 25 * swing, 14, 18)
        .Arm(Right, -25 * swing, 14, 18)
        .Foot(Right, {0, 0.05f * std::max(-lift, 0.0f), 0.11f * swing})
        .Foot(Left, {0, 0.05f * std::max(lift, 0.0f), -0.11f * swing});
}

}  // namespace

Moves CrashMoves() {
    return {
        {"Running_HitLarge", CrashSeconds, Wrap::Hold, HitWall},
        {"Running_HitMoving", CrashSeconds, Wrap::Hold, HitByTraffic},
        {"Running_HitJump", CrashSeconds, Wrap::Hold, Trip},
        {"Running_HitDuck", CrashSeconds, Wrap::Hold, Clothesline},
        {"HB_Char_Swim", CrashSeconds, Wrap::Hold, Swim},
        {"Running_DeathRocketEnd", 3, Wrap::Hold, RocketEnd},
    };
}

Moves WalkerMoves() {
    return {
        {"Walk", 0.6f, Wrap::Loop, Walk},
        {"Hit", 0.5f, Wrap::Once,
         [](float phase) {
             // One whole backward turn, so the body is upright again as the clip ends.
             return Starfish().Dazed(360 * phase).Body({0, 0, 0}, {-360 * phase, 0, 0});
         }},
    };
}
