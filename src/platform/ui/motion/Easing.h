#pragma once

/// How a movement gathers and loses speed. Back overshoots its end a little.
enum class Easing { Linear, In, Out, InOut, Back, Bounce };

/// The share of the way that is covered at time `t`, which is clamped to 0..1.
float Ease(Easing easing, float t);
