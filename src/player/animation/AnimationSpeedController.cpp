/*
 * Compares the game state and speeds with those it last passed on, and sends at most one kind of
 * change to the listed objects per frame. A pause goes first: a multiplier that changes meanwhile
 * still differs from currentSpeed, so it is passed on after the resume.
 */
#include "player/animation/AnimationSpeedController.h"

#include "player/animation/AnimationSpeed.h"
#include "player/state/GameData.h"
#include "profile/PlayerData.h"

void AnimationSpeedController::FrameStep() {
    const auto tellAll = [](void (AnimationSpeed::*change)()) { std::ranges::for_each(AnimationPauseList, change); };
    if (GameData::GameState == GameState::Pause) {
        if (!std::exchange(paused, true)) tellAll(&AnimationSpeed::PauseAnimations);
    } else if (std::exchange(paused, false)) {
        tellAll(&AnimationSpeed::ResumeAnimations);
    } else if (currentSpeed != GameData::UpdateTimeMultiplier) {
        currentSpeed = GameData::UpdateTimeMultiplier;
        tellAll(&AnimationSpeed::SlowMoAnimations);
    } else if (!PlayerData::CompletedFirstTutorial) {
        tellAll(GameData::TutorialSpeed == 1 ? &AnimationSpeed::UpdateNormalSpeed
                                             : &AnimationSpeed::UpdateTutorialSpeed);
    }
}
