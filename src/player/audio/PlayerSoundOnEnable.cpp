/*
 * Plays the menu sounds as a panel shows and hides, each behind its own switch.
 */
#include "player/audio/PlayerSoundOnEnable.h"

#include "player/audio/GameAudioController.h"

void PlayerSoundOnEnable::OnEnabled() {
    if (EnableSound) GameAudioController::PlayMenuForward();
}

void PlayerSoundOnEnable::OnDisabled() {
    if (DisableSound) GameAudioController::PlayMenuBack();
}
