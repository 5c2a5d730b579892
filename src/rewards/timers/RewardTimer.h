#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

class Image;
class Text;

/// The countdown on the HUD that pays a chest for every so many seconds of play. The time left carries over from run
/// to run.
class RewardTimer : public Component {
public:
    /// Needs the HUD.
    static void Assemble();

    /// At the start of a run.
    void StartTimer();
    /// At its end: stops the countdown and stores the time left.
    void LogTimer();

private:
    void StartStep() override;
    void OnQuit() override { StoreTimeLeft(); }

    Routine StartRewardTimer();
    void Tick();
    /// Swells the panel ahead of the chest, or shrinks it back afterwards.
    Routine CountdownComplete(bool _shrink);
    void AnimatePanel(bool shrink);
    void ShowTimeLeft() const;
    void LoadTimeLeft();
    void StoreTimeLeft() const;

    Handle<SceneObject> panel;
    Handle<Text> timeRemaining;
    Handle<Image> fillImage;
    /// Seconds left, and the full length.
    int totalSeconds = 0, fillImageMax = 1;
    Vec3 startScale{1}, endScale{1};
    bool endAnimationStarted = false;
    RoutineHandle m_Animation;
};
