/*
 * Moves a content rectangle behind a view by drag, wheel, fling or code. Dragged places the
 * content under the finger, while LateStep measures its speed; after the release, LateStep uses
 * that speed to glide and pulls the content back from past an end. Travel gives the range of
 * resting positions that the other methods clamp to. Positions are the content's local ones, so a
 * larger y shows what is further down.
 */
#include "platform/ui/controls/ScrollView.h"

#include "platform/core/Time.h"
#include "platform/ui/layout/LayoutGroup.h"

namespace {

/// Each is the rate of an exponential, per second.
constexpr float Friction = 2.5f, FrictionPastEnd = 30, SpringBack = 14, VelocitySmoothing = 25;
/// How much of a drag past an end the content follows.
constexpr float Stretch = 0.35f;
constexpr float SlowestGlide = 10;
constexpr float SmallestGap = 0.5f;
constexpr float WheelStep = 90;

float Kept(float rate) {
    // An exponential makes the result independent of the frame rate: two steps of 0.05 s keep as
    // much as one of 0.1 s.
    return std::exp(-rate * Time::RealDelta());
}

}  // namespace

Vec2 ScrollView::Position() const {
    return content->Object().LocalPosition();
}

void ScrollView::MoveTo(Vec2 position) {
    // Axes holds 1 or 0, so a direction that does not scroll keeps its coordinate.
    const Vec2 moved = Position() + (position - Position()) * Axes();
    content->Object().SetLocalPosition(Vec3(moved, content->Object().LocalPosition().z));
}

Rect ScrollView::Travel() const {
    // The content's size must be current before it is measured.
    if (auto* group = content->Object().Get<LayoutGroup>()) group->Arrange();
    // For example, a view from y -50 to 50 and content from -300 to 0 leave 200 spare, so y runs
    // from 50 (top shown) to 250 (bottom shown).
    const Rect view = GetRect().LocalRect(), inner = content->LocalRect();
    const Vec2 spare = glm::max(inner.Size() - view.Size(), Vec2(0));
    // Content that is smaller than the view rests at its top left.
    return {view.x - inner.x - spare.x, view.Max().y - inner.Max().y, spare.x, spare.y};
}

Vec2 ScrollView::Clamped(Vec2 position) const {
    const Rect travel = Travel();
    return glm::mix(position, glm::clamp(position, travel.Min(), travel.Max()), glm::bvec2(horizontal, vertical));
}

Vec2 ScrollView::NormalisedPosition() const {
    const Rect travel = Travel();
    // Both axes run backwards, as content moved to its largest x and y shows its left and bottom.
    return {InverseLerp(travel.Max().x, travel.x, Position().x),
            1 - InverseLerp(travel.y, travel.Max().y, Position().y)};
}

void ScrollView::SetNormalisedPosition(Vec2 position) {
    const Rect travel = Travel();
    StopMovement();
    MoveTo(travel.Max() - travel.Size() * glm::clamp(position, 0.0f, 1.0f));
}

void ScrollView::CentreOn(const SceneObject& item) {
    const Rect travel = Travel();
    const UiRect* rect = item.Get<UiRect>();
    const Vec2 middle =
        Object().InverseTransformPoint(item.TransformPoint(Vec3(rect ? rect->LocalRect().Centre() : Vec2(0), 0)));
    StopMovement();
    MoveTo(glm::clamp(Position() + GetRect().LocalRect().Centre() - middle, travel.Min(), travel.Max()));
}

void ScrollView::TurnWheel(float notches) {
    if (!content || !interactable || m_Dragging) return;
    StopMovement();
    onBeginDrag.Raise();
    // One positive notch moves vertical content down by 90 units, towards its start.
    MoveTo(Clamped(Position() + (vertical ? Vec2(0, -notches) : Vec2(notches, 0)) * WheelStep));
    onScrolled.Raise();
    onEndDrag.Raise();
}

void ScrollView::Pressed(const PointerEvent& /*event*/) {
    StopMovement();
}

void ScrollView::Dragged(const PointerEvent& event) {
    if (!content) return;
    if (!m_Dragging) {
        if (!event.IsDrag()) return;
        m_Dragging = true;
        m_LastPosition = Position();
        // Taken from where the finger went down, so the content catches up with the distance that
        // passed before this counted as a drag.
        m_Grip = Position() - GetRect().ScreenToLocal(event.pressPosition);
        onBeginDrag.Raise();
    }
    const Vec2 wanted = m_Grip + GetRect().ScreenToLocal(event.position);
    // Inside the range both ends of the Lerp are equal; 100 units past an end, the content follows
    // for only 35.
    MoveTo(Lerp(Clamped(wanted), wanted, Stretch));
    onScrolled.Raise();
}

void ScrollView::Released(bool /*inside*/) {
    // A press that never became a drag raises no end.
    if (!std::exchange(m_Dragging, false)) return;
    if (!hasInertia) StopMovement();
    onEndDrag.Raise();
}

void ScrollView::LateStep() {
    if (!content || Time::RealDelta() <= 0) return;
    if (m_Dragging) {
        // Weighs this frame's speed against the earlier ones, so a finger that rests before
        // lifting lets the fling die away.
        m_Velocity = Lerp((Position() - m_LastPosition) / Time::RealDelta(), m_Velocity, Kept(VelocitySmoothing));
        m_LastPosition = Position();
        return;
    }
    const bool glides = glm::length(m_Velocity) > SlowestGlide;
    const Vec2 position = glides ? Position() + m_Velocity * Time::RealDelta() : Position();
    const Vec2 resting = Clamped(position);
    const float gap = glm::distance(position, resting);
    m_Velocity *= glides ? Kept(gap > 0 ? FrictionPastEnd : Friction) : 0;
    // A gap of up to half a unit closes at once. A larger one shrinks by a share per step: over
    // 0.05 s, exp(-0.7) leaves about half.
    MoveTo(staysInBounds ? Lerp(resting, position, gap > SmallestGap ? Kept(SpringBack) : 0) : position);
    if (glides) onScrolled.Raise();
}
