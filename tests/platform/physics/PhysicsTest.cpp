/*
 * Casts rays at box, wedge, sphere and mesh colliders and compares the hits with positions worked
 * out by hand. Place puts a collider on a new object in the scene, and ExpectHit compares point
 * and normal within a small tolerance.
 */
#include "platform/physics/Physics.h"
#include "platform/render/Mesh.h"
#include "platform/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace {

using PhysicsTest = EngineTest;

template <class Shape = BoxCollider, class... Args>
Shape& Place(Vec3 position, Args... args) {
    SceneObject& object = SceneObject::Create("Shape");
    object.SetPosition(position);
    return object.Add<Shape>(args...);
}

// A missing hit ends only this helper, not the test that called it. The normal is scaled to length
// one here, so callers may pass a plain slope such as {0, 4, -1}.
void ExpectHit(const std::optional<RayHit>& hit, Vec3 point, Vec3 normal) {
    ASSERT_TRUE(hit);
    EXPECT_LT(glm::distance(hit->point, point), 0.005f);
    EXPECT_LT(glm::distance(hit->normal, Normalised(normal)), 0.005f);
}

TEST_F(PhysicsTest, HitsTheNearestColliderWithinReachAndMask) {
    Collider& far = Place({0, 0, 9});
    Collider& near = Place({0, 0, 4});
    Place({0, 0, -4});
    near.Object().layer = 15;

    // The direction is 7 long, yet the distance is 3.5 and not 3.5 / 7: it is measured in units of
    // the scene.
    const auto hit = Physics::Raycast(Vec3(0), {0, 0, 7});
    ExpectHit(hit, {0, 0, 3.5f}, Axis::Back);
    EXPECT_EQ(hit->collider, &near);
    EXPECT_FLOAT_EQ(hit->distance, 3.5f);
    // The mask leaves out layer 15, which holds the near box.
    EXPECT_EQ(Physics::Raycast(Vec3(0), Axis::Forward, 100, ~(1 << 15))->collider, &far);
    EXPECT_EQ(Physics::Raycast({0, 0, 4}, Axis::Forward)->collider, &far) << "from inside the near one";
    EXPECT_FALSE(Physics::Raycast(Vec3(0), Axis::Forward, 3.49f));
    EXPECT_FALSE(Physics::Raycast(Vec3(0), Vec3(0)));
}

TEST_F(PhysicsTest, ChangesCountAtOnce) {
    BoxCollider& box = Place({0, 0, 4});
    SceneObject& parent = SceneObject::Create("Parent");
    box.Object().SetParent(&parent);
    const auto isHit = [] { return Physics::Raycast(Vec3(0), Axis::Forward).has_value(); };
    EXPECT_TRUE(isHit());

    // The box moves along to x = 3 and spans 2.5 to 3.5, so the ray at x = 0 misses it.
    parent.SetPosition({3, 0, 0});
    EXPECT_FALSE(isHit());
    // At a width of 8 it spans -1 to 7 and is hit again.
    box.SetBox(Vec3(0), {8, 1, 1});
    EXPECT_TRUE(isHit());
    box.SetEnabled(false);
    EXPECT_FALSE(isHit());
    box.SetEnabled(true);
    parent.SetActive(false);
    EXPECT_FALSE(isHit());
    parent.SetActive(true);
    EXPECT_TRUE(isHit());
    parent.Destroy();
    // Destroying is followed by a frame before the check.
    RunFrames(1);
    EXPECT_FALSE(isHit());
}

TEST_F(PhysicsTest, AWedgeRisesTowardsItsBackAlsoFarFromTheOrigin) {
    Place<WedgeCollider>({0, 0, 25000}, Vec3(0, 1, 0), Vec3(1.4f, 2, 8));
    // The wedge spans z from 24996 to 25004 and rises 2 over those 8, so at 25002 its height is 6
    // / 4 = 1.5. Floats of this size lie about 0.002 apart, which the tolerance has to cover.
    ExpectHit(Physics::Raycast({0, 5, 25002}, Axis::Down), {0, 1.5f, 25002}, {0, 4, -1});
    ExpectHit(Physics::Raycast({0, 0.5f, 24990}, Axis::Forward), {0, 0.5f, 24998}, {0, 4, -1});
    EXPECT_FALSE(Physics::Raycast({-5, 1.5f, 24998}, Axis::Right)) << "over the low end";
}

TEST_F(PhysicsTest, ShapesFollowRotationAndScale) {
    const std::array<Collider*, 3> shapes{&Place({0, 0, 5}), &Place<SphereCollider>({10, 0, 5}),
                                          &Place<MeshCollider>({20, 0, 5}, Mesh::Box())};
    for (Collider* shape : shapes) {
        // The turn lays the stretched side along z: it reaches 2 to either side of z = 5, hence
        // the hit at 3, while x keeps its half width of 0.5.
        shape->Object().SetLocalScale({4, 1, 1});
        shape->Object().SetEulerAngles({0, 90, 0});
        const float x = shape->Object().Position().x;
        ExpectHit(Physics::Raycast({x, 0, 0}, Axis::Forward), {x, 0, 3}, Axis::Back);
        EXPECT_FALSE(Physics::Raycast({x + 0.6f, 0, 0}, Axis::Forward));
        EXPECT_FALSE(Physics::Raycast({x, 0, 5}, Axis::Forward)) << "from inside";
    }
    // The ray is 0.64 from the axis, beyond the radius of 0.5, although both offsets are within
    // it.
    EXPECT_FALSE(Physics::Raycast({10.45f, 0.45f, 0}, Axis::Forward)) << "through a corner of the sphere's bounds";
}

}  // namespace
