// Queries and shapes: same-frame visibility, the order among several answers, rays, masks, the
// shapes of each collider kind, concave outlines and bad input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "tests/engine/physics/PhysicsTestKit.h"

using namespace engine;
using physics_test::ContactLog;

namespace {

class Physics2DQueryTest : public physics_test::PhysicsTest {};

TEST_F(Physics2DQueryTest, PointQuerySeesThisFramesChangesAtOnce) {
    Frames(1);
    GameObject* a = Box("A", {0, 0}, {20, 20});
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), a->GetComponent<Collider2D>());  // made this frame
    a->transform()->set_position({100, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);  // moved this frame
    EXPECT_NE(Physics2D::OverlapPoint({100, 0}), nullptr);
    Destroy(a);
    EXPECT_EQ(Physics2D::OverlapPoint({100, 0}), nullptr);  // destroyed, though freed only at the frame's end

    GameObject* b = Box("B", {0, 0}, {20, 20});
    b->SetActive(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    b->SetActive(true);
    b->GetComponent<Collider2D>()->set_enabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    b->GetComponent<Collider2D>()->set_enabled(true);
    Destroy(b->GetComponent<Collider2D>());
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    Frames(1);
}

TEST_F(Physics2DQueryTest, SeveralAnswersComeNearestTheCameraFirst) {
    GameObject* back = Box("Back", {0, 0}, {50, 50});
    back->transform()->set_position({0, 0, 10});
    GameObject* front = Box("Front", {0, 0}, {50, 50});
    front->transform()->set_position({0, 0, -10});
    GameObject* newer = Box("Newer", {0, 0}, {50, 50});
    newer->transform()->set_position({0, 0, 10});
    GameObject* trigger = Box("Trigger", {0, 0}, {50, 50}, std::nullopt, true);
    trigger->transform()->set_position({0, 0, 20});
    std::vector<Collider2D*> all = Physics2D::OverlapPointAll({0, 0});
    ASSERT_EQ(all.size(), 4u);  // triggers included
    EXPECT_EQ(all[0]->gameObject(), front);
    EXPECT_EQ(all[1]->gameObject(), newer);  // same depth: the one made later
    EXPECT_EQ(all[2]->gameObject(), back);
    EXPECT_EQ(all[3]->gameObject(), trigger);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0})->gameObject(), front);
    EXPECT_EQ(Physics2D::OverlapCircle({60, 0}, 40)->gameObject(), front);
    EXPECT_EQ(Physics2D::OverlapBox({0, 35}, {10, 30}, 45)->gameObject(), front);
    EXPECT_EQ(Physics2D::OverlapCircle({200, 0}, 40), nullptr);
}

// A cup: a U of wall thickness 20, 200 wide and 150 tall, open at the top.
std::vector<Vector2> CupOutline() {
    return {{-100, 0}, {100, 0}, {100, 150}, {80, 150}, {80, 20}, {-80, 20}, {-80, 150}, {-100, 150}};
}

// The many-point and grid queries give each point the answer of its own point query: nearest
// first, later made on a tie, masks, moves made this frame, concave outlines of several pieces,
// edges, bad points, columns in any order.
TEST_F(Physics2DQueryTest, ManyPointsAndGridsAnswerAsOnePointQueryEach) {
    GameObject* back = Box("Back", {0, 0}, {60, 60});
    back->transform()->set_position({0, 0, 10});
    GameObject* front = Box("Front", {20, 0}, {40, 40});
    front->transform()->set_position({20, 0, -10});
    GameObject* tie = Box("Tie", {-20, 10}, {40, 40});
    tie->transform()->set_position({-20, 10, 10});
    GameObject* hidden = Box("Hidden", {0, -20}, {30, 30});
    hidden->set_layer(2);  // "Ignore Raycast"
    GameObject* cup = GameObject::Create("Cup");
    cup->AddComponent<PolygonCollider2D>()->set_points(CupOutline());
    cup->transform()->set_position({10, -30, 10});
    cup->transform()->set_localScale({0.3f, 0.3f, 1});
    cup->transform()->set_eulerAngles({0, 0, 30});
    GameObject* line = GameObject::Create("Line");
    auto* edge = line->AddComponent<EdgeCollider2D>();
    edge->set_points({{-40, 35}, {10, 20}, {40, 38}});
    edge->set_edgeRadius(4);
    Frames(1);
    front->transform()->set_position({25, 5, -10});  // not stepped yet

    std::vector<float> xs, ys;
    for (float x = 40; x >= -40; x -= 7.5f) xs.push_back(x);
    for (float y = -40; y <= 40; y += 7.5f) ys.push_back(y);
    xs.insert(xs.begin() + 3, std::numeric_limits<float>::quiet_NaN());
    std::vector<Vector2> points;
    for (float y : ys)
        for (float x : xs) points.push_back({x, y});
    std::vector<Collider2D*> many(points.size(), reinterpret_cast<Collider2D*>(1));
    Physics2D::OverlapPoints(points.data(), points.size(), many.data());
    std::vector<Collider2D*> grid(points.size(), reinterpret_cast<Collider2D*>(1));
    Physics2D::OverlapGrid(xs.data(), xs.size(), ys.data(), ys.size(), grid.data());
    int hits = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        SCOPED_TRACE(testing::Message() << points[i].x << ", " << points[i].y);
        Collider2D* one = std::isnan(points[i].x) ? nullptr : Physics2D::OverlapPoint(points[i]);
        EXPECT_EQ(many[i], one);
        EXPECT_EQ(grid[i], one);
        hits += one != nullptr;
    }
    EXPECT_GT(hits, 40);
    for (Collider2D* c : {back->GetComponent<Collider2D>(), front->GetComponent<Collider2D>(),
                          cup->GetComponent<Collider2D>(), static_cast<Collider2D*>(edge)})
        EXPECT_NE(std::find(grid.begin(), grid.end(), c), grid.end()) << c->gameObject()->name();
}

TEST_F(Physics2DQueryTest, MasksSelectLayers) {
    Layers::Define(10, "Weapon");
    GameObject* plain = Box("Plain", {0, 0}, {50, 50});
    GameObject* weapon = Box("Weapon", {0, 0}, {50, 50});
    weapon->set_layer(10);
    GameObject* hidden = Box("Hidden", {0, 0}, {50, 50});
    hidden->set_layer(LayerMask::NameToLayer("Ignore Raycast"));
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, LayerMask::GetMask({"Weapon"}))->gameObject(), weapon);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, LayerMask::GetMask({"Default"}))->gameObject(), plain);
    EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}).size(), 2u);  // the default mask skips "Ignore Raycast"
    EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}, Physics2D::AllLayers).size(), 3u);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, 0), nullptr);
    Layers::Define(10, "");
}

TEST_F(Physics2DQueryTest, RaycastFindsTheNearestHit) {
    Box("Near", {100, 0}, {20, 20});
    Box("Far", {200, 0}, {20, 20});
    GameObject* ignored = Box("Ignored", {50, 0}, {20, 20});
    ignored->set_layer(2);
    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {2, 0});  // any length of direction
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.gameObject()->name(), "Near");
    EXPECT_NEAR(hit.point.x, 90, 1e-2);
    EXPECT_NEAR(hit.distance, 90, 1e-2);
    EXPECT_NEAR(hit.normal.x, -1, 1e-4);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 80));  // too short
    hit = Physics2D::Raycast({0, 0}, {1, 0}, 300);
    EXPECT_NEAR(hit.fraction, 0.3f, 1e-4);
    EXPECT_EQ(Physics2D::Raycast({300, 0}, {-1, 0}).gameObject()->name(), "Far");
    EXPECT_FALSE(Physics2D::Raycast({0, 50}, {1, 0}));
    // A zero direction asks for the collider at the origin.
    hit = Physics2D::Raycast({200, 5}, {0, 0}, 200);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.gameObject()->name(), "Far");
    EXPECT_EQ(hit.distance, 0);
    EXPECT_FALSE(Physics2D::Raycast({150, 5}, {0, 0}, 200));
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {std::nanf(""), 1}));
}

TEST_F(Physics2DQueryTest, HitRecordsReadNullOnceTheColliderIsFreed) {
    GameObject* a = Box("A", {0, 0}, {20, 20});
    RaycastHit2D kept = Physics2D::Raycast({0, 0}, {});
    ASSERT_TRUE(kept);
    Destroy(a);
    Frames(1);
    EXPECT_FALSE(kept);
    EXPECT_EQ(kept.gameObject(), nullptr);
}

TEST_F(Physics2DQueryTest, ShapesOfEachKind) {
    GameObject* go = GameObject::Create("Shapes");
    go->transform()->set_position({1000, 0});
    auto* circle = go->AddComponent<CircleCollider2D>();
    circle->set_radius(10);
    circle->set_offset({0, 100});
    auto* capsule = go->AddComponent<CapsuleCollider2D>();
    capsule->set_size({20, 100});
    capsule->set_offset({100, 0});
    auto* edge = go->AddComponent<EdgeCollider2D>();
    edge->set_points({{0, -100}, {50, -100}});
    edge->set_edgeRadius(5);
    struct Probe {
        Vector2 at;
        Collider2D* expected;
    };
    for (Probe p : {Probe{{1000, 108}, circle}, Probe{{1000, 112}, nullptr}, Probe{{1100, 48}, capsule},
                    Probe{{1108, 0}, capsule}, Probe{{1112, 0}, nullptr}, Probe{{1109, 45}, nullptr},
                    Probe{{1025, -97}, edge}, Probe{{1025, -90}, nullptr}}) {
        SCOPED_TRACE(testing::Message() << p.at.x << "," << p.at.y);
        EXPECT_EQ(Physics2D::OverlapPoint(p.at), p.expected);
    }
    // A turned and stretched object turns and stretches its outline.
    GameObject* box = Box("Bar", {0, 0}, {10, 10});
    box->transform()->set_localScale({10, 1, 1});
    box->transform()->set_eulerAngles({0, 0, 90});
    EXPECT_NE(Physics2D::OverlapPoint({0, 45}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({45, 0}), nullptr);
    Bounds b = box->GetComponent<Collider2D>()->bounds();
    EXPECT_NEAR(b.size().x, 10, 1e-3);
    EXPECT_NEAR(b.size().y, 100, 1e-3);
    // Mirrored by a negative scale.
    box->transform()->set_localScale({-10, 1, 1});
    EXPECT_NE(Physics2D::OverlapPoint({0, -45}), nullptr);
}

// Copies share the pieces of an outline until one of them gets an outline of its own.
TEST_F(Physics2DQueryTest, CopiesOfAnOutlineKeepTheirOwnShapeOnceChanged) {
    GameObject* cup = GameObject::Create("Cup");
    cup->AddComponent<PolygonCollider2D>()->set_points(CupOutline());
    GameObject* copy = Instantiate(cup);
    auto* mine = copy->GetComponent<PolygonCollider2D>();
    EXPECT_FALSE(mine->OverlapPoint({0, 100}));
    mine->set_points({{-100, 0}, {100, 0}, {100, 150}, {-100, 150}});
    EXPECT_TRUE(mine->OverlapPoint({0, 100}));
    EXPECT_EQ(mine->Pieces(0).pieces.size(), 1u);
    EXPECT_GT(cup->GetComponent<PolygonCollider2D>()->Pieces(0).pieces.size(), 1u);
    EXPECT_FALSE(cup->GetComponent<PolygonCollider2D>()->OverlapPoint({0, 100}));
}

TEST_F(Physics2DQueryTest, ConcaveOutlineCollidesWhereItShould) {
    GameObject* cup = GameObject::Create("Cup");
    auto* polygon = cup->AddComponent<PolygonCollider2D>();
    polygon->set_points(CupOutline());
    EXPECT_TRUE(polygon->OverlapPoint({0, 10}));    // the bottom
    EXPECT_TRUE(polygon->OverlapPoint({90, 140}));  // an arm
    EXPECT_FALSE(polygon->OverlapPoint({0, 100}));  // the hollow, which a convex hull would fill
    EXPECT_EQ(polygon->bounds().size().y, 150);

    // A ball dropped into the cup comes to rest on its inner bottom, below the arms' tops.
    GameObject* ball = Ball("Ball", {0, 300}, 15);
    Frames(150);
    EXPECT_NEAR(ball->transform()->position().y, 35.5, 1);  // with the polygon's skin
    EXPECT_NEAR(ball->transform()->position().x, 0, 1);

    // Turned upside down and raised, the cup is an arch: a ball released in the hollow falls
    // out through the gap and lands on the floor below.
    cup->transform()->set_position({0, 400});
    cup->transform()->set_eulerAngles({0, 0, 180});
    Floor();
    ball->transform()->set_position({0, 300});  // inside the arch's hollow (y 250..380)
    ball->GetComponent<Rigidbody2D>()->set_velocity({});
    Frames(150);
    EXPECT_NEAR(ball->transform()->position().y, 25.5, 1);
    EXPECT_NEAR(ball->transform()->position().x, 0, 1);
}

TEST_F(Physics2DQueryTest, SelfCrossingOutlineStillCollides) {
    auto* bowTie = GameObject::Create("BowTie")->AddComponent<PolygonCollider2D>();
    bowTie->set_points({{-100, -50}, {100, 50}, {100, -50}, {-100, 50}});
    EXPECT_TRUE(bowTie->OverlapPoint({-80, 0}));
    EXPECT_TRUE(bowTie->OverlapPoint({80, 0}));
    EXPECT_FALSE(bowTie->OverlapPoint({0, 40}));
    EXPECT_TRUE(bowTie->Pieces(0).selfCrossing);
}

TEST_F(Physics2DQueryTest, OutlinesBox2DCannotTakeAreSkippedAndLoggedOnce) {
    LogCapture capture;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        std::vector<Vector2> points;
    };
    for (const Case& c : {Case{"One", {{0, 0}}}, Case{"Two", {{0, 0}, {50, 0}}},
                          Case{"Line", {{0, 0}, {50, 0}, {100, 0}}}, Case{"Sliver", {{0, 0}, {100, 0}, {100, 0.001f}}},
                          Case{"Dust", {{0, 0}, {0.1f, 0}, {0.1f, 0.1f}, {0, 0.1f}}},
                          Case{"NaN", {{0, 0}, {100, 0}, {nan, 100}, {0, 100}}}}) {
        SCOPED_TRACE(c.name);
        GameObject* go = GameObject::Create(c.name);
        auto* polygon = go->AddComponent<PolygonCollider2D>();
        polygon->set_points(c.points);
        EXPECT_EQ(Physics2D::OverlapPoint({0.05f, 0.0001f}), nullptr);
        polygon->set_offset({1, 1});  // rebuilt: still skipped, not logged again
        Frames(1);
        EXPECT_EQ(capture.Count(std::string("on '") + c.name + "'"), 1u);
        Destroy(go);
        Frames(1);
    }
    // Edges: a single point is no line, a point that is not a number spoils the line.
    auto* edge = GameObject::Create("Edge")->AddComponent<EdgeCollider2D>();
    edge->set_points({{0, 0}});
    Frames(1);
    edge->set_points({{0, 0}, {nan, 0}});
    Frames(1);
    // Tiny pieces of an otherwise good outline are dropped, the rest stays.
    auto* mixed = GameObject::Create("Mixed")->AddComponent<PolygonCollider2D>();
    mixed->set_pathCount(2);
    mixed->SetPath(0, {{300, 0}, {400, 0}, {400, 100}});
    mixed->SetPath(1, {{500, 0}, {500.1f, 0}, {500.1f, 0.1f}});
    EXPECT_EQ(Physics2D::OverlapPoint({390, 10})->gameObject()->name(), "Mixed");
    mixed->SetPath(5, {});
    EXPECT_TRUE(capture.Contains("path 5 is outside 0..1"));
}

TEST_F(Physics2DQueryTest, BoundsAreWorldSpaceAndWorkWhileInactive) {
    GameObject* go = Box("Plate", {50, 20}, {40, 10});
    go->transform()->set_position({50, 20, 3});
    go->SetActive(false);
    Bounds b = go->GetComponent<Collider2D>()->bounds();
    EXPECT_NEAR(b.center.x, 50, 1e-4);
    EXPECT_NEAR(b.center.y, 20, 1e-4);
    EXPECT_NEAR(b.center.z, 3, 1e-4);
    EXPECT_NEAR(b.size().x, 40, 1e-4);
    EXPECT_NEAR(b.size().y, 10, 1e-4);
    EXPECT_FALSE(go->GetComponent<Collider2D>()->OverlapPoint({50, 20}));  // not in the world while inactive
}

}  // namespace
