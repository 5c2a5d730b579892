/*
 * Finds where a ray enters a box, wedge, sphere or mesh. Intersect takes the world ray into the
 * object's space, lets the shape's IntersectLocal find the entry there, and brings the normal
 * back. Shapes may return normals of any length, as Intersect normalises them. World bounds are
 * worked out on demand and cached.
 */
#include "platform/physics/Collider.h"

#include "platform/render/Mesh.h"
#include "platform/scene/SceneObject.h"

namespace {

/// Narrows a ray down to its stretch inside a convex shape, one face at a time.
class ConvexCut {
public:
    ConvexCut(const Ray& ray, float length, const Bounds& box) : m_Ray(ray), m_Exit(length) {
        for (const Vec3& axis : {Axis::Right, Axis::Up, Axis::Forward}) {
            AddFace(box.max, axis);
            AddFace(box.min, -axis);
        }
    }

    // The length of `outward` cancels out of the distance. For a box from -1 to 1 and a ray from x
    // = -3 along +x, the -x face gives 2 / 1 = 2 as the entry and the +x face -4 / -1 = 4 as the
    // exit.
    void AddFace(Vec3 point, Vec3 outward) {
        const float height = glm::dot(m_Ray.origin - point, outward);
        const float descent = -glm::dot(m_Ray.direction, outward);
        if (descent == 0) {
            // A ray parallel to a face and outside it can never get in; an exit of -1 makes Result
            // fail whatever faces follow.
            if (height > 0) m_Exit = -1;
        } else if (const float distance = height / descent; descent < 0) {
            m_Exit = std::min(m_Exit, distance);
        } else if (distance > m_Entry.distance) {
            m_Entry = {distance, outward};
        }
    }

    std::optional<Collider::Entry> Result() const {
        // From an origin inside the shape, every entry face lies behind the ray, so the entry
        // stays negative and there is no hit.
        if (m_Entry.distance < 0 || m_Entry.distance > m_Exit) return std::nullopt;
        return m_Entry;
    }

private:
    Ray m_Ray;
    Collider::Entry m_Entry{-1, {}};
    float m_Exit;
};

}  // namespace

const Collider::Placement& Collider::Placed() const {
    const std::uint32_t version = Object().PoseVersion();
    if (!m_Placement || m_Placement->poseVersion != version) {
        m_Placement = {version, LocalBounds().Transformed(Object().WorldMatrix())};
    }
    return *m_Placement;
}

std::optional<Collider::Entry> Collider::Intersect(const Ray& ray, float length) const {
    const Mat4& world = Object().WorldMatrix();
    if (glm::determinant(glm::mat3(world)) == 0) return std::nullopt;
    // Taking the position off first keeps the precision far from the origin.
    const glm::mat3 toLocal = glm::inverse(glm::mat3(world));
    // The direction is not normalised again, so a distance found in local space is also the
    // distance along the world ray, even under scaling.
    auto entry = IntersectLocal({toLocal * (ray.origin - Vec3(world[3])), toLocal * ray.direction}, length);
    // A vector times a matrix uses its transpose, here the inverse transpose, which keeps the
    // normal perpendicular to the surface under uneven scaling.
    if (entry) entry->normal = Normalised(entry->normal * toLocal);
    return entry;
}

void BoxCollider::SetBox(Vec3 centre, Vec3 size) {
    m_Centre = centre;
    m_Size = size;
    // The pose version does not change with the shape, so the cached bounds have to be dropped
    // here.
    ShapeChanged();
}

std::optional<Collider::Entry> BoxCollider::IntersectLocal(const Ray& ray, float length) const {
    return ConvexCut(ray, length, LocalBounds()).Result();
}

std::optional<Collider::Entry> WedgeCollider::IntersectLocal(const Ray& ray, float length) const {
    const Bounds box = LocalBounds();
    ConvexCut cut(ray, length, box);
    // The slope passes through the floor edge at -z and the top edge at +z. With height 1 and
    // depth 2 its normal is (0, 2, -1), at right angles to the rise (0, 1, 2).
    cut.AddFace(box.min, {0, box.Size().z, -box.Size().y});
    return cut.Result();
}

std::optional<Collider::Entry> SphereCollider::IntersectLocal(const Ray& ray, float length) const {
    const Vec3 fromCentre = ray.origin - m_Centre;
    const float pace = SquaredLength(ray.direction);
    const float nearest = -glm::dot(fromCentre, ray.direction) / pace;
    const float halfChordSquared = m_Radius * m_Radius - SquaredLength(fromCentre + ray.direction * nearest);
    if (halfChordSquared < 0) return std::nullopt;
    // Dividing by the pace turns a local length into lengths of the direction. With radius 1, an
    // origin 3 before the centre and a direction of length 2, this is 1.5 - sqrt(1 / 4) = 1.
    const float distance = nearest - std::sqrt(halfChordSquared / pace);
    if (distance < 0 || distance > length) return std::nullopt;
    return Entry{distance, fromCentre + ray.direction * distance};
}

Bounds MeshCollider::LocalBounds() const {
    return m_Mesh ? m_Mesh->LocalBounds() : Bounds();
}

std::optional<Collider::Entry> MeshCollider::IntersectLocal(const Ray& ray, float length) const {
    std::optional<Entry> nearest;
    if (!m_Mesh || m_Mesh->GetTopology() != Mesh::Topology::Triangles) return nearest;
    const auto corner = [this](size_t i) { return m_Mesh->Vertices()[m_Mesh->Indices()[i]].position; };
    for (size_t i = 0; i < m_Mesh->Indices().size(); i += 3) {
        const Vec3 a = corner(i), b = corner(i + 1), c = corner(i + 2);
        const Vec3 normal = glm::cross(b - a, c - a);
        const float descent = -glm::dot(ray.direction, normal);
        // This skips back faces, and also triangles without area, whose zero normal would lead to
        // a division by zero.
        if (descent <= 0) continue;
        const float distance = glm::dot(ray.origin - a, normal) / descent;
        if (distance < 0 || distance > length) continue;
        const Vec3 point = ray.PointAt(distance);
        const auto isInside = [&](Vec3 from, Vec3 to) {
            return glm::dot(glm::cross(to - from, point - from), normal) >= 0;
        };
        if (!isInside(a, b) || !isInside(b, c) || !isInside(c, a)) continue;
        nearest = {distance, normal};
        // Later triangles must now be at least as near, so the last one kept is the nearest.
        length = distance;
    }
    return nearest;
}
