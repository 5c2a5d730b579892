/*
 * Writes the time scale anew after each change of the pause count or the speed.
 */
#include "player/input/PauseController.h"

#include <algorithm>

#include "platform/core/Time.h"

void PauseController::SetTimeScale(float scale) {
    unpausedTime = scale;
    SetTime();
}

void PauseController::SetTime() {
    Time::Scale = paused() ? 0 : unpausedTime;
}

void PauseController::Pause(bool p) {
    // A surplus withdrawal stops at zero, so it cannot swallow a later pause.
    pauses = std::max(pauses + (p ? 1 : -1), 0);
    SetTime();
}

void PauseController::Unpause(bool force) {
    if (force) pauses = 0;
    Pause(false);
}
