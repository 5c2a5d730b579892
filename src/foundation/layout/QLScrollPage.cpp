/*
 * Moves a row along x from the first touch, in one pass a frame: touch, then fling or settling,
 * then the report of a new closest object. A release after scrolling starts a fling, and the fling
 * ends by settling on the closest object; a release without scrolling is a tap, which selects by a
 * ray. autoScrollActive and animateTimePlayed decide which motion runs. StartStep has to place the
 * objects first, because the row's ends and targets are computed from their positions.
 */
#include "foundation/layout/QLScrollPage.h"

#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"

namespace {

constexpr float SecondsDeafAfterEnabling = 0.2f;
constexpr float FastestFling = 0.65f;
/// The share of a drag past an end that the row follows.
constexpr float OverDragShare = 0.5f;
constexpr float RayLength = 100;

std::optional<Collider::Entry> Hit(const Collider* collider, Vec2 screenPoint) {
    if (!collider || !collider->IsLive() || !Camera::Main()) return std::nullopt;
    return collider->Intersect(Camera::Main()->ScreenPointToRay(screenPoint), RayLength);
}

}  // namespace

void QLScrollPage::MoveToIndex(int index, bool animated) {
    // Places the objects if that has not happened yet. Otherwise a later StartStep would settle on
    // object 0 and undo this move.
    StartStep();
    SettleOn(index);
    if (animated) return;
    SetRowX(targetXPosition);
    animateTimePlayed.reset();
}

int QLScrollPage::FindClosestObjectIndex() const {
    int closest = 0;
    for (int i = 1; i < std::ssize(selectableObjects); ++i) {
        // On equal distances the lower index stays.
        if (std::abs(RowX() - CentredX(i)) < std::abs(RowX() - CentredX(closest))) closest = i;
    }
    return closest;
}

bool QLScrollPage::CheckTouchIsWithinBounds(Vec2 screenPoint) const {
    return Hit(draggableRegion, screenPoint).has_value();
}

void QLScrollPage::StartStep() {
    // An empty row does not set hasStarted, so a later call can still start it.
    if (selectableObjects.empty() || std::exchange(hasStarted, true)) return;
    for (size_t i = 0; i < selectableObjects.size(); ++i)
        selectableObjects[i]->SetLocalPosition({objSpacing * i, 0, 0});
    // The row moves left to show later objects, so the "min" end is the larger x: four objects 2.8
    // apart give 0 and -8.4.
    minManualScrollPoint = CentredX(0);
    maxManualScrollPoint = CentredX(selectableObjects.size() - 1);
    SettleOn(0);
}

void QLScrollPage::OnEnabled() {
    onEnableTime = Time::Now();
}

void QLScrollPage::FrameStep() {
    if (!hasStarted || !EnableScroll || Time::Now() - onEnableTime < SecondsDeafAfterEnabling) return;

    if (!Input::Touches().empty()) {
        const Vec2 point = Input::Touches().front().position;
        if (!touchActive) BeginTouch(point);
        if (touchAccepted) Drag(point);
    } else if (touchActive) {
        Release();
    }

    // Settling waits while a touch is down, even one outside the region. A fling carries on under
    // such an outside touch.
    if (autoScrollActive) {
        Fling();
    } else if (!touchActive && animateTimePlayed) {
        Settle();
    }

    const int closest = FindClosestObjectIndex();
    // The stored index begins at 0, so object 0 is reported only after another one has been
    // closest.
    if (std::exchange(previousClosestObj, closest) != closest)
        NearestObjectChanged(selectableObjects[closest], closest);
}

void QLScrollPage::BeginTouch(Vec2 screenPoint) {
    const bool isInside = CheckTouchIsWithinBounds(screenPoint);
    // Has to come before touchAccepted is set, since SettleOn clears that flag.
    if (isInside && autoScrollActive) EndAutoScroll();  // The finger catches the row.
    touchActive = true;
    touchAccepted = isInside;
    touchHasScrolled = false;
    if (!touchAccepted) return;
    previousLayerXPos = RowX();
    previousTouchPosition = touchOrigin = ToWorld(screenPoint);
    touchTimeBegun = Time::Now();
}

void QLScrollPage::Drag(Vec2 screenPoint) {
    const Vec3 finger = ToWorld(screenPoint);
    // The finger's movement since the last frame, not divided by time, so the fling speed is in
    // units a frame.
    lastSwipeSpeed = std::clamp(finger.x - previousTouchPosition.x, -FastestFling, FastestFling);
    previousTouchPosition = finger;

    const float travelled = finger.x - touchOrigin.x;
    // Once set, this stays for the whole touch: a finger that returns to its origin does not
    // become a tap again.
    touchHasScrolled |= std::abs(travelled) >= distanceToScroll || Time::Now() - touchTimeBegun >= timeToScroll;
    if (!touchHasScrolled) return;
    const float x = previousLayerXPos + travelled;
    // The inner clamp uses the "max" end as its lower bound. With the "min" end at 0, a drag to x
    // = 1 clamps to 0 and the row goes halfway, to 0.5.
    SetRowX(Lerp(std::min(std::max(x, maxManualScrollPoint), minManualScrollPoint), x, OverDragShare));
}

void QLScrollPage::Release() {
    touchActive = false;
    if (!touchAccepted) return;
    if (touchHasScrolled) {
        autoScrollActive = true;
    } else if (const Camera* camera = Camera::Main()) {
        // No touch is left to read in this frame, so the finger's last world position is projected
        // back to the screen.
        SelectAt(camera->WorldToScreen(previousTouchPosition));
    }
}

void QLScrollPage::SelectAt(Vec2 screenPoint) {
    std::optional<int> nearest;
    float nearestDistance = RayLength;
    for (int i = 0; i < std::ssize(selectableObjects); ++i) {
        const auto hit = Hit(selectableObjects[i]->Get<Collider>(), screenPoint);
        // Where colliders overlap, the one that the ray meets first wins.
        if (!hit || hit->distance >= nearestDistance) continue;
        nearest = i;
        nearestDistance = hit->distance;
    }
    if (nearest) ObjectSelected(selectableObjects[*nearest], *nearest);
}

void QLScrollPage::Fling() {
    SetRowX(RowX() + lastSwipeSpeed);
    lastSwipeSpeed = MoveTowards(lastSwipeSpeed, 0, swipeResistance * Time::Delta());
    // Tests only the end that the row is moving towards, so a row flung back from beyond an end is
    // not stopped there.
    const bool isPastEnd = lastSwipeSpeed >= 0 ? RowX() > minManualScrollPoint + maxOverScroll
                                               : RowX() < maxManualScrollPoint - maxOverScroll;
    if (isPastEnd || std::abs(lastSwipeSpeed) <= speedBeforeSnap) EndAutoScroll();
}

void QLScrollPage::SettleOn(int index) {
    targetXPosition = CentredX(index);
    animationOriginXPosition = RowX();
    animateTimePlayed = 0;
    // Clearing touchAccepted makes a finger that is still down let go of the row.
    autoScrollActive = touchAccepted = false;
}

void QLScrollPage::Settle() {
    *animateTimePlayed += Time::Delta();
    // The sine starts fast and slows: at half the time the row has covered about 0.71 of the way.
    // An animationTime of 0 goes straight to the target, without the division.
    if (*animateTimePlayed < animationTime) {
        SetRowX(Lerp(animationOriginXPosition, targetXPosition, std::sin(*animateTimePlayed / animationTime * Pi / 2)));
    } else {
        SetRowX(targetXPosition);
        animateTimePlayed.reset();
    }
}

float QLScrollPage::RowX() const {
    return Object().LocalPosition().x;
}

void QLScrollPage::SetRowX(float x) {
    Object().SetLocalPosition({x, Object().LocalPosition().y, Object().LocalPosition().z});
}

float QLScrollPage::CentredX(size_t index) const {
    // An object at 5.6 in the row is in the middle when the row is at -5.6. The at() throws for a
    // bad index; a negative one has become a huge size_t by then.
    return -selectableObjects.at(index)->LocalPosition().x;
}

Vec3 QLScrollPage::ToWorld(Vec2 screenPoint) const {
    // At the row's own depth, so that it stays under the finger.
    const Handle<Camera> camera = Camera::Main();
    return camera->ScreenToWorld({screenPoint, camera->WorldToScreen(Object().Position()).z});
}
