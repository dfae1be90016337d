/*
 * Exercises the stroke engine: touches go in through Down, Move, Up and Drag, and the tests
 * inspect the stroke objects left under the canvas. A stroke begins on touch, gains points as the
 * finger travels, and is finished on release or on leaving the surface, when it gets its final
 * collider, body and mass. Settings are public fields of the manager and are changed before the
 * touch they should affect. The second fixture uses tiny widths and no spring so that outlines can
 * be compared point by point.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/Catalogues.h"
#include "drawing/DestroyPath.h"
#include "drawing/DrawingManager.h"
#include "drawing/FreezeMoving.h"
#include "drawing/InkListManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TargetJoint2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "framework/GameSaveData.h"
#include "tests/drawing/DrawingTestScene.h"

using engine::RigidbodyType2D;
using engine::Vector2;
using engine::Vector3;

namespace {

class DrawingManagerTest : public DrawingTestScene {
protected:
    // Gives null when no stroke has that name, which the tests use to show that a stroke is gone.
    engine::GameObject* Stroke(const std::string& name) const {
        for (engine::GameObject* s : Strokes())
            if (s->name() == name) return s;
        return nullptr;
    }
    std::vector<std::string> StrokeNames() const {
        std::vector<std::string> names;
        for (engine::GameObject* s : Strokes()) names.push_back(s->name());
        return names;
    }
};

TEST_F(DrawingManagerTest, StrokesAreNamedInOrderAndATapGivesItsNumberBack) {
    Drag({{-100, 0}, {100, 0}});
    Drag({{-100, 100}, {100, 100}});
    EXPECT_EQ(StrokeNames(), (std::vector<std::string>{"Drawing0", "Drawing1"}));

    Down({0, -100});
    EXPECT_NE(Stroke("Drawing2"), nullptr);  // a stroke object exists from the first frame
    Up({0, -100});
    EXPECT_EQ(Stroke("Drawing2"), nullptr);
    // A tap leaves no stroke, and its number is handed back. The next real stroke is therefore
    // Drawing2 again and the names have no gap.
    EXPECT_EQ(DrawingManager::cloneNumber, 2);
    EXPECT_FALSE(manager->clone);

    Drag({{-100, -200}, {100, -200}});
    EXPECT_EQ(StrokeNames(), (std::vector<std::string>{"Drawing0", "Drawing1", "Drawing2"}));
}

TEST_F(DrawingManagerTest, ACopyOfTheEngineHasPointListsOfItsOwn) {
    Drag({{-100, 0}, {100, 0}});
    engine::GameObject* copy = engine::Instantiate(manager->gameObject());
    auto* other = copy->GetComponent<DrawingManager>();
    ASSERT_NE(other, nullptr);
    // The list is held through a pointer, so a plain member copy would share it and drawing with
    // one engine would change the other. The contents must be equal but the lists separate, while
    // the parent object stays shared.
    EXPECT_NE(other->newVerticies, manager->newVerticies);
    EXPECT_EQ(*other->newVerticies, *manager->newVerticies);
    EXPECT_EQ(other->widthEnd, manager->widthEnd);
    EXPECT_EQ(other->cloneParent.get(), manager->cloneParent.get());
}

TEST_F(DrawingManagerTest, FinishedStrokesLieOnTheDrawingLayerAsFixedBodiesThatDoNotDrift) {
    Drag({{-150, -150}, {150, 150}});
    // The strokes overlap on purpose: movable bodies would be pushed apart by the solver, so the
    // positions checked after two seconds show that they are fixed.
    Drag({{-150, 150}, {150, -150}});  // crossing the first one
    ASSERT_EQ(Strokes().size(), 2u);
    std::vector<engine::Bounds> before;
    for (engine::GameObject* s : Strokes()) {
        EXPECT_EQ(s->layer(), content::kDrawingLayer);
        EXPECT_EQ(s->tag(), "Drawing");
        EXPECT_EQ(s->GetComponent<engine::Rigidbody2D>()->bodyType(), RigidbodyType2D::Static);
        EXPECT_GE(s->GetComponent<engine::PolygonCollider2D>()->points().size(), 6u);
        before.push_back(s->GetComponent<engine::PolygonCollider2D>()->bounds());
    }
    Frames(120);
    for (size_t i = 0; i < Strokes().size(); ++i) {
        engine::Bounds now = Strokes()[i]->GetComponent<engine::PolygonCollider2D>()->bounds();
        EXPECT_NEAR(now.center.x, before[i].center.x, 1e-3f);
        EXPECT_NEAR(now.center.y, before[i].center.y, 1e-3f);
    }
}

TEST_F(DrawingManagerTest, TheLineFollowsTheFingerClosely) {
    Down({-250, 0});
    float worst = 0;
    for (int i = 1; i <= 30; ++i) {
        // 15 units a frame at 60 frames a second make 900 a second; after 30 steps the finger is
        // at -250 + 450 = 200.
        Move({-250 + i * 15.0f, 0});  // 900 units a second, a brisk mouse stroke
        // While a stroke is being drawn, posCount serves as the index of its newest point, the tip
        // of the line.
        Vector3 tip = manager->pathLineRenderer->GetPosition(manager->posCount);
        worst = std::max(worst, std::fabs(tip.x - (-250 + i * 15.0f)));
    }
    // A new point is taken every 10 units, so the tip trails by the point spacing and the
    // drawing point's spring at most.
    EXPECT_LT(worst, 10.0f + 10.0f);
    Frames(5);  // the finger rests: the drawing point settles on it
    Vector3 pointer = manager->mousePointer->transform()->position();
    EXPECT_NEAR(pointer.x, 200.0f, 0.5f);
    EXPECT_NEAR(pointer.y, 0.0f, 0.5f);
    Up({200, 0});
}

TEST_F(DrawingManagerTest, TheInkLimitIsOvershotByAtMostOnePoint) {
    manager->lenghLimit = 3000;
    Down({-200, 0});
    Move({-180, 0});
    Move({-160, 0});
    // Puts the used length just below the limit instead of drawing 3000 units. The limit is tested
    // before a point is added, so one more point is still taken and carries the length past 3000.
    manager->lineLength = 2999.5f;
    Move({-140, 0});
    Move({-120, 0});
    const float reached = manager->lineLength;
    const int points = manager->posCount;
    EXPECT_GT(reached, 3000.0f);
    EXPECT_LT(reached, 2999.5f + 40.0f);
    for (int i = 0; i < 10; ++i) Move({-100.0f + i * 20.0f, 0});
    // Once the limit is passed neither the length nor the point count may change, however far the
    // finger goes.
    EXPECT_EQ(manager->lineLength, reached);
    EXPECT_EQ(manager->posCount, points);
    // With the ink used up, leaving the surface no longer ends the stroke: only the release does.
    Move({0, 600});
    EXPECT_TRUE(manager->isDrawing);
    Up({0, 600});
    EXPECT_FALSE(manager->isDrawing);
    EXPECT_EQ(Strokes().size(), 1u);
}

TEST_F(DrawingManagerTest, UnlimitedInkGrowsWithoutEnd) {
    // A limit of 0 means no limit, so a length far above the usual 3000 must not stop the stroke.
    manager->lenghLimit = 0;
    manager->lineLength = 1.0e6f;
    Drag({{-200, 0}, {200, 0}});
    // The drag is 400 units long. The line trails the finger and grows in steps, so a little less
    // than the full distance is required.
    EXPECT_GT(manager->lineLength, 1.0e6f + 350.0f);
}

TEST_F(DrawingManagerTest, LeavingTheSurfaceEndsTheStrokeAndComingBackDoesNotResumeIt) {
    Down({0, 300});
    for (int i = 1; i <= 10; ++i) Move({0, 300 + i * 20.0f});  // the area's top edge is at 450
    EXPECT_FALSE(manager->isDrawing);
    ASSERT_EQ(Strokes().size(), 1u);
    engine::LineRenderer* line = Strokes()[0]->GetComponent<engine::LineRenderer>();
    const int count = line->positionCount();
    // The frame that sees the finger off the edge still takes its point, then ends the stroke.
    EXPECT_LT(line->GetPosition(count - 1).y, 450.0f + 20.0f);
    // The finger comes back inside while still down. The stroke has ended, so neither a new stroke
    // nor further points may appear before a new touch.
    for (int i = 1; i <= 10; ++i) Move({0, 500 - i * 20.0f});
    Up({0, 300});
    EXPECT_EQ(Strokes().size(), 1u);
    EXPECT_EQ(line->positionCount(), count);
}

TEST_F(DrawingManagerTest, ATouchOffTheSurfaceDrawsNothingLeavesEarlierStrokesAloneAndStillRunsTheMatch) {
    // With this off, finished strokes become movable bodies and carry a FreezeMoving component
    // that holds them while another stroke is being drawn.
    manager->fixedPosition = false;
    Drag({{-100, 0}, {100, 0}});
    ASSERT_EQ(Strokes().size(), 1u);
    auto* body = Strokes()[0]->GetComponent<engine::Rigidbody2D>();
    ASSERT_NE(Strokes()[0]->GetComponent<FreezeMoving>(), nullptr);
    Frames(1);
    EXPECT_EQ(body->bodyType(), RigidbodyType2D::Dynamic);

    engine::LogCapture log;
    Drag({{0, 600}, {50, 620}});  // above the draw area
    EXPECT_EQ(Strokes().size(), 1u);
    // A touch that never started a stroke must not leave earlier ones frozen: they have to be
    // movable again after it.
    EXPECT_EQ(body->bodyType(), RigidbodyType2D::Dynamic);
    // The match ran at the end of that touch (there are no candidates in this scene).
    EXPECT_EQ(log.Count("no candidate weapons"), 1u);
}

TEST_F(DrawingManagerTest, EarlierStrokesHoldStillWhileANewOneIsDrawn) {
    manager->fixedPosition = false;
    manager->gravityScale = 1;  // finished strokes fall
    Drag({{-100, 300}, {100, 300}});
    auto* body = Strokes()[0]->GetComponent<engine::Rigidbody2D>();
    Frames(2);
    Down({-100, -300});
    Frames(1);
    // Measured one frame into the new touch, when the falling stroke has already been stopped;
    // from here on its height must not change at all.
    const float y = body->position().y;
    for (int i = 1; i <= 10; ++i) Move({-100 + i * 20.0f, -300});
    EXPECT_EQ(body->bodyType(), RigidbodyType2D::Static);
    EXPECT_EQ(body->position().y, y);
    Up({100, -300});
    Frames(10);
    EXPECT_EQ(body->bodyType(), RigidbodyType2D::Dynamic);
    // Holding is temporary: after the release the stroke is dynamic again and goes on falling.
    EXPECT_LT(body->position().y, y - 1.0f);
}

TEST_F(DrawingManagerTest, StrokesExpireTheirLifeTimeAfterTheirOwnRelease) {
    manager->isPermanent = false;
    manager->lifeTime = 3;
    Drag({{-100, 0}, {100, 0}});
    Frames(60);
    Drag({{-100, 100}, {100, 100}});
    ASSERT_EQ(Strokes().size(), 2u);
    // A life of 3 s is 180 frames. 60 have passed before the second stroke and 12 are allowed for
    // drawing it, so the first expires by the end of this wait. The second has then lived about
    // 108 frames, and the next 80 take it past 180.
    Frames(180 - 60 - 12);
    EXPECT_EQ(StrokeNames(), (std::vector<std::string>{"Drawing1"}));
    Frames(80);
    EXPECT_TRUE(Strokes().empty());
}

TEST_F(DrawingManagerTest, StrokesKeepTheInkTheyWereDrawnWith) {
    content::BuildCatalogues(nullptr);
    InkListManager* inks = InkListManager::Instance();
    ASSERT_NE(inks, nullptr);
    // Finds the first ink of a type in the catalogue, or -1, so the test does not depend on the
    // inks' positions.
    auto first = [&](InkListManager::Type type) {
        for (int i = 0; i < inks->GetNum(); ++i)
            if (inks->GetType(i) == type) return i;
        return -1;
    };
    const int plain = 2, rainbow = first(InkListManager::Type::RAINBOW), neon = first(InkListManager::Type::NEON_0),
              neon2 = first(InkListManager::Type::NEON_2);
    ASSERT_GE(rainbow, 0);
    ASSERT_GE(neon, 0);
    ASSERT_GE(neon2, 0);

    const int inkNos[] = {plain, rainbow, neon, neon2};
    for (int i = 0; i < 4; ++i) {
        GameSaveData::SetSelectInkNo(inkNos[i], false);
        Drag({{-100, -300 + i * 150.0f}, {100, -300 + i * 150.0f}});
    }
    // Another ink is selected after drawing, so a stroke that looked up the current ink instead of
    // keeping its own would fail below.
    GameSaveData::SetSelectInkNo(0, false);
    ASSERT_EQ(Strokes().size(), 4u);
    auto line = [&](int i) { return Strokes()[static_cast<size_t>(i)]->GetComponent<engine::LineRenderer>(); };

    EXPECT_EQ(line(0)->startColor(), inks->GetColor(plain));
    EXPECT_EQ(line(0)->endColor(), inks->GetColor(plain));
    // Rainbow and neon lines are drawn in white because their look comes from the material; a
    // vertex colour would tint it again.
    EXPECT_EQ(line(1)->startColor(), engine::Color::white());
    EXPECT_EQ(line(1)->sharedMaterial(), inks->rainbowMat0);
    // Each neon stroke has its own tinted copy of the neon material.
    EXPECT_EQ(line(2)->startColor(), engine::Color::white());
    ASSERT_TRUE(line(2)->hasOwnMaterial());
    EXPECT_EQ(line(2)->activeMaterial()->GetColor(engine::Material::kColor), inks->GetColor(neon));
    EXPECT_EQ(line(3)->activeMaterial()->GetColor(engine::Material::kColor), inks->GetColor(neon2));
    // The shared neon material must stay white. If a stroke tinted it directly, every neon stroke
    // would take the colour of the last one.
    EXPECT_EQ(inks->neonMat->GetColor(engine::Material::kColor), engine::Color::white());
    EXPECT_EQ(line(2)->numCapVertices, 0);
}

// Settings for the geometry examples: tiny widths, and the drawing point moved by the test
// itself (no spring) so that the points are exact.
class StrokeExampleTest : public DrawingManagerTest {
protected:
    void SetUp() override {
        DrawingManagerTest::SetUp();
        manager->widthStart = 0.2f;
        manager->widthEnd = 0.2f;
        manager->verticesDistance = 0.5f;
        manager->massCenterPrecision = 10;
        manager->fixedPosition = false;
        // Without the joint nothing pulls the drawing point any more; it stays exactly where
        // MoveBoth puts it.
        engine::Destroy(manager->mousePointer->GetComponent<engine::TargetJoint2D>());
        // Destroy takes effect at the end of a frame, so one has to pass before the first touch.
        Frames(1);
    }
    void MoveBoth(Vector2 world) {
        // The drawing point is moved before the finger, so the frame run by Move takes its sample
        // at the exact position. Its z is kept.
        Vector3 p = manager->mousePointer->transform()->position();
        manager->mousePointer->transform()->set_position({world.x, world.y, p.z});
        Move(world);
    }
};

TEST_F(StrokeExampleTest, AStraightPolygonStrokeGetsTheRectangleOutlineAndItsCentreOfMass) {
    manager->dynamicMass = true;
    manager->massScale = 2;
    Down({0, 0});
    // Read during the stroke, because the release replaces the mass with the computed one.
    const float templateMass = manager->pathRigidbody->mass();
    MoveBoth({1, 0});
    Up({1, 0});
    ASSERT_EQ(Strokes().size(), 1u);
    engine::GameObject* s = Strokes()[0];
    const auto& outline = s->GetComponent<engine::PolygonCollider2D>()->points();
    // The outline lies half the width, 0.1, to each side of the line. It runs back along the upper
    // side from end to start, then forward along the lower side.
    const std::vector<Vector2> expected{{1, 0.1f}, {0, 0.1f}, {0, -0.1f}, {1, -0.1f}};
    ASSERT_EQ(outline.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(outline[i].x, expected[i].x, 1e-4f);
        EXPECT_NEAR(outline[i].y, expected[i].y, 1e-4f);
    }
    // A precision of 10 splits the one segment into ten steps, which gives 11 samples from 0 to 1.
    // Their mean is the centre of mass at 0.5.
    EXPECT_EQ(manager->centerOfMassCount, 11);
    auto* body = s->GetComponent<engine::Rigidbody2D>();
    EXPECT_NEAR(body->centerOfMass().x, 0.5f, 1e-5f);
    EXPECT_NEAR(body->centerOfMass().y, 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(body->mass(), (templateMass + 2) * 2);
    // The line is rewritten from the collider points without the release point.
    auto* line = s->GetComponent<engine::LineRenderer>();
    ASSERT_EQ(line->positionCount(), 2);
    EXPECT_EQ(line->GetPosition(1), Vector3(1, 0, 0));
}

TEST_F(StrokeExampleTest, AnEdgeStrokeOfTwoColliderPointsKeepsAnEdgeOfOnePoint) {
    manager->colliderType = ColliderTypeChoices::Edge_Collider;
    Down({0, 0});
    MoveBoth({1, 0});
    Up({1, 0});
    ASSERT_EQ(Strokes().size(), 1u);
    EXPECT_EQ(Strokes()[0]->GetComponent<engine::PolygonCollider2D>(), nullptr);
    auto* edge = Strokes()[0]->GetComponent<engine::EdgeCollider2D>();
    ASSERT_NE(edge, nullptr);
    // The edge leaves out the last collider point, so of (0, 0) and (1, 0) only the first remains.
    EXPECT_EQ(edge->points(), std::vector<Vector2>{Vector2(0, 0)});
}

TEST_F(StrokeExampleTest, CutAfterCollisionEndsTheLineWhereThePointFirstTouchedACollider) {
    manager->overlapHandling = overlapHandlingChoices::Cut_After_Collision;
    engine::GameObject* block = engine::GameObject::Create("Block");
    block->transform()->set_position({3, 0, 0});
    block->AddComponent<engine::BoxCollider2D>();  // a unit box from x 2.5 to 3.5
    Down({0, 0});
    // The points at 4, 5 and 6 lie beyond the block, yet they are dropped as well: the line ends
    // at the first contact and does not resume behind it.
    for (int x = 1; x <= 6; ++x) MoveBoth({static_cast<float>(x), 0});
    Up({6, 0});
    ASSERT_EQ(Strokes().size(), 1u);
    auto* line = Strokes()[0]->GetComponent<engine::LineRenderer>();
    ASSERT_EQ(line->positionCount(), 3);  // 0, 1, 2: the point at 3 is inside the block
    EXPECT_EQ(line->GetPosition(2), Vector3(2, 0, 0));
}

}  // namespace
