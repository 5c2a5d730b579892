#pragma once

#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Signal.h"
#include "platform/scene/Component.h"

class Collider;

/// A row of objects in the world that a finger drags sideways. It flings, slows down and settles with the nearest
/// object in the middle. The row is the component's own object; distances are world units.
class QLScrollPage : public Component {
public:
    /// Children of the row, in order. One that can be tapped has a collider.
    std::vector<Handle<SceneObject>> selectableObjects;
    /// A touch counts only when it begins on this.
    Handle<Collider> draggableRegion;

    bool EnableScroll = true;
    /// What a fling loses in a second of its speed, which is in units a frame.
    float swipeResistance = 50;
    float objSpacing = 2.8f;
    /// A touch stops being a tap once it has moved this far or lasted this long.
    float distanceToScroll = 0.1f;
    float timeToScroll = 1;
    float animationTime = 0.5f;
    float speedBeforeSnap = 0.02f;
    float maxOverScroll = 2;

    /// Each carries the object and its index.
    Signal<SceneObject*, int> nearestObjectChanged, objectSelected;

    /// Throws when there is no such object.
    void MoveToIndex(int index, bool animated);
    void EndAutoScroll() { SettleOn(FindClosestObjectIndex()); }
    int FindClosestObjectIndex() const;
    bool CheckTouchIsWithinBounds(Vec2 screenPoint) const;

protected:
    virtual void NearestObjectChanged(SceneObject* object, int index) { nearestObjectChanged.Raise(object, index); }
    virtual void ObjectSelected(SceneObject* object, int index) { objectSelected.Raise(object, index); }

private:
    void StartStep() override;
    void OnEnabled() override;
    void FrameStep() override;

    void BeginTouch(Vec2 screenPoint);
    void Drag(Vec2 screenPoint);
    void Release();
    void SelectAt(Vec2 screenPoint);
    void Fling();
    void SettleOn(int index);
    void Settle();

    float RowX() const;
    void SetRowX(float x);
    /// The row's x that has this object in the middle.
    float CentredX(size_t index) const;
    Vec3 ToWorld(Vec2 screenPoint) const;

    bool hasStarted = false;
    float onEnableTime = 0;
    /// The row's x at its right-hand and its left-hand end.
    float minManualScrollPoint = 0, maxManualScrollPoint = 0;
    int previousClosestObj = 0;

    bool touchActive = false, touchAccepted = false, touchHasScrolled = false;
    float previousLayerXPos = 0, touchTimeBegun = 0;
    Vec3 touchOrigin, previousTouchPosition;

    bool autoScrollActive = false;
    float lastSwipeSpeed = 0;
    float animationOriginXPosition = 0, targetXPosition = 0;
    /// None while the row is not settling.
    std::optional<float> animateTimePlayed;
};
