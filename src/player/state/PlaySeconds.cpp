/*
 * Counts time in frames of play, so a pause holds a wait still and the end of a run breaks it off.
 */
#include "player/state/PlaySeconds.h"

#include "platform/core/Time.h"
#include "player/state/GameData.h"

bool IsRunOn() {
    return GameData::GameState == GameState::Playing || GameData::GameState == GameState::Pause;
}

float PlayDelta() {
    return GameData::GameState == GameState::Pause ? 0 : Time::Delta();
}

Routine PlaySeconds(float seconds) {
    // The new frame's share is added after the run check. During a pause it adds 0, so the loop
    // goes on waiting.
    for (float elapsed = 0; elapsed < seconds; elapsed += PlayDelta()) {
        co_await NextFrame();
        if (!IsRunOn()) break;
    }
}
