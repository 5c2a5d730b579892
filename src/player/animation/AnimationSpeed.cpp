/*
 * Remembers a speed for each clip of one object, so that a pause, slow motion or the tutorial can
 * change the running speed and go back. The object enters the controller's list when it starts and
 * leaves it when destroyed, as the list holds bare pointers.
 */
#include "player/animation/AnimationSpeed.h"

#include "platform/scene/SceneObject.h"
#include "player/animation/AnimationSpeedController.h"
#include "player/state/GameData.h"

void AnimationSpeed::StartStep() {
    if (auto* clips = Object().Get<ClipPlayer>()) {
        for (ClipState& state : clips->States()) animationStates.push_back({&state, state.speed});
    }
    AnimationSpeedController::AnimationPauseList.push_back(this);
}

void AnimationSpeed::OnDestroyed() {
    std::erase(AnimationSpeedController::AnimationPauseList, this);
}

void AnimationSpeed::PauseAnimations() {
    for (auto& clip : animationStates) {
        if (std::exchange(clip.animationPaused, true)) continue;
        // During the tutorial the running speed is already scaled. With prevSpeed 1 and
        // TutorialSpeed 0.5, saving the running 0.5 would make UpdateTutorialSpeed give 0.25 after
        // the pause.
        if (GameData::TutorialSpeed == 1) clip.prevSpeed = clip.state->speed;
        clip.state->speed = 0;
    }
}

void AnimationSpeed::ResumeAnimations() {
    for (auto& clip : animationStates) {
        if (std::exchange(clip.animationPaused, false)) clip.state->speed = clip.prevSpeed;
    }
}

void AnimationSpeed::SlowMoAnimations() {
    for (auto& clip : animationStates) {
        clip.prevSpeed = GameData::UpdateTimeMultiplier;
        if (!clip.animationPaused && clip.state->speed != 0) clip.state->speed = clip.prevSpeed;
    }
}

void AnimationSpeed::UpdateTutorialSpeed() {
    for (auto& clip : animationStates) clip.state->speed = clip.prevSpeed * GameData::TutorialSpeed;
}

void AnimationSpeed::UpdateNormalSpeed() {
    for (auto& clip : animationStates) {
        if (clip.prevSpeed == 0) clip.prevSpeed = clip.state->speed;
        clip.state->speed = clip.prevSpeed;
    }
}
