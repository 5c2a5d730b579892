#pragma once

#include "foundation/layout/UIRectExtensions.h"
#include "platform/core/Signal.h"
#include "platform/scene/Component.h"
#include "platform/ui/widgets/Sprite.h"

class UiParticles;
class UiRect;

/// Flies the image on its object along a curve, from where a reward was won to the counter that receives it. Positions
/// are places on the canvas and sizes are scales. The image stays where it lands.
class RewardCollection : public Component {
public:
    /// The size of a particle system at which it plays as its style describes it.
    static constexpr float NaturalParticleSize = 300;

    /// One kind of flight, kept by the screen that pays.
    struct AnimationStyle {
        Handle<RewardCollection> rewardAnimationObject;
        Vec2 startSize{1}, endSize{0.1f};
        Handle<SceneObject> startTarget, endTarget;
        /// The flight's length in seconds.
        float speed = 0.75f;
        float curveStrength = -500;
        Sprite sprite;
        Handle<UiParticles> startParticleSystem, endParticleSystem;
        Vec2 particleSystemStartSize{300}, particleSystemEndSize{150};

        void PerformAnimation() const;
        void DisableParticles() const { rewardAnimationObject->DisableParticles(); }
    };

    Vec2 startSize{0}, endSize{0};
    Vec2 startPosition{0}, endPosition{-640, 1255};
    /// The flight's length in seconds.
    float speed = 1;
    /// How far the middle of the curve is pushed sideways.
    float curveStrength = 0.5f;
    /// Either may be none.
    Handle<UiParticles> startParticleSystem, endParticleSystem;
    Vec2 particleSystemStartSize{300}, particleSystemEndSize{150};
    /// Raised when a flight starts and when it has landed.
    Signal<> onEnter, onExit;

    /// Adds a hidden image that can fly, with a burst for each end, on a layer above the top bar. The style that comes
    /// back lacks only its sprite and its two targets; copies of it share the image.
    static AnimationStyle Assemble(SceneObject& parent);

    static Vec2 QuadraticLinearInterpolation(Vec2 a, Vec2 b, Vec2 c, float t);

    void PerformAnimation();
    void SetSprite(Sprite sprite) const;
    void PlayParticleSystem(bool start) const;
    void DisableParticles() const;

    void ResetToStart() const { Place(startPosition, startSize); }
    void ResetToEnd() const { Place(endPosition, endSize); }
    void DisplayStartPosition() const { Place(startPosition, Size()); }
    void DisplayEndPosition() const { Place(endPosition, Size()); }
    void DisplayStartSize() const { Place(Position(), startSize); }
    void DisplayEndSize() const { Place(Position(), endSize); }
    void SetStartPosition() { startPosition = Position(); }
    void SetEndPosition() { endPosition = Position(); }
    void SetStartSize() { startSize = Size(); }
    void SetEndSize() { endSize = Size(); }
    void SetAnchorPoint(AnchorPresets anchor) const;
    void SetPivotPoint(PivotPresets pivot) const;

private:
    Vec2 Position() const;
    Vec2 Size() const;
    void Place(Vec2 position, Vec2 size) const;
    Routine PerformPopup(float duration, Vec2 targetPosition, Vec2 targetSize);
};
