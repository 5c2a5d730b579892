#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

/// A shape that rays hit while it is live. Its tag and layer are those of its object.
class Collider : public Component {
public:
    virtual Bounds WorldBounds() const = 0;
};

/// A box in its object's space.
class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 centre = Vec3(0), Vec3 size = Vec3(1));

    Vec3 Centre() const;
    Vec3 Size() const;
    void SetBox(Vec3 centre, Vec3 size);
    Bounds WorldBounds() const override;
};
