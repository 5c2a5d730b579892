/*
 * Animates one property of an object by a component that the static makers find or add through
 * Start, which also records the present value as the beginning. The chained setters then adjust
 * that run, so they must come after the maker. FrameStep advances the clock, eases between the two
 * ends and hands the result to Apply, which writes it to the object. Values of different widths
 * travel as a Vec4 whose spare channels are ignored. Being enabled is what counts as running.
 */
#include "platform/ui/motion/Tween.h"

#include "platform/core/Time.h"
#include "platform/ui/widgets/Widget.h"

namespace {

Vec4 Channels(Colour colour) {
    return {colour.r, colour.g, colour.b, colour.a};
}

}  // namespace

Tween& Tween::Start(SceneObject& object, Property property, float seconds, Vec4 from, Vec4 to) {
    Tween* tween = nullptr;
    for (const auto& component : object.Components()) {
        if (auto* earlier = dynamic_cast<Tween*>(component.get()); earlier && earlier->m_Property == property)
            tween = earlier;
    }
    if (!tween) tween = &object.Add<Tween>(property);
    // Replacing the whole run also resets easing, delay, clock and ping-pong to their defaults, so
    // nothing of the earlier tween carries over.
    tween->m_Run = {from, to, seconds};
    // Handlers of the replaced tween go without being called.
    tween->onFinished.DisconnectAll();
    tween->SetEnabled(true);
    return *tween;
}

Tween& Tween::Position(SceneObject& object, float seconds, Vec3 to) {
    return Start(object, Property::Position, seconds, Vec4(object.LocalPosition(), 0), Vec4(to, 0));
}

Tween& Tween::AnchoredPosition(SceneObject& object, float seconds, Vec2 to) {
    return Start(object, Property::AnchoredPosition, seconds, Vec4(UiRect::Of(object).AnchoredPosition(), 0, 0),
                 Vec4(to, 0, 0));
}

Tween& Tween::Scale(SceneObject& object, float seconds, Vec3 to) {
    return Start(object, Property::Scale, seconds, Vec4(object.LocalScale(), 0), Vec4(to, 0));
}

Tween& Tween::Rotation(SceneObject& object, float seconds, Vec3 to) {
    // From within half a turn of 0, so that a small negative angle is not taken for a large positive one.
    const Vec3 from = glm::mod(object.LocalEulerAngles() + 180.0f, 360.0f) - 180.0f;
    // `to` is taken as given: an object at 350 degrees starts from -10 and reaches 0 by a turn of
    // 10, while a target of 360 takes it 370 degrees round.
    return Start(object, Property::Rotation, seconds, Vec4(from, 0), Vec4(to, 0));
}

Tween& Tween::Tint(SceneObject& object, float seconds, Colour to) {
    const Graphic* graphic = object.Get<Graphic>();
    // Without a graphic both ends are equal and Apply writes nothing, yet the tween runs its time
    // and still raises onFinished.
    return Start(object, Property::Tint, seconds, Channels(graphic ? graphic->colour : to), Channels(to));
}

Tween& Tween::Alpha(SceneObject& object, float seconds, float to) {
    return Start(object, Property::Alpha, seconds, Vec4(UiRect::Of(object).alpha), Vec4(to));
}

void Tween::StopAll(SceneObject& object) {
    for (const auto& component : object.Components()) {
        // Stopping just disables the component, so onFinished is not raised and Start can use it
        // again.
        if (auto* tween = dynamic_cast<Tween*>(component.get())) tween->Stop();
    }
}

Tween& Tween::Eased(Easing easing) {
    m_Run.easing = easing;
    return *this;
}

Tween& Tween::After(float delaySeconds) {
    // The clock starts below 0 and the movement waits until it gets there. The value to start from
    // was already read by the maker, not at the end of the delay.
    m_Run.elapsed = -delaySeconds;
    return *this;
}

Tween& Tween::InScaledTime() {
    m_Run.scaledTime = true;
    return *this;
}

Tween& Tween::PingPong() {
    m_Run.pingPong = true;
    return *this;
}

void Tween::FrameStep() {
    m_Run.elapsed += m_Run.scaledTime ? Time::Delta() : Time::RealDelta();
    if (m_Run.elapsed < 0) return;
    // A length of 0 counts as complete at the first step and avoids a division by 0.
    float t = m_Run.seconds > 0 ? m_Run.elapsed / m_Run.seconds : 1;
    // Folds time into a triangle: 0.5 stays 0.5, 1 is the far end, 1.5 gives 0.5 again and 2 is
    // back at 0.
    if (m_Run.pingPong) t = 1 - std::abs(Repeat(t, 2) - 1);
    if (m_Run.pingPong || t < 1) return Apply(glm::mix(m_Run.from, m_Run.to, Ease(m_Run.easing, t)));
    Apply(m_Run.to);
    // Must precede the handlers, or a tween that one of them starts again here would be disabled
    // at once.
    Stop();
    // Moved out first, since a handler may start this same tween again.
    std::exchange(onFinished, {}).Raise();
}

void Tween::Apply(Vec4 value) const {
    switch (m_Property) {
        case Property::Position: return Object().SetLocalPosition(value);
        case Property::AnchoredPosition: return UiRect::Of(Object()).SetAnchoredPosition(value);
        case Property::Scale: return Object().SetLocalScale(value);
        case Property::Rotation: return Object().SetLocalEulerAngles(value);
        case Property::Alpha: UiRect::Of(Object()).alpha = value.x; return;
        case Property::Tint:
            if (auto* graphic = Object().Get<Graphic>()) graphic->colour = {value.r, value.g, value.b, value.a};
            return;
    }
}
