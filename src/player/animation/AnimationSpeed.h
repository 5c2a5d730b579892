#pragma once

#include <vector>

#include "platform/animation/ClipPlayer.h"

/// Lets AnimationSpeedController freeze and slow the clips of this object.
class AnimationSpeed : public Component {
public:
    /// A toy that some characters play with while idle; it is hidden during a run.
    Handle<SceneObject> Ball;

    void PauseAnimations();
    void ResumeAnimations();
    void SlowMoAnimations();
    void UpdateTutorialSpeed();
    void UpdateNormalSpeed();

private:
    struct InternalAnimationStates {
        /// Belongs to the clip player of this same object.
        ClipState* state;
        /// The speed to go back to.
        float prevSpeed;
        bool animationPaused = false;
    };

    void StartStep() override;
    void OnDestroyed() override;

    std::vector<InternalAnimationStates> animationStates;
};
