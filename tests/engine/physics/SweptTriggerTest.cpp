#include <gtest/gtest.h>

#include "engine/physics/Physics2D.h"
#include "tests/engine/physics/PhysicsTestKit.h"

using namespace physics_test;

namespace {

class SweptTriggerTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        Physics2D::set_gravity({0, 0});
        target = Box("Part", {0, 0}, {10, 10}, std::nullopt, true);  // a small body-part trigger
        log = target->AddComponent<ContactLog>();
    }
    GameObject* target = nullptr;
    ContactLog* log = nullptr;
};

// Moved by the hand from one side of the part to the other between two steps, at any speed
// up to a jump: one enter, then the exit, never a stay.
TEST_F(SweptTriggerTest, ABladeThatPassesThroughInOneStepEntersOnceThenExits) {
    struct Case {
        const char* name;
        float from, to;
        int enters;
    };
    for (Case c : {Case{"slow", -20, 20, 1}, Case{"fast", -90, 90, 1}, Case{"a jump is no swing", -1500, 1500, 0}}) {
        SCOPED_TRACE(c.name);
        GameObject* blade = Box("Blade", {c.from, 0}, {4, 120}, RigidbodyType2D::Kinematic, true);
        Frames(2);
        log->Clear();
        blade->transform()->set_position({c.to, 0});
        Frames(1);
        EXPECT_EQ(log->Count("TriggerEnter:Blade"), c.enters);
        Frames(2);
        EXPECT_EQ(log->Count("TriggerExit:Blade"), c.enters);
        EXPECT_EQ(log->Count("TriggerStay:Blade"), 0);
        Destroy(blade);
        Frames(1);
    }
}

// A turning blade under a hand (held, 60 degrees a step) sweeps the arc between its poses.
TEST_F(SweptTriggerTest, ATurningHeldBladeMeetsThePartOnItsArc) {
    target->transform()->set_position({0, 100});  // on the arc at 90 degrees, radius 100
    GameObject* fighter = Box("Fighter", {-300, 0}, {20, 20}, RigidbodyType2D::Kinematic);
    GameObject* hand = GameObject::Create("Hand", fighter->transform());
    hand->transform()->set_localPosition({300, 0});
    GameObject* sword = GameObject::Create("Sword", hand->transform());
    sword->AddComponent<BoxCollider2D>([](BoxCollider2D& b) {
        b.set_size({140, 4});
        b.set_offset({70, 0});
        b.set_isTrigger(true);
    });
    auto* fighterLog = fighter->AddComponent<ContactLog>();
    for (float angle : {0.0f, 60.0f, 120.0f, 180.0f}) {
        sword->transform()->set_localEulerAngles({0, 0, angle});
        Frames(1);
    }
    EXPECT_EQ(log->Count("TriggerEnter:Sword"), 1);
    EXPECT_EQ(fighterLog->Count("TriggerEnter:Part"), 1);  // the holder hears it too
    EXPECT_EQ(log->Count("TriggerExit:Sword"), 1);
}

// A fast solid body crossing a trigger is seen by the trigger though it ends beyond it.
TEST_F(SweptTriggerTest, AFastBodyCrossingATriggerIsSeen) {
    GameObject* ball = Ball("Ball", {-150, 0}, 5);
    Frames(1);
    ball->GetComponent<Rigidbody2D>()->set_velocity({9000, 0});  // 150 units a step
    Frames(2);
    EXPECT_GT(ball->transform()->position().x, 100);
    EXPECT_EQ(log->Count("TriggerEnter:Ball"), 1);
}

}  // namespace
