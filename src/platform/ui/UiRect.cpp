/*
 * Keeps a rectangle attached to its parent's by turning anchors, pivot and size delta into a local
 * position and a size. The position lives in the object itself; this class only remembers where
 * the anchor point was when it last placed the object. FollowAnchors compares that with the
 * present anchor point, moves the object by the difference and goes on to the rectangles below.
 * The setters rely on that memory being up to date before they change a value.
 */
#include "platform/ui/UiRect.h"

#include "platform/ui/Canvas.h"

namespace {

// Stops at the nearest rectangles on each branch, as their FollowAnchors carries on from there.
void FollowAnchorsBelow(const SceneObject& object) {
    for (SceneObject* child : object.Children()) {
        UiRect* rect = child->Get<UiRect>();
        rect ? rect->FollowAnchors() : FollowAnchorsBelow(*child);
    }
}

}  // namespace

UiRect& UiRect::Of(SceneObject& object) {
    return object.GetOrAdd<UiRect>();
}

Rect UiRect::ParentRect() const {
    if (const UiRect* parent = Object().Parent() ? Object().Parent()->Get<UiRect>() : nullptr)
        return parent->LocalRect();
    const Vec2 size = Canvas::Size();
    return {-size.x / 2, -size.y / 2, size.x, size.y};
}

Vec2 UiRect::AnchorPoint() const {
    const Rect parent = ParentRect();
    // The pivot picks the point between the anchors: in a parent from -100 to 100, anchors 0 and 1
    // with a pivot of 0.5 give -100 + 200 * 0.5 = 0.
    return parent.Min() + parent.Size() * glm::mix(m_AnchorMin, m_AnchorMax, m_Pivot);
}

void UiRect::FollowAnchors() {
    const Vec2 anchor = AnchorPoint();
    // An object that has changed parents stays where that put it.
    if (Object().Parent() == m_PlacedParent && anchor != m_PlacedAnchor) {
        Object().SetLocalPosition(Object().LocalPosition() + Vec3(anchor - m_PlacedAnchor, 0));
    }
    m_PlacedParent = Object().Parent();
    m_PlacedAnchor = anchor;
    // Needed even if this object has not moved, since its size may have changed.
    FollowAnchorsBelow(Object());
}

void UiRect::Change(Vec2& value, Vec2 to) {
    if (value == to) return;
    // Settles earlier changes of the parent under the old value, so that the second call moves the
    // object only by what the new value adds.
    FollowAnchors();
    value = to;
    FollowAnchors();
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    Change(m_AnchorMin, min);
    Change(m_AnchorMax, max);
}

void UiRect::SetPivot(Vec2 pivot) {
    Change(m_Pivot, pivot);
}

void UiRect::SetSizeDelta(Vec2 sizeDelta) {
    Change(m_SizeDelta, sizeDelta);
}

Vec2 UiRect::AnchoredPosition() const {
    return Vec2(Object().LocalPosition()) - AnchorPoint();
}

void UiRect::SetAnchoredPosition(Vec2 position) {
    m_PlacedParent = Object().Parent();
    // Recorded along with the move, or the next FollowAnchors would add the anchor's shift a
    // second time.
    m_PlacedAnchor = AnchorPoint();
    Object().SetLocalPosition(Vec3(m_PlacedAnchor + position, Object().LocalPosition().z));
}

Vec2 UiRect::AnchorSpan() const {
    return m_AnchorMin == m_AnchorMax ? Vec2(0) : ParentRect().Size() * (m_AnchorMax - m_AnchorMin);
}

Vec2 UiRect::Size() const {
    return AnchorSpan() + m_SizeDelta;
}

void UiRect::SetSize(Vec2 size) {
    // With anchors 0 and 1 in a parent 400 wide, a width of 300 becomes a delta of -100.
    if (size != Size()) SetSizeDelta(size - AnchorSpan());
}

Rect UiRect::LocalRect() const {
    const Vec2 size = Size();
    return {-size.x * m_Pivot.x, -size.y * m_Pivot.y, size.x, size.y};
}

std::array<Vec3, 4> UiRect::WorldCorners() const {
    const Rect rect = LocalRect();
    const Vec2 min = rect.Min(), max = rect.Max();
    const auto corner = [this](float x, float y) { return Object().TransformPoint({x, y, 0}); };
    return {corner(min.x, min.y), corner(min.x, max.y), corner(max.x, max.y), corner(max.x, min.y)};
}

Rect UiRect::ScreenRect() const {
    const auto corners = WorldCorners();
    // Including all four corners gives a turned rectangle its surrounding box.
    Bounds bounds{corners[0], corners[0]};
    for (const Vec3& corner : corners) bounds.Include(corner);
    const Vec2 min = Canvas::ToScreen(bounds.min), size = bounds.Size() * Canvas::Scale();
    return {min.x, min.y, size.x, size.y};
}

Vec2 UiRect::ScreenToLocal(Vec2 screenPoint) const {
    return Object().InverseTransformPoint(Vec3(Canvas::FromScreen(screenPoint), 0));
}
