/*
 * Moves one image along a quadratic curve while its scale changes, with an optional particle burst
 * at each end. A style copies its settings onto the flight it points to and starts it; the flight
 * goes to its start, raises onEnter and runs a routine that places it anew each frame. When the
 * time is up, the routine plays the end burst and raises onExit, so stopping it early skips both.
 */
#include "rewards/flight/RewardCollection.h"

#include "platform/core/Time.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Ui.h"

namespace {

constexpr float ParticleSeconds = 2;

}  // namespace

void RewardCollection::AnimationStyle::PerformAnimation() const {
    RewardCollection& flight = *rewardAnimationObject;
    // Both targets must be set by now. Their positions are read once, so a target that moves later
    // is not followed.
    flight.startPosition = startTarget->Position();
    flight.endPosition = endTarget->Position();
    flight.startSize = startSize;
    flight.endSize = endSize;
    flight.speed = speed;
    flight.curveStrength = curveStrength;
    flight.SetSprite(sprite);
    flight.startParticleSystem = startParticleSystem;
    flight.particleSystemStartSize = particleSystemStartSize;
    flight.endParticleSystem = endParticleSystem;
    flight.particleSystemEndSize = particleSystemEndSize;
    flight.PerformAnimation();
}

RewardCollection::AnimationStyle RewardCollection::Assemble(SceneObject& parent) {
    const Scenes::Assembly assembly;
    const Layout layout = Layout::Piece("RewardFlight", parent);
    AnimationStyle style;
    style.rewardAnimationObject = &layout.Object("rewardAnimationObject").Add<RewardCollection>();
    layout.Bind(style.startParticleSystem, "startParticleSystem");
    layout.Bind(style.endParticleSystem, "endParticleSystem");
    return style;
}

Vec2 RewardCollection::QuadraticLinearInterpolation(Vec2 a, Vec2 b, Vec2 c, float t) {
    // Halfway along, this gives a quarter of a, half of b and a quarter of c, so the curve bends
    // towards b without reaching it.
    return Lerp(Lerp(a, b, t), Lerp(b, c, t), t);
}

void RewardCollection::PerformAnimation() {
    Object().SetActive(true);
    // Must come before the routine, which takes the object's current position and scale as the
    // start of the curve.
    ResetToStart();
    onEnter.Raise();
    PlayParticleSystem(true);
    StartRoutine(PerformPopup(speed, endPosition, endSize));
}

Routine RewardCollection::PerformPopup(float duration, Vec2 targetPosition, Vec2 targetSize) {
    const Vec2 from = Position(), fromSize = Size();
    const Vec2 outwards = Normalised(targetPosition);
    // The push is at right angles to the line from the canvas origin to the target. For a target
    // straight up, a strength of 140 moves the middle point 140 to the right and -60 moves it 60
    // to the left; the image itself strays half as far.
    const Vec2 middle = Lerp(from, targetPosition, 0.5f) + Vec2(outwards.y, -outwards.x) * curveStrength;
    // A duration of zero skips the loop, so the end burst and onExit follow at once.
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::Delta();
        const float t = elapsed / duration;
        Place(QuadraticLinearInterpolation(from, middle, targetPosition, t), Lerp(fromSize, targetSize, t));
        co_await NextFrame();
    }
    PlayParticleSystem(false);
    onExit.Raise();
}

void RewardCollection::SetSprite(Sprite sprite) const {
    Object().GetOrAdd<Image>().sprite = std::move(sprite);
}

void RewardCollection::PlayParticleSystem(bool start) const {
    UiParticles* particles = start ? startParticleSystem : endParticleSystem;
    if (!particles) return;
    const Vec2 size = start ? particleSystemStartSize : particleSystemEndSize;
    particles->Object().SetPosition({start ? startPosition : endPosition, 0});
    // A size of 90 gives a scale of 0.3, and 300 gives 1.
    particles->Object().SetLocalScale({size / NaturalParticleSize, 1});
    particles->PlayFor(ParticleSeconds);
}

void RewardCollection::DisableParticles() const {
    for (const UiParticles* particles : {startParticleSystem, endParticleSystem}) {
        if (particles) particles->SetActive(false);
    }
}

void RewardCollection::SetAnchorPoint(AnchorPresets anchor) const {
    UIRectExtensions::SetAnchor(UiRect::Of(Object()), anchor, 0, 0);
}

void RewardCollection::SetPivotPoint(PivotPresets pivot) const {
    UIRectExtensions::SetPivot(UiRect::Of(Object()), pivot);
}

Vec2 RewardCollection::Position() const {
    return Object().Position();
}

Vec2 RewardCollection::Size() const {
    return Object().LocalScale();
}

void RewardCollection::Place(Vec2 position, Vec2 size) const {
    Object().SetPosition({position, 0});
    Object().SetLocalScale({size, 1});
}
