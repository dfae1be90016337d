// Bodies: falling and landing, units, mass kept across changes, write-back, constraints,
// bodies shared by child colliders, the target joint.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/TargetJoint2D.h"
#include "tests/engine/physics/PhysicsTestKit.h"

using namespace engine;
using physics_test::ContactLog;

namespace {

class Physics2DBodyTest : public physics_test::PhysicsTest {};

TEST_F(Physics2DBodyTest, DroppedBoxLandsOnStaticFloor) {
    Floor();
    GameObject* box = Box("Crate", {0, 300}, {40, 40}, RigidbodyType2D::Dynamic);
    box->transform()->set_localPosition({0, 300, 7});
    auto* log = box->AddComponent<ContactLog>();
    // The fall of about 268 units at 981 units/s^2 takes some 0.74 s, or 45 frames; the rest of
    // the 180 let the box settle, so that the height and speed below are those of a body at rest.
    Frames(180);
    Vector3 p = box->transform()->position();
    // Floor top 10, half the box 20, and Box2D's polygon skins (1 unit each) less its slop.
    EXPECT_NEAR(p.y, 31.5, 1);
    EXPECT_NEAR(p.x, 0, 0.5);
    EXPECT_EQ(p.z, 7);  // z is the game's, not the physics'
    EXPECT_LT(box->GetComponent<Rigidbody2D>()->velocity().magnitude(), 1.0f);
    EXPECT_EQ(log->Count("CollisionEnter:Floor"), 1);
    // An ASSERT, not an EXPECT: front() on an empty vector is undefined, so the test has to end
    // here if no collision was recorded. The same goes for contacts[0] below.
    ASSERT_FALSE(log->collisions.empty());
    const Collision2D& c = log->collisions.front();
    EXPECT_EQ(c.otherCollider, box->GetComponent<Collider2D>());
    ASSERT_FALSE(c.contacts.empty());
    EXPECT_NEAR(c.contacts[0].normal.y, 1, 1e-3);  // from the floor towards the box
    // The sign is the point here: the box strikes at about 981 * 0.74 = 726 units/s downwards, and
    // the floor's velocity relative to it is therefore positive.
    EXPECT_GT(c.relativeVelocity.y, 400.0f);  // seen from the box, the floor comes up at it
}

TEST_F(Physics2DBodyTest, GravityIsInWorldUnits) {
    GameObject* ball = Ball("Ball", {0, 0}, 10);
    Frames(60);
    // One second of 981 units/s^2, integrated by semi-implicit Euler at 60 Hz.
    EXPECT_NEAR(ball->GetComponent<Rigidbody2D>()->velocity().y, -981, 1);
    // Each step adds to the velocity first and then moves by it, so n steps cover g * dt^2 *
    // n(n+1)/2. For n = 60 that is 981 / 3600 * 1830 = 498.7, not the 490.5 of the smooth formula,
    // and the tolerance of 2 tells the two apart.
    EXPECT_NEAR(ball->transform()->position().y, -0.5 * 981 * (1 + 1.0 / 60), 2);

    Physics2D::set_gravity({0, 0});
    auto* rb = ball->GetComponent<Rigidbody2D>();
    rb->set_velocity({600, 0});
    float x = ball->transform()->position().x;
    Frames(1);
    EXPECT_NEAR(ball->transform()->position().x - x, 10, 1e-2);  // 600 units/s for 1/60 s
}

TEST_F(Physics2DBodyTest, ImpulsesAndForcesScaleByMass) {
    Physics2D::set_gravity({0, 0});
    auto* rb = Ball("Ball", {0, 0}, 10)->GetComponent<Rigidbody2D>();
    rb->set_mass(5);
    rb->AddForce({500, 0}, ForceMode2D::Impulse);  // before its first sync: the body is made for it
    // Read with no step in between: an impulse changes the velocity at once, by 500 / 5 = 100.
    EXPECT_NEAR(rb->velocity().x, 100, 1e-3);
    // Clears the 100 left by the impulse, which would otherwise be added to what the force gives.
    rb->set_velocity({});
    rb->AddForce({3000, 0});  // one step of 600 units/s^2
    // A plain force acts over the step: 3000 / 5 = 600 units/s^2, and 600 / 60 = 10 units/s after
    // one frame.
    Frames(1);
    EXPECT_NEAR(rb->velocity().x, 10, 1e-3);
}

TEST_F(Physics2DBodyTest, MassAndCentreSurviveTypeAndColliderChanges) {
    Physics2D::set_gravity({0, 0});
    // Starts kinematic on purpose. Box2D gives mass to dynamic bodies alone, so a mass and centre
    // set now must be remembered and applied when the type changes to dynamic.
    GameObject* go = Box("Stroke", {0, 0}, {100, 20}, RigidbodyType2D::Kinematic);
    auto* rb = go->GetComponent<Rigidbody2D>();
    rb->set_mass(5);
    rb->set_centerOfMass({30, 0});
    Frames(1);
    rb->set_bodyType(RigidbodyType2D::Dynamic);
    EXPECT_FLOAT_EQ(rb->mass(), 5);
    EXPECT_NEAR(rb->centerOfMass().x, 30, 1e-3);
    EXPECT_NEAR(rb->worldCenterOfMass().x, 30, 1e-3);

    // A collider change makes Box2D recompute the mass from the shapes; ours comes back.
    auto* extra = go->AddComponent<CircleCollider2D>();
    // The box has an area of 2000 and the circle about 7854, out at x = -200. A centre worked out
    // from these shapes would lie near x = -159, so the 30 expected below cannot come from them by
    // chance.
    extra->set_radius(50);
    extra->set_offset({-200, 0});
    rb->set_bodyType(RigidbodyType2D::Static);
    rb->set_bodyType(RigidbodyType2D::Dynamic);
    Frames(1);
    EXPECT_NEAR(rb->centerOfMass().x, 30, 1e-3);
    rb->AddForce({500, 0}, ForceMode2D::Impulse);
    EXPECT_NEAR(rb->velocity().x, 100, 1e-2);  // mass 5, not the shapes' area
    // An impulse through the centre of mass does not spin the body.
    rb->set_velocity({});
    // The speed was cleared above, so what is left to see is spin. Had the centre slipped back to
    // the body's origin, this impulse would act on an arm of 30 and turn the body.
    rb->AddForceAtPosition({0, 500}, rb->worldCenterOfMass(), ForceMode2D::Impulse);
    EXPECT_NEAR(rb->angularVelocity(), 0, 1e-3);
}

TEST_F(Physics2DBodyTest, CentreFollowsTheCollidersUntilSet) {
    GameObject* go = Box("Lump", {0, 0}, {20, 20}, RigidbodyType2D::Dynamic);
    go->GetComponent<BoxCollider2D>()->set_offset({40, 0});
    auto* rb = go->GetComponent<Rigidbody2D>();
    // No frame runs anywhere in this test, so reading the centre must already take in the offset
    // written just before. Box and body share one object, hence the centre is the offset itself.
    EXPECT_NEAR(rb->centerOfMass().x, 40, 1e-3);
    rb->set_centerOfMass({0, 0});
    // Moves the box again after a centre was set by hand: from then on the colliders no longer
    // decide it, and it stays at 0 instead of going to 80.
    go->GetComponent<BoxCollider2D>()->set_offset({80, 0});
    EXPECT_NEAR(rb->centerOfMass().x, 0, 1e-3);
}

TEST_F(Physics2DBodyTest, WriteBackMovesXYAndTurnOnly) {
    Physics2D::set_gravity({0, 0});
    GameObject* go = Box("Spinner", {0, 0}, {40, 20}, RigidbodyType2D::Dynamic);
    go->transform()->set_eulerAngles({0, 0, 30});
    go->transform()->set_position({100, 50, -5});
    auto* rb = go->GetComponent<Rigidbody2D>();
    // With drag the turn would fall short of the full 90 degrees that the end angle counts on.
    rb->set_angularDrag(0);
    rb->set_angularVelocity(90);
    rb->set_velocity({60, 0});
    // One second of motion: x goes from 100 to 160 at 60 units/s, and the turn from 30 to 120
    // degrees at 90 degrees/s. A start angle other than 0 shows that the body took over the
    // transform's turn before it was stepped.
    Frames(60);
    Vector3 p = go->transform()->position();
    EXPECT_NEAR(p.x, 160, 0.1);
    EXPECT_NEAR(p.y, 50, 0.1);
    EXPECT_EQ(p.z, -5);
    EXPECT_NEAR(go->transform()->eulerAngles().z, 120, 0.1);
    EXPECT_NEAR(rb->rotation(), 120, 0.1);
}

TEST_F(Physics2DBodyTest, TransformWrittenByTheGameTeleportsTheBody) {
    GameObject* go = Ball("Ball", {0, 500}, 10);
    Frames(10);
    go->transform()->set_position({300, 500});
    EXPECT_NEAR(go->GetComponent<Rigidbody2D>()->position().x, 0, 1e-3);  // not synced before a query or step
    Frames(1);
    // Only x is compared, as gravity goes on acting during the step and y has already left 500.
    EXPECT_NEAR(go->transform()->position().x, 300, 1e-2);
    EXPECT_NEAR(go->GetComponent<Rigidbody2D>()->position().x, 300, 1e-2);
}

TEST_F(Physics2DBodyTest, Constraints) {
    Floor();
    struct Case {
        RigidbodyConstraints2D constraints;
        bool xMoves, yMoves, turns;
    };
    for (Case c : {Case{RigidbodyConstraints2D::None, true, true, true},
                   Case{RigidbodyConstraints2D::FreezePositionX, false, true, true},
                   Case{RigidbodyConstraints2D::FreezePositionY, true, false, true},
                   Case{RigidbodyConstraints2D::FreezeRotation, true, true, false}}) {
        SCOPED_TRACE(static_cast<int>(c.constraints));
        GameObject* go = Box("Crate", {0, 300}, {40, 40}, RigidbodyType2D::Dynamic);
        auto* rb = go->GetComponent<Rigidbody2D>();
        rb->set_constraints(c.constraints);
        rb->set_velocity({120, 0});
        rb->set_angularVelocity(200);
        // Long enough for each free motion to pass the threshold of 1, short enough to stay off
        // the floor: x moves 120 / 3 = 40, the turn is up to 200 / 3 = 67 degrees, and the fall is
        // 981 / 3600 * 210 = 57 units, which leaves the crate near y = 243.
        Frames(20);
        Vector3 p = go->transform()->position();
        // Comparing two truth values checks both directions: a free axis must move by more than 1
        // and a frozen one must not.
        EXPECT_EQ(std::fabs(p.x) > 1, c.xMoves);
        EXPECT_EQ(std::fabs(p.y - 300) > 1, c.yMoves);
        EXPECT_EQ(std::fabs(rb->rotation()) > 1, c.turns);
        Destroy(go);
        // Destroyed objects are freed at the end of a frame, so one frame runs before the next
        // case puts a new crate in the same place.
        Frames(1);
    }
}

TEST_F(Physics2DBodyTest, KinematicMovePositionSweepsAndStops) {
    Floor();
    GameObject* crate = Box("Crate", {100, 30}, {40, 40}, RigidbodyType2D::Dynamic);
    Frames(30);
    GameObject* pusher = Box("Pusher", {0, 40}, {40, 60}, RigidbodyType2D::Kinematic);
    auto* rb = pusher->GetComponent<Rigidbody2D>();
    // Counting from 1 makes the last target 4 * 30 = 120. The pusher's right side reaches the
    // crate's left side at x = 80 when i is 15, and the other 15 moves of 4 units push the crate
    // on towards 160.
    for (int i = 1; i <= 30; ++i) {
        rb->MovePosition({4.0f * i, 40});
        Frames(1);
    }
    EXPECT_NEAR(pusher->transform()->position().x, 120, 0.1);
    // During each step the sweep amounts to 240 units/s; if that speed stayed on the body, the
    // pusher would drift on once the calls stop.
    EXPECT_NEAR(rb->velocity().x, 0, 1e-3);  // the move does not leave a velocity behind
    EXPECT_GT(crate->transform()->position().x, 135);  // pushed out of the way
}

TEST_F(Physics2DBodyTest, ChildCollidersBelongToTheNearestBodyAbove) {
    GameObject* fighter = GameObject::Create("Fighter");
    auto* rb = fighter->AddComponent<Rigidbody2D>();
    GameObject* arm = GameObject::Create("Arm", fighter->transform());
    GameObject* hand = GameObject::Create("Hand", arm->transform());
    hand->transform()->set_localPosition({50, 0});
    auto* c = hand->AddComponent<BoxCollider2D>();
    c->set_size({20, 20});
    EXPECT_EQ(c->attachedRigidbody(), rb);
    // Half a second of falling covers 981 / 3600 * 465 = 127 units, past the 100 asked for below.
    Frames(30);
    EXPECT_LT(hand->transform()->position().y, -100);  // falls with the fighter
    EXPECT_NEAR(hand->transform()->localPosition().x, 50, 1e-3);
    // Moved against its body (an animated hand), the collider is rebuilt where it now is.
    hand->transform()->set_localPosition({-50, 0});
    Vector2 moved = hand->transform()->position();
    // Asked without a frame in between, so the query itself has to notice that the hand moved
    // against its body.
    EXPECT_EQ(Physics2D::OverlapPoint(moved), c);
    // No mass was set, so this is the default, and rebuilding the child's shape must not replace
    // it with one worked out from the shape's area.
    EXPECT_FLOAT_EQ(rb->mass(), 1);

    // Without the body the collider stays where it is, as a static collider of its own.
    Destroy(rb);
    EXPECT_EQ(c->attachedRigidbody(), nullptr);
    Frames(1);
    // The height is taken after the frame in which the body is freed. The fall up to then does not
    // count, and ten more frames must not move the hand.
    float y = hand->transform()->position().y;
    Vector2 at = hand->transform()->position();
    Frames(10);
    EXPECT_NEAR(hand->transform()->position().y, y, 1e-3);
    EXPECT_EQ(Physics2D::OverlapPoint(at), c);
}

TEST_F(Physics2DBodyTest, NotSimulatedBodyLeavesTheWorldAndKeepsItsState) {
    Floor();
    GameObject* ball = Ball("Ball", {0, 200}, 10);
    auto* rb = ball->GetComponent<Rigidbody2D>();
    Frames(5);
    rb->set_simulated(false);
    float y = ball->transform()->position().y;
    Frames(30);
    // Compared exactly: while the body is out of the simulation nothing may write to the
    // transform, not even a rounding error.
    EXPECT_EQ(ball->transform()->position().y, y);
    EXPECT_EQ(Physics2D::OverlapPoint(ball->transform()->position()), nullptr);
    rb->set_simulated(true);
    Frames(120);
    // Floor top 10 and radius 10, plus the floor's polygon skin of 1 less the slop of 0.5. The
    // ball is a circle and has no skin of its own, unlike the box that rests at 31.5.
    EXPECT_NEAR(ball->transform()->position().y, 20.5, 1);
}

TEST_F(Physics2DBodyTest, SleepingAndWakeUp) {
    Floor();
    auto* rb = Box("Crate", {0, 30}, {40, 40}, RigidbodyType2D::Dynamic)->GetComponent<Rigidbody2D>();
    // Box2D lets a body sleep only after it has lain still for a while, half a second by default,
    // so the crate needs time to settle and then to rest.
    Frames(120);
    EXPECT_TRUE(rb->IsSleeping());
    rb->WakeUp();
    EXPECT_FALSE(rb->IsSleeping());
}

TEST_F(Physics2DBodyTest, ScaleChangeRebuildsTheShape) {
    GameObject* go = Box("Plate", {0, 0}, {10, 10});
    // The half size is 5, so x = 8 lies outside until the scale of 2 makes it 10. No frame runs in
    // this test; each query has to pick up the new scale by itself.
    EXPECT_EQ(Physics2D::OverlapPoint({8, 0}), nullptr);
    go->transform()->set_localScale({2, 2, 1});
    EXPECT_EQ(Physics2D::OverlapPoint({8, 0}), go->GetComponent<Collider2D>());
    // A parent's scale counts too (a sword hangs at a tiny scale under the hand).
    GameObject* parent = GameObject::Create("Hand");
    go->transform()->SetParent(parent->transform(), false);
    go->transform()->set_localScale({1, 1, 1});
    parent->transform()->set_localScale({0.5f, 0.5f, 1});
    // Own scale 1 under a parent's 0.5 gives a half size of 2.5, which falls between the two
    // points asked for, 3 and 2.
    EXPECT_EQ(Physics2D::OverlapPoint({3, 0}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({2, 0}), go->GetComponent<Collider2D>());
}

TEST_F(Physics2DBodyTest, SharedMaterialSetsBounceAndFriction) {
    // The first number is the friction, the second the bounce.
    auto bouncy = std::make_shared<PhysicsMaterial2D>(0.4f, 1.0f);
    auto ice = std::make_shared<PhysicsMaterial2D>(0.0f, 0.0f);
    auto rubber = std::make_shared<PhysicsMaterial2D>(1.0f, 0.0f);
    GameObject* floor = Floor();
    floor->GetComponent<Collider2D>()->set_sharedMaterial(ice);

    GameObject* ball = Ball("Ball", {0, 200}, 10);
    ball->GetComponent<Collider2D>()->set_sharedMaterial(bouncy);  // the larger bounce wins
    float highest = 0;
    for (int i = 0; i < 90; ++i) {
        Frames(1);
        // The ball first lands after about 36 frames and is back at its top near frame 72.
        // Counting from the start would take the height it was dropped from for a rebound.
        if (i > 40) highest = std::max(highest, ball->transform()->position().y);
    }
    EXPECT_GT(highest, 150);  // back up most of the way
    Destroy(ball);

    // Friction mixes as the root of the product: ice lets a crate slide, rubber on rubber stops it.
    struct Case {
        std::shared_ptr<PhysicsMaterial2D> material;
        bool slides;
    };
    for (const Case& c : {Case{ice, true}, Case{rubber, false}}) {
        floor->GetComponent<Collider2D>()->set_sharedMaterial(c.material);
        GameObject* crate = Box("Crate", {0, 32}, {40, 40}, RigidbodyType2D::Dynamic);
        crate->GetComponent<Collider2D>()->set_sharedMaterial(c.material);
        Frames(10);
        crate->GetComponent<Rigidbody2D>()->set_velocity({300, 0});
        Frames(60);
        // Without friction the crate covers 300 units in the second. With a friction of 1 it
        // brakes at 981 units/s^2 and stops after 300^2 / (2 * 981) = 46 units, so 250 separates
        // the two clearly.
        EXPECT_EQ(crate->transform()->position().x > 250, c.slides);
        Destroy(crate);
        Frames(1);
    }
}

// Stands for game code that aims a joint anew in every fixed step. It needs a TargetJoint2D on the
// same object, since the result of the lookup is used without a check.
class Puller : public Component {
    ENGINE_COMPONENT(Puller)
public:
    Vector2 goal;
    void FixedUpdate() override { GetComponent<TargetJoint2D>()->set_target(goal); }
};

TEST_F(Physics2DBodyTest, TargetJointFollowsTheTargetSetEachStep) {
    GameObject* pointer = Ball("MousePointer", {0, 0}, 10);
    auto* joint = pointer->AddComponent<TargetJoint2D>();
    joint->set_maxForce(1e6f);
    auto* puller = pointer->AddComponent<Puller>();
    puller->goal = {200, 100};
    Frames(60);
    Vector2 p = pointer->transform()->position();
    EXPECT_NEAR(p.x, 200, 3);
    EXPECT_NEAR(p.y, 100, 3);  // held against gravity
    puller->goal = {-150, 0};
    Frames(60);
    EXPECT_NEAR(pointer->transform()->position().x, -150, 3);

    // A weak joint cannot hold the body up.
    joint->set_maxForce(1);
    // Free fall covers about 499 units in 60 frames, so -200 is passed easily unless the joint
    // still carries the ball.
    Frames(60);
    EXPECT_LT(pointer->transform()->position().y, -200);
}

TEST_F(Physics2DBodyTest, CopiesGetBodiesOfTheirOwn) {
    GameObject* original = Ball("Ball", {0, 0}, 10);
    Frames(5);
    // Copied after some frames, when the original already has a body in the world; the copy must
    // not end up driving or following that one.
    GameObject* copy = Instantiate(original);
    copy->transform()->set_position({500, 0});
    auto* rbCopy = copy->GetComponent<Rigidbody2D>();
    EXPECT_NE(rbCopy, original->GetComponent<Rigidbody2D>());
    Frames(5);
    EXPECT_NEAR(copy->transform()->position().x, 500, 1e-2);
    EXPECT_NEAR(original->transform()->position().x, 0, 1e-2);
    EXPECT_EQ(Physics2D::OverlapPoint(copy->transform()->position()), copy->GetComponent<Collider2D>());
    Destroy(original);
    Frames(5);
    // Ten frames of falling from y = 0 make 981 / 3600 * 55 = 15 units. Half of them run after the
    // original was destroyed, which shows that the copy's body does not go with it.
    EXPECT_LT(copy->transform()->position().y, -10);
}

}  // namespace
