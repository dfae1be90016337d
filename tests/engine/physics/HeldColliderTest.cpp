#include <gtest/gtest.h>

#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider2D.h"
#include "tests/engine/physics/PhysicsTestKit.h"

using namespace physics_test;

namespace {

class HeldColliderTest : public PhysicsTest {
protected:
    // A fighter standing on the floor with a hand; the sword hangs under the hand.
    void Build(bool held, bool trigger) {
        Floor();
        fighter = Box("Fighter", {0, 60}, {40, 100}, RigidbodyType2D::Dynamic);
        fighter->GetComponent<Rigidbody2D>()->set_freezeRotation(true);
        fighterLog = fighter->AddComponent<ContactLog>();
        hand = GameObject::Create("Hand", fighter->transform());
        hand->transform()->set_localPosition({20, 20});
        sword = GameObject::Create("Sword", hand->transform());
        blade = sword->AddComponent<BoxCollider2D>([&](BoxCollider2D& b) {
            b.set_size({120, 8});
            b.set_offset({60, 0});
            b.set_isTrigger(trigger);
            b.set_held(held);
        });
        swordLog = sword->AddComponent<ContactLog>();
    }
    void Swing(float degrees) {
        sword->transform()->set_localEulerAngles({0, 0, degrees});
        Frames(1);
    }
    GameObject* fighter = nullptr;
    GameObject* hand = nullptr;
    GameObject* sword = nullptr;
    BoxCollider2D* blade = nullptr;
    ContactLog* fighterLog = nullptr;
    ContactLog* swordLog = nullptr;
};

// Swinging against the body builds the fixtures once, held solid or trigger alike, and the
// fighter stands as it did: its own sword neither holds it up nor pushes it.
TEST_F(HeldColliderTest, ASwingBuildsTheFixturesOnceAndLeavesTheFighterStanding) {
    for (bool trigger : {false, true}) {
        SCOPED_TRACE(trigger ? "trigger" : "solid");
        Build(!trigger, trigger);  // a trigger becomes held by itself
        Frames(30);
        for (int i = 0; i < 60; ++i) Swing(-60.0f + 2.0f * i);
        EXPECT_LE(blade->fixtureBuilds(), trigger ? 2u : 1u);
        EXPECT_NEAR(fighter->transform()->position().y, 60, 1.5f);
        EXPECT_NEAR(fighter->transform()->position().x, 0, 0.5f);
        EXPECT_EQ(blade->attachedRigidbody(), fighter->GetComponent<Rigidbody2D>());
        for (const auto& e : fighterLog->events) EXPECT_EQ(e.find(":Sword"), std::string::npos) << e;
        World::Reset();
    }
}

// Its blade is where the hand puts it, also when the fighter itself moves in the step.
TEST_F(HeldColliderTest, TheBladeFollowsTheHandAndTheFightersOwnMove) {
    Build(true, false);
    Physics2D::set_gravity({0, 0});
    Frames(2);
    fighter->GetComponent<Rigidbody2D>()->set_velocity({600, 0});  // 10 units a step
    Swing(90);
    Vector2 tip = sword->transform()->TransformPoint({115, 0});
    EXPECT_TRUE(blade->OverlapPoint(tip));
    EXPECT_FALSE(blade->OverlapPoint(sword->transform()->TransformPoint({-10, 0})));
    EXPECT_FALSE(blade->OverlapPoint({tip.x - 10, tip.y}));
}

// A sword whose outline is kept in small model units and shown thousands of times larger, turned
// face-about: its world map carries float noise far above any fixed tolerance. Swinging must
// still build it once, and a swing that passes a target between two steps still meets it.
TEST_F(HeldColliderTest, AHugelyScaledSwordIsNotRebuiltByFloatNoiseAndSweepsItsPath) {
    constexpr float kScale = 8568;
    Build(false, true);
    blade->set_size({120 / kScale, 8 / kScale});
    blade->set_offset({60 / kScale, 0});
    hand->transform()->set_localEulerAngles({0, 180, 0});
    sword->transform()->set_localScale({kScale, kScale, kScale});
    Box("Target", {20 - 80, 80}, {10, 10});  // on the blade's line when it lies level
    Frames(30);
    const uint32_t built = blade->fixtureBuilds();
    for (int i = 0; i < 60; ++i) Swing(-100.0f + 0.37f * i);  // away from the target
    EXPECT_LE(blade->fixtureBuilds(), built + 1);
    Swing(-40);
    swordLog->Clear();
    Swing(40);  // past the target in one step: it was above the blade, now below
    EXPECT_EQ(swordLog->Count("TriggerEnter:Target"), 1);
}

}  // namespace
