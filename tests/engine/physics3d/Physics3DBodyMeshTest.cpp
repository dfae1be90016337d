// The 3D layer under the physics aids: bodies moved by the fixed step (gravity, spin, sleep),
// flat outlines triangulated in any plane, and mesh colliders answering rays.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics3d/Mesh.h"
#include "engine/physics3d/MeshCollider.h"
#include "engine/physics3d/MeshFilter.h"
#include "engine/physics3d/PlanarTriangulator.h"
#include "engine/physics3d/PhysicsWorld3D.h"
#include "engine/physics3d/Rigidbody.h"
#include "tests/WorldTest.h"

using namespace engine;

namespace {

// The length of one fixed step, used to work out expected travel. Frames(60) therefore stands for
// one second, so a speed of 60 units a second should give 60 units.
constexpr float kStep = 1.0f / 60.0f;

class Physics3DBodyTest : public WorldTest {
protected:
    Physics3DBodyTest() { options.log = false; }
    Rigidbody* Body(bool gravity) {
        auto* rb = GameObject::Create("Body")->AddComponent<Rigidbody>();
        rb->useGravity = gravity;
        return rb;
    }
};

// Three bodies share one second of stepping. With 60 steps the fall is g * 1830 / 3600, about
// 0.508 g, where the exact parabola gives 0.5 g. The expected value follows the stepping rule, so
// changing the order in which velocity and position are updated shifts it.
TEST_F(Physics3DBodyTest, TheFixedStepMovesTurnsAndPullsAwakeBodies) {
    Rigidbody* thrown = Body(true);
    thrown->set_velocity({60, 0, 0});
    Rigidbody* spun = Body(false);
    spun->set_angularVelocity({0, 90, 0});  // a quarter turn a second
    Rigidbody* held = Body(true);
    // A kinematic body has to ignore gravity and its own set velocity alike, so its position is
    // compared exactly with the origin and not within a tolerance.
    held->isKinematic = true;
    held->set_velocity({60, 0, 0});
    Frames(60);
    // Semi-implicit Euler: after n steps the fall is g dt^2 n (n + 1) / 2.
    const float g = PhysicsWorld3D::Get().gravity.y;
    EXPECT_NEAR(thrown->position().x, 60, 1e-2f);
    EXPECT_NEAR(thrown->position().y, g * kStep * kStep * 60 * 61 / 2, 1e-1f);
    EXPECT_NEAR(thrown->velocity().y, g, 1e-2f);
    EXPECT_NEAR(Quaternion::Angle(spun->rotation(), Quaternion::Euler(0, 90, 0)), 0, 0.05f);
    EXPECT_EQ(held->position(), Vector3{});
    EXPECT_FALSE(thrown->IsSleeping());
}

// Both speeds are low but not zero, so the body may drift before it sleeps. Awake after 29 frames
// and asleep after 31 puts the moment of sleep at about half a second, with a frame to spare on
// either side.
TEST_F(Physics3DBodyTest, AStillBodySleepsUntilSetMoving) {
    Rigidbody* rb = Body(false);
    rb->set_velocity({0.5f, 0, 0});  // under the sleep speed
    rb->set_angularVelocity({0, 0, 1});
    Frames(29);
    EXPECT_FALSE(rb->IsSleeping());
    Frames(2);
    ASSERT_TRUE(rb->IsSleeping());
    EXPECT_EQ(rb->velocity(), Vector3{});
    EXPECT_EQ(rb->angularVelocity(), Vector3{});
    // Read from the body, not assumed to be the origin, because of the drift while it was still
    // awake.
    const Vector3 rest = rb->position();
    rb->set_velocity({});  // no push: it sleeps on
    Frames(5);
    EXPECT_TRUE(rb->IsSleeping());
    EXPECT_EQ(rb->position(), rest);
    // Setting a real velocity wakes the body at once, before any step runs. The next single step
    // then carries it 120 / 60 = 2 units.
    rb->set_velocity({120, 0, 0});
    EXPECT_FALSE(rb->IsSleeping());
    Frames(1);
    EXPECT_NEAR(rb->position().x, rest.x + 2, 1e-3f);
}

// A U: 30 x 30 with a 10 x 20 notch cut from the top middle; area 700.
std::vector<Vector2> U() { return {{0, 0}, {30, 0}, {30, 30}, {20, 30}, {20, 10}, {10, 10}, {10, 30}, {0, 30}}; }

// Adds up triangle areas as half the length of each cross product. normalSum takes the same cross
// products unhalved, so when the triangles all turn one way its length is twice the area. The
// caller's old normalSum is overwritten, and an empty list gives zero for both.
float Area(const std::vector<Vector3>& p, const std::vector<int>& tris, Vector3& normalSum) {
    float area = 0;
    normalSum = {};
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        Vector3 n = Vector3::Cross(p[tris[i + 1]] - p[tris[i]], p[tris[i + 2]] - p[tris[i]]);
        area += n.magnitude() * 0.5f;
        normalSum += n;
    }
    return area;
}

// The outline has 8 corners, so it needs 6 triangles, or 18 indices. Each placement keeps lengths
// (the tilted one because 0.6² + 0.8² = 1), which is why the area must stay 700 in every plane. A
// gap would lower the sum and an overlap would raise it.
TEST(PlanarTriangulator, AConcaveOutlineInAnyPlaneIsCoveredOnceKeepingItsTurn) {
    struct Case {
        const char* what;
        Vector3 (*place)(Vector2);
    };
    const Case cases[] = {
        {"x-y plane", [](Vector2 p) { return Vector3{p.x, p.y, 5}; }},
        {"x-z floor", [](Vector2 p) { return Vector3{p.x, -2, p.y}; }},
        {"mirrored", [](Vector2 p) { return Vector3{-p.x, p.y, 0}; }},
        {"tilted", [](Vector2 p) { return Vector3{p.x, p.y * 0.6f, p.y * 0.8f}; }},
    };
    for (const Case& c : cases) {
        std::vector<Vector3> outline;
        for (Vector2 p : U()) outline.push_back(c.place(p));
        std::vector<int> tris = PlanarTriangulator::Triangulate(outline, Vector3{});
        ASSERT_EQ(tris.size(), (outline.size() - 2) * 3) << c.what;
        Vector3 normalSum;
        EXPECT_NEAR(Area(outline, tris, normalSum), 700, 1e-2f) << c.what;
        // Every triangle turns as the outline does: no face folded over.
        EXPECT_NEAR(Vector3::Dot(normalSum, PlanarTriangulator::Normal(outline).normalized()), 1400, 0.1f) << c.what;
    }
    // Points on one line and outlines of fewer than three points enclose nothing, and give an
    // empty list.
    EXPECT_TRUE(PlanarTriangulator::Triangulate({{0, 0, 0}, {1, 1, 1}, {2, 2, 2}}, Vector3{}).empty());
    EXPECT_TRUE(PlanarTriangulator::Triangulate({{0, 0, 0}, {1, 0, 0}}, Vector3{}).empty());
}

class MeshColliderTest : public WorldTest {
protected:
    MeshColliderTest() { options.log = false; }
};

TEST_F(MeshColliderTest, RaysHitTheTrianglesUnderTheWorldTransformFromEitherSide) {
    std::vector<Vector3> outline;
    for (Vector2 p : U()) outline.push_back({p.x, p.y, 0});
    auto mesh = std::make_shared<Mesh>("U");
    mesh->set_vertices(outline);
    mesh->set_triangles(PlanarTriangulator::Triangulate(outline, Vector3{}));
    GameObject* go = GameObject::Create("Plate");
    // With this position and scale a local point (x, y, 0) lies at world (100 + 2x, 2y, 50). The
    // plate thus covers x 100 to 160 and y 0 to 60, which the bounds below must show, with no
    // thickness in z.
    go->transform()->set_position({100, 0, 50});
    go->transform()->set_localScale({2, 2, 2});
    go->AddComponent<MeshFilter>()->sharedMesh = mesh;
    auto* collider = go->AddComponent<MeshCollider>();  // takes the filter's mesh
    ASSERT_EQ(collider->sharedMesh, mesh);

    const Bounds b = collider->bounds();
    EXPECT_NEAR(b.min().x, 100, 1e-3f);
    EXPECT_NEAR(b.max().y, 60, 1e-3f);
    EXPECT_NEAR(b.extents.z, 0, 1e-6f);

    struct Case {
        const char* what;
        Vector2 at;  // local x, y of the ray's crossing
        float dirZ;
        bool hit;
    };
    const Case cases[] = {
        {"left arm", {5, 20}, 1, true},
        {"base", {15, 5}, 1, true},
        {"in the notch", {15, 20}, 1, false},
        {"from behind", {25, 25}, -1, true},
        {"outside", {35, 5}, 1, false},
    };
    for (const Case& c : cases) {
        // Starts 80 units back along the ray: z is -30 for a ray going forwards and 130 for one
        // going backwards, and both meet the plate at 50. The notch case aims at (130, 40), inside
        // the bounds but off the triangles, so a test against the box alone would wrongly hit.
        const Vector3 origin{100 + 2 * c.at.x, 2 * c.at.y, 50 - 80 * c.dirZ};
        RaycastHit hit;
        EXPECT_EQ(Physics::Raycast({origin, {0, 0, c.dirZ}}, hit, 1000, Physics::AllLayers), c.hit) << c.what;
        if (!c.hit) continue;
        EXPECT_EQ(hit.collider, collider) << c.what;
        EXPECT_NEAR(hit.point.z, 50, 1e-3f) << c.what;
        EXPECT_NEAR(hit.distance, 80, 1e-3f) << c.what;
    }
}

// A good list is stored first, so the first bad one shows that a refusal also drops the old
// triangles. The bad lists have a leftover pair, an index past the last vertex (3 where 2 is the
// highest) and a negative index. Each must log one message, and the good list none.
TEST(Mesh, TrianglesThatAreNotWholeOrNameMissingVerticesAreRefused) {
    LogCapture log;
    Mesh mesh("Bad");
    mesh.set_vertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    mesh.set_triangles({0, 1, 2});
    EXPECT_EQ(mesh.triangles().size(), 3u);
    for (const std::vector<int>& bad : {std::vector<int>{0, 1}, std::vector<int>{0, 1, 3}, std::vector<int>{0, -1, 2}}) {
        mesh.set_triangles(bad);
        EXPECT_TRUE(mesh.triangles().empty());
    }
    EXPECT_EQ(log.Count("do not make whole triangles"), 3u);
}

}  // namespace
