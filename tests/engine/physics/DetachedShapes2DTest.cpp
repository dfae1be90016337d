// Colliders asked outside the world give the answers the world would give with them in it.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/DetachedShapes2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "tests/engine/physics/PhysicsTestKit.h"

using namespace engine;

namespace {

class DetachedShapes2DTest : public physics_test::PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        // The world the object meets: boxes in front of it, behind it and at its depth.
        Box("Front", {-30, 20}, {40, 30})->transform()->set_position({-30, 20, -10});
        Box("Back", {0, 0}, {120, 120})->transform()->set_position({0, 0, 10});
        Box("Level", {30, -25}, {40, 40});
        Box("Hidden", {0, 40}, {30, 30})->set_layer(2);  // "Ignore Raycast"
        for (float x = 60; x >= -60; x -= 5.5f) xs.push_back(x);
        for (float y = -60; y <= 60; y += 5.5f) ys.push_back(y);
        xs.insert(xs.begin() + 4, std::numeric_limits<float>::quiet_NaN());
        Frames(1);
    }
    std::vector<Collider2D*> WorldGrid(int mask) const {
        std::vector<Collider2D*> out(xs.size() * ys.size(), reinterpret_cast<Collider2D*>(1));
        Physics2D::OverlapGrid(xs.data(), xs.size(), ys.data(), ys.size(), out.data(), mask);
        return out;
    }
    std::vector<float> xs, ys;
};

// The cup of the query tests: a U 200 wide and 150 tall, open at the top.
std::vector<Vector2> CupOutline() {
    return {{-100, 0}, {100, 0}, {100, 150}, {80, 150}, {80, 20}, {-80, 20}, {-80, 150}, {-100, 150}};
}

// Each object is asked outside the world over the world's answer, then put into the world (the
// next query syncs it) and asked again: every cell must agree, with every mask.
TEST_F(DetachedShapes2DTest, AnObjectOutsideTheWorldAnswersAsItDoesInIt) {
    struct Case {
        const char* name;
        std::function<GameObject*()> make;
    };
    const Case cases[] = {
        {"a turned, scaled concave outline of several pieces",
         [] {
             GameObject* go = GameObject::Create("Cup");
             go->AddComponent<PolygonCollider2D>()->set_points(CupOutline());
             go->transform()->set_position({5, -20, 0});
             go->transform()->set_localScale({0.35f, 0.3f, 1});
             go->transform()->set_eulerAngles({0, 0, 30});
             return go;
         }},
        {"a box with an offset, nearer than everything",
         [] {
             GameObject* go = GameObject::Create("Near");
             auto* box = go->AddComponent<BoxCollider2D>();
             box->set_size({50, 20});
             box->set_offset({10, 5});
             go->transform()->set_position({-20, 10, -20});
             return go;
         }},
        {"a circle and a capsule on children, the parent turned about x and y",
         [] {
             GameObject* go = GameObject::Create("Parts");
             go->transform()->set_position({0, 10, 10});
             go->transform()->set_eulerAngles({20, 35, 10});
             GameObject* ball = GameObject::Create("Ball", go->transform());
             ball->AddComponent<CircleCollider2D>()->set_radius(18);
             ball->transform()->set_localPosition({-25, 0, 0});
             GameObject* pill = GameObject::Create("Pill", go->transform());
             pill->AddComponent<CapsuleCollider2D>()->set_size({20, 60});
             pill->transform()->set_localPosition({30, -10, 0});
             return go;
         }},
        {"an edge with a radius and a trigger",
         [] {
             GameObject* go = GameObject::Create("Line");
             auto* edge = go->AddComponent<EdgeCollider2D>();
             edge->set_points({{-50, -35}, {0, 25}, {45, -40}});
             edge->set_edgeRadius(4);
             GameObject* zone = GameObject::Create("Zone", go->transform());
             auto* trigger = zone->AddComponent<BoxCollider2D>();
             trigger->set_size({30, 30});
             trigger->set_isTrigger(true);
             zone->transform()->set_localPosition({20, 30, -5});
             return go;
         }},
        {"an outline that cannot be filled beside one that can, an inactive part and a disabled one",
         [] {
             GameObject* go = GameObject::Create("Odd");
             auto* poly = go->AddComponent<PolygonCollider2D>();
             poly->set_pathCount(2);
             poly->SetPath(0, {{0, 0}, {10, 0}, {20, 0}});  // no area
             poly->SetPath(1, {{-40, -40}, {-10, -40}, {-25, -5}});
             GameObject* off = GameObject::Create("Off", go->transform());
             off->AddComponent<BoxCollider2D>()->set_size({200, 200});
             off->SetActive(false);
             go->AddComponent<CircleCollider2D>()->set_radius(100);
             go->GetComponent<CircleCollider2D>()->set_enabled(false);
             return go;
         }},
    };
    const std::vector<float> baseXs = xs, baseYs = ys;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int mask : {Physics2D::DefaultRaycastLayers, Physics2D::AllLayers}) {
            GameObject* object = c.make();
            object->SetActive(false);  // out of the world's answer until it is taken
            // Lines through the outlines' extreme points and a float step either side of them:
            // points on the boundary, where a shape made or placed differently answers otherwise.
            xs = baseXs;
            ys = baseYs;
            auto through = [&](Vector3 p) {
                for (float step : {-1.0f, 0.0f, 1.0f}) {
                    xs.push_back(std::nextafter(p.x, p.x + step));
                    ys.push_back(std::nextafter(p.y, p.y + step));
                }
            };
            for (Collider2D* part : object->GetComponentsInChildren<Collider2D>(true)) {
                through(part->bounds().min());
                through(part->bounds().max());
            }
            // And through every corner of the polygon pieces.
            for (auto* poly : object->GetComponentsInChildren<PolygonCollider2D>(true))
                for (int path = 0; path < poly->pathCount(); ++path)
                    for (const auto& piece : poly->Pieces(path).pieces)
                        for (Vector2 corner : piece) through(poly->transform()->TransformPoint({corner.x, corner.y, 0}));
            std::vector<Collider2D*> world = WorldGrid(mask);
            object->SetActive(true);
            DetachedShapes2D detached;
            ASSERT_TRUE(detached.Take(object));
            std::vector<Collider2D*> outside = world;
            detached.OverlapGrid(xs.data(), xs.size(), ys.data(), ys.size(), outside.data(), mask);
            const std::vector<Collider2D*> inside = WorldGrid(mask);  // syncs the object in
            int own = 0;
            for (size_t i = 0; i < inside.size(); ++i) {
                EXPECT_EQ(outside[i], inside[i]) << "cell " << i;
                own += inside[i] && inside[i]->transform()->root() == object->transform();
            }
            EXPECT_GT(own, 4) << "the object shows in the grid";
            // Now in the world, only the world may answer for it.
            EXPECT_FALSE(detached.Take(object));
            EXPECT_TRUE(detached.empty());
            Destroy(object);
            Frames(1);
        }
    }
}

TEST_F(DetachedShapes2DTest, ObjectsOnABodyAreLeftToTheWorld) {
    GameObject* body = Box("Body", {0, 0}, {40, 40}, RigidbodyType2D::Dynamic);
    DetachedShapes2D detached;
    EXPECT_FALSE(detached.Take(body));
    GameObject* held = GameObject::Create("Held", body->transform());
    held->AddComponent<CircleCollider2D>()->set_radius(5);
    EXPECT_FALSE(detached.Take(held));  // its body is its parent's
    EXPECT_TRUE(detached.empty());
    // Nothing at all, or nothing taking part, is an empty answer that changes no cell.
    EXPECT_TRUE(detached.Take(nullptr));
    GameObject* gone = Box("Gone", {0, 0}, {40, 40});
    Destroy(gone);
    EXPECT_TRUE(detached.Take(gone));
    std::vector<Collider2D*> world = WorldGrid(Physics2D::DefaultRaycastLayers), outside = world;
    detached.OverlapGrid(xs.data(), xs.size(), ys.data(), ys.size(), outside.data());
    EXPECT_EQ(outside, world);
    Frames(1);
}

}  // namespace
