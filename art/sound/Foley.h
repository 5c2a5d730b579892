#pragma once

#include "sound/kit/Sound.h"

// The ingredients that many sounds share.

/// Air rushing past, loudest at the fraction `peak` of its length.
Sound Swish(float seconds, const Sweep& pitch, float peak = 0.35f, unsigned seed = 1);
/// A soft, heavy blow.
Sound Thump(float seconds, float hertz);
/// A short burst of grit around a pitch.
Sound Crunch(float seconds, float hertz, unsigned seed = 1);
/// A bubble that bursts, gliding between two pitches.
Sound Pop(float from, float to);
Sound Chime(float seconds, float hertz);
Sound Knock(float hertz);
Sound Clang(float seconds, float hertz);
/// Chimes one after another.
Sound Twinkle(float interval, std::initializer_list<float> hertz);
/// A steady flame or jet.
Sound Roar(float seconds, const Sweep& brightness, unsigned seed = 1);
