#pragma once

#include "platform/scene/Routine.h"

/// Whether a run is being played or is paused.
bool IsRunOn();
/// How much play this frame holds: none during a pause.
float PlayDelta();
/// Waits for this much play. It returns early when the run ends, so test IsRunOn after it.
Routine PlaySeconds(float seconds);
