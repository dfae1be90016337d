// Contacts: trigger enter/stay/exit whatever the bodies, per collider pair, on enabling over an
// overlap and on leaving; collisions of hand-moved colliders; the layer collision matrix.
#include <gtest/gtest.h>

#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "tests/engine/physics/PhysicsTestKit.h"

using namespace engine;
using physics_test::ContactLog;

namespace {

class Physics2DContactTest : public physics_test::PhysicsTest {};

TEST_F(Physics2DContactTest, TriggerBetweenKinematicAndStaticEntersStaysAndExits) {
    GameObject* wall = Box("Wall", {0, 0}, {50, 50});  // no body: static
    GameObject* blade = Box("Blade", {-200, 0}, {20, 20}, RigidbodyType2D::Kinematic, true);
    auto* wallLog = wall->AddComponent<ContactLog>();
    auto* bladeLog = blade->AddComponent<ContactLog>();
    // Frames run while the two are still apart, so that the enter below comes from the move and
    // not from the first sync.
    Frames(2);
    EXPECT_TRUE(bladeLog->events.empty());

    blade->transform()->set_position({10, 0});  // moved by the hand
    Frames(1);
    // The whole list is compared, so a stay in the same step as the enter would fail. Box2D by
    // itself makes no contact between two bodies when neither is dynamic, yet the trigger must be
    // reported here.
    EXPECT_EQ(bladeLog->events, std::vector<std::string>{"TriggerEnter:Wall"});
    EXPECT_EQ(wallLog->events, std::vector<std::string>{"TriggerEnter:Blade"});
    Frames(3);
    // One stay for each step after the one that brought the enter.
    EXPECT_EQ(bladeLog->Count("TriggerStay:Wall"), 3);
    EXPECT_EQ(wallLog->Count("TriggerStay:Blade"), 3);
    EXPECT_EQ(bladeLog->Count("CollisionEnter:Wall"), 0);

    blade->transform()->set_position({200, 0});
    Frames(1);
    // The exit is the last event, so the step that ends the overlap sends no stay after it.
    EXPECT_EQ(bladeLog->events.back(), "TriggerExit:Wall");
    EXPECT_EQ(wallLog->events.back(), "TriggerExit:Blade");
    bladeLog->Clear();
    Frames(2);
    EXPECT_TRUE(bladeLog->events.empty());
}

TEST_F(Physics2DContactTest, StaticTriggerMeetsAColliderWithoutBody) {
    GameObject* zone = Box("Zone", {0, 0}, {100, 100}, std::nullopt, true);
    auto* log = zone->AddComponent<ContactLog>();
    // The prop spans x 25 to 35, wholly inside the zone's 50 either way, so the outlines do not
    // cross; being inside is enough.
    Box("Prop", {30, 0}, {10, 10});
    Frames(1);
    EXPECT_EQ(log->Count("TriggerEnter:Prop"), 1);
}

TEST_F(Physics2DContactTest, EnablingOverAnOverlapEntersAndLeavingExits) {
    GameObject* target = Box("Target", {0, 0}, {50, 50}, RigidbodyType2D::Static);
    auto* targetLog = target->AddComponent<ContactLog>();
    GameObject* blade = Box("Blade", {0, 0}, {20, 20}, std::nullopt, true);
    auto* collider = blade->GetComponent<Collider2D>();
    // Switched off before the first frame, so the pair has never met when it is enabled later.
    collider->set_enabled(false);
    Frames(2);
    EXPECT_TRUE(targetLog->events.empty());

    collider->set_enabled(true);  // switched on over the target
    Frames(1);
    EXPECT_EQ(targetLog->events, std::vector<std::string>{"TriggerEnter:Blade"});

    // Leaving sends the exit at once, to the side still there.
    collider->set_enabled(false);
    // No frame runs between the call and this check: the exit is sent from within set_enabled,
    // while an enter waits for the next step.
    EXPECT_EQ(targetLog->events.back(), "TriggerExit:Blade");
    collider->set_enabled(true);
    Frames(1);
    EXPECT_EQ(targetLog->events.back(), "TriggerEnter:Blade");
    blade->SetActive(false);
    EXPECT_EQ(targetLog->events.back(), "TriggerExit:Blade");
    blade->SetActive(true);
    Frames(1);
    // Drops the events of the earlier rounds, so that the exact comparison below sees the
    // destruction alone.
    targetLog->Clear();
    Destroy(blade);
    Frames(1);  // gone from the overlaps at once; the exit comes before it is freed
    EXPECT_EQ(targetLog->events, std::vector<std::string>{"TriggerExit:Blade"});
    Frames(2);
    // Freeing the collider must not send a second exit for a pair that has already ended.
    EXPECT_EQ(targetLog->Count("TriggerExit:Blade"), 1);
}

TEST_F(Physics2DContactTest, OneCallPerColliderPairAlsoToTheBodysObject) {
    // Keeps the fighter at the origin, where both parts and the blade overlap.
    Physics2D::set_gravity({0, 0});
    GameObject* fighter = GameObject::Create("Fighter");
    fighter->AddComponent<Rigidbody2D>();
    auto* fighterLog = fighter->AddComponent<ContactLog>();
    for (const char* part : {"Head", "Chest"}) {
        GameObject* go = GameObject::Create(part, fighter->transform());
        auto* c = go->AddComponent<BoxCollider2D>();
        c->set_size({30, 30});
        c->set_isTrigger(true);
        go->AddComponent<ContactLog>();
    }
    GameObject* blade = Box("Blade", {0, 0}, {10, 10}, RigidbodyType2D::Kinematic);
    auto* bladeLog = blade->AddComponent<ContactLog>();
    Frames(1);
    // The blade's events name the object that holds the touched collider, not the fighter that
    // owns the body.
    EXPECT_EQ(bladeLog->Count("TriggerEnter:Head"), 1);
    EXPECT_EQ(bladeLog->Count("TriggerEnter:Chest"), 1);
    // A part with its own log gets the call as well; being reported to the body's object does not
    // take it away from the collider's.
    EXPECT_EQ(fighter->transform()->Find("Head")->gameObject()->GetComponent<ContactLog>()->Count("TriggerEnter:Blade"), 1);
    EXPECT_EQ(fighterLog->Count("TriggerEnter:Blade"), 2);  // one per body part, on the body's object
    // Parts of one body never meet each other.
    EXPECT_EQ(fighterLog->Count("TriggerEnter:Head") + fighterLog->Count("TriggerEnter:Chest"), 0);
}

TEST_F(Physics2DContactTest, HandMovedCollidersPushAndReportDynamicBodies) {
    Floor();
    for (bool kinematic : {true, false}) {
        SCOPED_TRACE(kinematic ? "kinematic" : "no body");
        GameObject* crate = Box("Crate", {100, 30}, {40, 40}, RigidbodyType2D::Dynamic);
        auto* crateLog = crate->AddComponent<ContactLog>();
        // The sword's lower end is at y = 20, 10 above the floor, so the crate is the one thing it
        // can touch.
        GameObject* sword = kinematic ? Box("Sword", {0, 60}, {20, 80}, RigidbodyType2D::Kinematic)
                                      : Box("Sword", {0, 60}, {20, 80});
        auto* swordLog = sword->AddComponent<ContactLog>();
        Frames(20);
        for (int i = 0; i < 20; ++i) {
            // Written to the transform, with no velocity set. The sword's right side, 5 * i + 10,
            // reaches the crate's left side at 80 when i is 14 and ends at 105, which pushes the
            // crate's centre to about 125.
            sword->transform()->set_position({5.0f * i, 60});
            Frames(1);
        }
        // One enter for the whole push: a contact that broke and began again with each 5-unit move
        // would count several.
        EXPECT_EQ(crateLog->Count("CollisionEnter:Sword"), 1);
        EXPECT_EQ(swordLog->Count("CollisionEnter:Crate"), 1);
        EXPECT_GT(crate->transform()->position().x, 110);
        Destroy(crate);
        Destroy(sword);
        Frames(1);
    }
}

TEST_F(Physics2DContactTest, EdgeStrokeCatchesABall) {
    GameObject* stroke = GameObject::Create("Drawing0");
    auto* edge = stroke->AddComponent<EdgeCollider2D>();
    edge->set_points({{-100, 0}, {0, -20}, {100, 0}});
    GameObject* ball = Ball("Ball", {0, 100}, 10);
    auto* log = ball->AddComponent<ContactLog>();
    Frames(120);
    // The ball settles in the dip at y = -20. Between slopes of 20 in 100 its centre rests about
    // 10.2 above the lowest point.
    EXPECT_NEAR(ball->transform()->position().y, -10, 2);
    // In the dip the ball leans on both segments of the stroke, but they belong to one collider
    // and so count as one enter.
    EXPECT_EQ(log->Count("CollisionEnter:Drawing0"), 1);
}

class Physics2DLayerTest : public physics_test::PhysicsTest {
protected:
    // The base fixture is set up first and torn down last, so the layers are defined and undone
    // while it is in place.
    void SetUp() override {
        PhysicsTest::SetUp();
        Layers::Define(8, "OnDraw");
        Layers::Define(9, "Drawing");
    }
    void TearDown() override {
        Layers::Define(8, "");
        Layers::Define(9, "");
        PhysicsTest::TearDown();
    }
};

TEST_F(Physics2DLayerTest, MatrixBlocksAndAllowsAsSetAtRunTime) {
    int drawing = LayerMask::NameToLayer("Drawing");
    int onDraw = LayerMask::NameToLayer("OnDraw");
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(drawing, onDraw));
    GameObject* floor = Floor();
    floor->set_layer(onDraw);
    GameObject* crate = Box("Crate", {0, 100}, {40, 40}, RigidbodyType2D::Dynamic);
    crate->set_layer(drawing);
    auto* log = crate->AddComponent<ContactLog>();

    Physics2D::IgnoreLayerCollision(onDraw, drawing);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(drawing, onDraw));  // both ways
    // The number of frames matters: 28 steps drop the crate 981 / 3600 * 406 = 111 units to about
    // y = -11. Its centre is then below 0 while its top, near 9, is still under the floor's top of
    // 10, so the two overlap for the next check.
    Frames(28);
    EXPECT_LT(crate->transform()->position().y, 0);  // fell through the floor
    EXPECT_EQ(log->Count("CollisionEnter:Floor"), 0);

    // Allowed again while the two overlap: they meet at the next step.
    Physics2D::IgnoreLayerCollision(onDraw, drawing, false);
    Frames(1);
    EXPECT_EQ(log->Count("CollisionEnter:Floor"), 1);

    // Moving an object to another layer counts at once too.
    Physics2D::IgnoreLayerCollision(drawing, drawing);
    // Placed well to the side of the first crate, so that the floor is all it meets.
    GameObject* ghost = Box("Ghost", {300, 100}, {40, 40}, RigidbodyType2D::Dynamic);
    ghost->set_layer(onDraw);
    Frames(60);
    EXPECT_NEAR(ghost->transform()->position().y, 31.5, 1);
    ghost->set_layer(drawing);
    floor->set_layer(drawing);
    // The ghost lies at rest when the layers change, so the contact that carries it has to end
    // although nothing moved. Thirty frames of falling then cover about 127 units.
    Frames(30);
    EXPECT_LT(ghost->transform()->position().y, 0);  // its layer ignores itself now
}

TEST_F(Physics2DLayerTest, MatrixAppliesToTriggers) {
    int onDraw = LayerMask::NameToLayer("OnDraw");
    GameObject* a = Box("A", {0, 0}, {20, 20}, std::nullopt, true);
    GameObject* b = Box("B", {5, 0}, {20, 20});
    a->set_layer(onDraw);
    b->set_layer(onDraw);
    auto* log = a->AddComponent<ContactLog>();
    Physics2D::IgnoreLayerCollision(onDraw, onDraw);
    // The pair is ignored before the first frame, and overlapping triggers must stay silent, with
    // no enter and no stay.
    Frames(2);
    EXPECT_TRUE(log->events.empty());
    Physics2D::IgnoreLayerCollision(onDraw, onDraw, false);
    // Neither object moves here: lifting the ban must be enough for the standing overlap to be
    // found.
    Frames(1);
    EXPECT_EQ(log->Count("TriggerEnter:B"), 1);
}

TEST_F(Physics2DLayerTest, BadLayersAreRefused) {
    LogCapture capture;
    // The two calls step just past either end of the range, 32 above and -1 below, and each logs
    // one message.
    Physics2D::IgnoreLayerCollision(3, 32);
    Physics2D::IgnoreLayerCollision(-1, 3);
    EXPECT_EQ(capture.Count("outside 0..31"), 2u);
    // Layer 3 is the valid half of both pairs, so a change that was made in part, or that wrapped
    // round to another layer, would show in its row.
    for (int l = 0; l < 32; ++l) EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(3, l));
}

}  // namespace

namespace {

// The hit rule's pattern: the first counted contact switches the blade's colliders off.
class SwitchOffOnHit : public physics_test::ContactLog {
    ENGINE_COMPONENT(SwitchOffOnHit)
public:
    void OnTriggerEnter2D(Collider2D* other) override {
        // Logged before the switch, so that the enter stands in the list ahead of any exit the
        // switch may cause.
        ContactLog::OnTriggerEnter2D(other);
        // Runs again for the second contact of the same step, when the collider is already off;
        // disabling it twice must do no harm. The check covers the time before the test has set
        // blade_.
        if (Collider2D* blade = blade_.get()) blade->set_enabled(false);
    }
    Ref<Collider2D> blade_;
};

TEST_F(Physics2DContactTest, ContactsOfOneStepAllArriveWhenACallbackSwitchesAColliderOff) {
    Physics2D::set_gravity({0, 0});
    GameObject* fighter = GameObject::Create("Fighter");
    fighter->AddComponent<Rigidbody2D>();
    // Sits on the body's object and so hears of the contacts of both parts, which have no log of
    // their own.
    auto* receiver = fighter->AddComponent<SwitchOffOnHit>();
    for (const char* part : {"Head", "Chest"}) {
        auto* c = GameObject::Create(part, fighter->transform())->AddComponent<BoxCollider2D>();
        c->set_size({30, 30});
        c->set_isTrigger(true);
    }
    GameObject* blade = Box("Blade", {300, 0}, {10, 10}, RigidbodyType2D::Kinematic);
    receiver->blade_ = blade->GetComponent<Collider2D>();
    // One frame with the blade far away at x = 300 lets everything enter the world before the
    // swing.
    Frames(1);
    blade->transform()->set_position({0, 0});  // swings into head and chest at once
    Frames(1);
    // Both parts were touched in that step: both calls come, then both exits.
    EXPECT_EQ(receiver->events, (std::vector<std::string>{"TriggerEnter:Blade", "TriggerEnter:Blade", "TriggerExit:Blade",
                                                           "TriggerExit:Blade"}));
    // With the blade switched off, later steps must add neither stays nor further exits.
    Frames(2);
    EXPECT_EQ(receiver->events.size(), 4u);
}

}  // namespace
