#pragma once

#include <memory>
#include <optional>

#include "platform/core/Math.h"
#include "platform/scene/LiveComponent.h"

class Mesh;

/// A shape that rays hit while it is live. Its tag and layer are those of its object.
class Collider : public LiveComponent<Collider> {
public:
    /// Where a ray enters a shape.
    struct Entry {
        float distance;
        Vec3 normal;
    };

    Bounds WorldBounds() const { return Placed().bounds; }
    /// For a ray in world space with a unit direction, whether or not the collider is live.
    std::optional<Entry> Intersect(const Ray& ray, float length) const;

protected:
    virtual Bounds LocalBounds() const = 0;
    /// The ray is in the object's space, and distances count in lengths of its direction.
    virtual std::optional<Entry> IntersectLocal(const Ray& ray, float length) const = 0;
    void ShapeChanged() { m_Placement.reset(); }

private:
    /// What follows from the object's pose; kept until that changes.
    struct Placement {
        std::uint32_t poseVersion;
        Bounds bounds;
    };

    const Placement& Placed() const;

    mutable std::optional<Placement> m_Placement;
};

/// A box in its object's space.
class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 centre = Vec3(0), Vec3 size = Vec3(1)) : m_Centre(centre), m_Size(size) {}

    Vec3 Centre() const { return m_Centre; }
    Vec3 Size() const { return m_Size; }
    void SetBox(Vec3 centre, Vec3 size);

protected:
    Bounds LocalBounds() const override { return Bounds::Around(m_Centre, glm::abs(m_Size)); }
    std::optional<Entry> IntersectLocal(const Ray& ray, float length) const override;

private:
    Vec3 m_Centre;
    Vec3 m_Size;
};

/// A box whose top rises from its floor at -z to its full height at +z.
class WedgeCollider : public BoxCollider {
public:
    using BoxCollider::BoxCollider;

protected:
    std::optional<Entry> IntersectLocal(const Ray& ray, float length) const override;
};

class SphereCollider : public Collider {
public:
    explicit SphereCollider(Vec3 centre = Vec3(0), float radius = 0.5f) : m_Centre(centre), m_Radius(radius) {}

protected:
    Bounds LocalBounds() const override { return Bounds::Around(m_Centre, Vec3(m_Radius * 2)); }
    std::optional<Entry> IntersectLocal(const Ray& ray, float length) const override;

private:
    Vec3 m_Centre;
    float m_Radius;
};

/// The front faces of a mesh. Every triangle is tried, so it is for picking, not for play.
class MeshCollider : public Collider {
public:
    explicit MeshCollider(std::shared_ptr<const Mesh> mesh) : m_Mesh(std::move(mesh)) {}

protected:
    Bounds LocalBounds() const override;
    std::optional<Entry> IntersectLocal(const Ray& ray, float length) const override;

private:
    std::shared_ptr<const Mesh> m_Mesh;
};
