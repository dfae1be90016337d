// 3D hit tests: rays against boxes and spheres under full world transforms.
#include <gtest/gtest.h>

#include <limits>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;

namespace {

class Physics3DTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Reset(); }
    void TearDown() override { Engine::Reset(); }
    static BoxCollider* Box(const char* name, Vector3 position, Vector3 size) {
        GameObject* go = GameObject::Create(name);
        go->transform()->set_position(position);
        auto* box = go->AddComponent<BoxCollider>();
        box->size = size;
        return box;
    }
};

TEST_F(Physics3DTest, RayHitsTheNearerOfTwoBoxes) {
    Box("Far", {0, 0, 50}, {10, 10, 10});
    BoxCollider* nearBox = Box("Near", {0, 0, 20}, {10, 10, 10});
    Ray ray{{0, 0, -100}, {0, 0, 1}};
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.collider, nearBox);
    EXPECT_EQ(hit.gameObject()->name(), "Near");
    EXPECT_NEAR(hit.distance, 115, 1e-3);
    EXPECT_NEAR(hit.point.z, 15, 1e-3);

    std::vector<RaycastHit> all = Physics::RaycastAll(ray);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].gameObject()->name(), "Near");
    EXPECT_EQ(all[1].gameObject()->name(), "Far");

    EXPECT_FALSE(Physics::Raycast(ray, hit, 100));  // too short; the record is cleared
    EXPECT_EQ(hit.collider, nullptr);
    EXPECT_FALSE(Physics::Raycast({{0, 0, -100}, {0, 0, -1}}, hit));  // pointing away
    EXPECT_FALSE(Physics::Raycast({{20, 0, -100}, {0, 0, 1}}, hit));  // passing by
}

TEST_F(Physics3DTest, MasksActivityAndStartingInside) {
    BoxCollider* box = Box("Button", {0, 0, 0}, {10, 10, 10});
    Ray ray{{0, 0, -50}, {0, 0, 2}};  // the direction need not be unit
    RaycastHit hit;
    EXPECT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_NEAR(hit.distance, 45, 1e-3);
    box->gameObject()->set_layer(2);  // "Ignore Raycast"
    EXPECT_FALSE(Physics::Raycast(ray, hit));
    EXPECT_TRUE(Physics::Raycast(ray, hit, 100, Physics::AllLayers));
    box->gameObject()->set_layer(0);
    box->set_enabled(false);
    EXPECT_FALSE(Physics::Raycast(ray, hit));
    EXPECT_FALSE(box->Raycast(ray, hit, 100));
    box->set_enabled(true);
    box->isTrigger = true;  // triggers are hit too
    EXPECT_TRUE(box->Raycast(ray, hit, 100));
    Destroy(box->gameObject());
    EXPECT_FALSE(Physics::Raycast(ray, hit));  // gone at once
    Box("Room", {0, 0, 0}, {100, 100, 100});
    EXPECT_FALSE(Physics::Raycast({{0, 0, 0}, {0, 0, 1}}, hit));  // from inside: no hit
}

TEST_F(Physics3DTest, BoxesFollowTheirFullWorldTransform) {
    GameObject* parent = GameObject::Create("Panel");
    parent->transform()->set_position({100, 0, 0});
    parent->transform()->set_localScale({2, 3, 1});
    BoxCollider* box = Box("Button", {0, 0, 0}, {10, 10, 10});
    box->transform()->SetParent(parent->transform(), false);
    box->center = {5, 0, 0};
    box->transform()->set_localEulerAngles({0, 0, 90});
    // Turned 90 degrees inside a parent stretched 2 x 3: the box spans 30 along x, 20 along y.
    Bounds b = box->bounds();
    EXPECT_NEAR(b.center.x, 100, 1e-3);
    EXPECT_NEAR(b.center.y, 15, 1e-3);
    EXPECT_NEAR(b.size().x, 20, 1e-3);
    EXPECT_NEAR(b.size().y, 30, 1e-3);
    RaycastHit hit;
    EXPECT_TRUE(box->Raycast({{109, 29, -20}, {0, 0, 1}}, hit, 100));
    EXPECT_FALSE(box->Raycast({{111, 15, -20}, {0, 0, 1}}, hit, 100));
    EXPECT_FALSE(box->Raycast({{100, 31, -20}, {0, 0, 1}}, hit, 100));
    // A flat box (no depth) still takes touches.
    box->size = {10, 10, 0};
    EXPECT_TRUE(box->Raycast({{100, 15, -20}, {0, 0, 1}}, hit, 100));
    EXPECT_NEAR(hit.distance, 20, 1e-3);
    // Bounds need no activity (an inactive model's extent is measured too).
    parent->SetActive(false);
    EXPECT_NEAR(box->bounds().size().y, 30, 1e-3);
}

TEST_F(Physics3DTest, Spheres) {
    GameObject* go = GameObject::Create("Ball");
    go->transform()->set_position({0, 0, 10});
    go->transform()->set_localScale({1, 3, 1});
    auto* sphere = go->AddComponent<SphereCollider>();
    sphere->radius = 2;
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({{0, 0, -10}, {0, 0, 1}}, hit));
    EXPECT_NEAR(hit.distance, 14, 1e-3);  // radius 2 x the largest scale, 3
    EXPECT_EQ(hit.collider, sphere);
    EXPECT_NEAR(sphere->bounds().size().x, 12, 1e-3);
    EXPECT_FALSE(Physics::Raycast({{7, 0, -10}, {0, 0, 1}}, hit));
}

}  // namespace
