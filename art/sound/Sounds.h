#pragma once

#include "sound/kit/SoundFolder.h"

// Each of these bakes one family of the game's sounds.

/// Buttons, counters, rewards and fanfares.
void BakeMenuSounds(const SoundFolder& folder, Band& band);
/// Moving, collecting, crashing and the machines along the track.
void BakeRunSounds(const SoundFolder& folder, Band& band);
void BakeMusic(const SoundFolder& folder, Band& band);
