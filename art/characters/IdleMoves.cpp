/*
 * Poses for standing about: four idles of 5 seconds and a 2 second samba. The idles add their own
 * movement to Alive, which supplies breath and blinks, and those built from keys begin and end in
 * Standing so that the loop closes. The samba is computed from sines alone and does without Alive.
 * Rhythms are written as degrees per clip, in whole multiples of 360, so that they too meet at the
 * seam; keep them so when changing a tempo.
 */
#include "characters/Moves.h"

namespace {

constexpr float IdleSeconds = 5;

/// What goes on under every idle: three breaths and two blinks.
Pose Alive(float phase) {
    const float breath = Sin(1080 * phase);
    // Fully shut within 0.007 of the given phase and open again beyond 0.021, so a blink takes
    // about 0.2 seconds. The two blinks are far enough apart that their sum stays within 1.
    const auto blink = [=](float at) { return std::clamp(1.5f - std::abs(phase - at) / 0.014f, 0.0f, 1.0f); };
    return Pose()
        .Hips({0, 0.006f * breath, 0})
        .Stretched(0.008f * breath)
        .Arms(0, 3 * breath, 0)
        .EyesShut(blink(0.55f) + blink(0.93f))
        .Trailing(3 * breath, 5 * Sin(720 * phase));
}

// Starts from Standing, so the legs are the same as in the rest of the idles.
Pose HandsOnHips() {
    return Standing().Arms(-62, 58, 88, 20).Torso({-4, 0, 0});
}

Pose LookAround(float phase) {
    const Pose left = HandsOnHips().Hips({-0.025f, -0.015f, 0}, {0, -8, -3}).Torso({0, -14, 4}).Head({-4, -26, 5});
    const Pose right = HandsOnHips().Hips({0.025f, -0.015f, 0}, {0, 8, 3}).Torso({0, 14, -4}).Head({-8, 26, -5});
    // The foot pitch swings between 0 and -24, twelve times a clip. The key is held from 0.62 to
    // 0.88, which shows about three taps.
    const Pose tapping =
        HandsOnHips().Head({0, 0, 7}).Foot(Right, {0.04f, 0.012f, 0.05f}, {-12 - 12 * Sin(4320 * phase), 20, 0});
    // Keys that repeat a pose hold it: the look to the left lasts from 0.1 to 0.25, which is 0.75
    // seconds.
    return Alive(phase) + Through(phase, {{0, Standing()},
                                          {0.1f, left},
                                          {0.25f, left},
                                          {0.36f, right},
                                          {0.52f, right},
                                          {0.62f, tapping},
                                          {0.88f, tapping},
                                          {1, Standing()}});
}

Pose Wave(float phase) {
    // Twelve wags a clip, about four of them while the arm is up between 0.11 and 0.45. The arm
    // moves between 99 and 133 degrees.
    const float wag = Sin(4320 * phase);
    const Pose waving =
        Standing().Hips({-0.02f, -0.012f, 0}).Torso({0, 0, 9}).Head({-4, 0, 8}).Arm(Right, 25, 116 + 17 * wag, 28);
    return Alive(phase) + Through(phase, {{0.03f, Standing()},
                                          {0.11f, waving},
                                          {0.45f, waving},
                                          {0.56f, Standing()},
                                          {0.7f, Standing().Head({0, -10, -6})},
                                          {1, Standing()}});
}

/// Bouncing on the spot, eager to be off.
Pose Ready(float phase) {
    // The beat runs from 0 to 1 eight times and the sway four times, so each bounce is lowest at
    // the far end of a sway, on alternate sides. The hips go down from -0.012 to -0.04.
    const float beat = 0.5f - 0.5f * Cos(2880 * phase), sway = Sin(1440 * phase);
    return Alive(phase) + Standing()
                              .Hips({0.016f * sway, -0.012f - 0.028f * beat, 0}, {0, 5 * sway, 0})
                              .Torso({2 * beat, -5 * sway, 3 * sway})
                              .Head({0, 0, -6 * sway})
                              .Arms(-8 + 6 * sway, 24, 62 + 14 * beat)
                              .Trailing(8 * beat, 10 * sway);
}

Pose WarmUp(float phase) {
    // The torso leans to the given side while the hips shift the other way for balance, and the
    // opposite arm reaches over the head.
    const auto bend = [](Side side) {
        const Side other = side == Left ? Right : Left;
        return HandsOnHips()
            .Hips({-0.03f * Sign(side), -0.02f, 0})
            .Torso({0, 0, -20 * Sign(side)})
            .Arm(other, 15, 140, 20)
            .EyesShut();
    };
    // Used both before and after the jump, to wind up and to land. With keys 0.06 apart, rise and
    // fall take 0.3 seconds each.
    const Pose crouch = Standing().Hips({0, -0.11f, -0.03f}).Torso({22, 0, 0}).Head({-14, 0, 0}).Arms(-40, 20, 20);
    const Pose cheer = Pose()
                           .Body({0, 0.2f, 0})
                           .Arms(10, 135, 10)
                           .Feet({0.1f, 0.06f, -0.04f}, {35, 0, 0})
                           .Head({-12, 0, 0})
                           .Stretched(0.05f)
                           .Trailing(30);
    return Alive(phase) + Through(phase, {{0.02f, Standing()},
                                          {0.14f, bend(Left)},
                                          {0.2f, bend(Left)},
                                          {0.35f, bend(Right)},
                                          {0.41f, bend(Right)},
                                          {0.52f, Standing()},
                                          {0.6f, crouch},
                                          {0.66f, cheer},
                                          {0.72f, crouch},
                                          {0.8f, Standing()}});
}

Pose Samba(float phase) {
    // The sway is split into its positive and negative halves, so one foot steps while the other
    // stays at 0. It swings twice in the clip, once a second, and the beat twice as fast.
    const float sway = Sin(720 * phase), beat = Cos(1440 * phase), left = std::max(sway, 0.0f),
                right = std::max(-sway, 0.0f);
    return Pose()
        .Body({0, 0, 0}, {0, 28 * Sin(360 * phase), 0})
        .Hips({0.05f * sway, -0.035f - 0.02f * beat, 0}, {0, 16 * sway, 9 * sway})
        .Torso({0, -26 * sway, -16 * sway})
        .Head({5 * beat, 8 * sway, 12 * sway})
        .Arm(Left, 35, 85 + 45 * sway, 55 + 20 * beat)
        .Arm(Right, 35, 85 - 45 * sway, 55 + 20 * beat)
        .Foot(Left, {0.03f, 0.08f * left, 0.1f * left}, {15 * left, 15, 0})
        .Foot(Right, {0.03f, 0.08f * right, 0.1f * right}, {15 * right, 15, 0})
        .Trailing(15, 30 * sway);
}

}  // namespace

// The hips are lowered by 0.008 while the feet stay on the ground, so the knees are not quite
// straight.
Pose Standing() {
    return Pose().Hips({0, -0.008f, 0}).Arms(0, 20, 16).Feet({0.022f, 0, 0}, {0, 12, 0});
}

Moves IdleMoves() {
    return {
        {"Idle_Inter1", IdleSeconds, Wrap::Loop, LookAround},
        {"Idle_Inter2", IdleSeconds, Wrap::Loop, Wave},
        {"Idle_Inter3", IdleSeconds, Wrap::Loop, Ready},
        {"Idle_Inter4", IdleSeconds, Wrap::Loop, WarmUp},
        {"SambaDance", 2, Wrap::Loop, Samba},
    };
}
