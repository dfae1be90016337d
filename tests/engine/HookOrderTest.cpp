#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/WorldTest.h"

using namespace engine;

namespace {

std::vector<std::string>& Trace() {
    static std::vector<std::string> trace;
    return trace;
}

class FixedProbe : public Component {
    ENGINE_COMPONENT(FixedProbe)
public:
    void FixedUpdate() override { Trace().push_back("FixedUpdate"); }
    void OnTriggerEnter2D(Collider2D*) override { Trace().push_back("TriggerEnter"); }
};

class HookOrderTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Trace().clear();
    }
    static void Hook(FramePhase phase, int order, const std::string& name) {
        Engine::Get().AddHook(phase, order, [name] { Trace().push_back(name); });
    }
};

// Added in scrambled order: they run by phase, then order, then when they were added.
TEST_F(HookOrderTest, HooksRunByPhaseThenOrderWhateverOrderTheyWereAdded) {
    GameObject::Create("probe")->AddComponent<FixedProbe>();
    Frames(1);  // FixedProbe has started
    Trace().clear();
    Hook(FramePhase::Render, 0, "Render");
    Hook(FramePhase::Contacts, 0, "Contacts");
    Hook(FramePhase::Update, 20, "Update20");
    Hook(FramePhase::Physics, 0, "Physics");
    Hook(FramePhase::Update, 10, "Update10a");
    Hook(FramePhase::Pose, 0, "Pose");
    Hook(FramePhase::EarlyUpdate, 0, "Early");
    Hook(FramePhase::Update, 10, "Update10b");
    Hook(FramePhase::LateUpdate, 0, "Late");
    Frames(1);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"Early", "FixedUpdate", "Pose", "Physics", "Contacts", "Update10a",
                                                 "Update10b", "Update20", "Late", "Render"}));
}

// A hook that adds one ahead of itself runs once, and the new one starts in the next pass.
TEST_F(HookOrderTest, AHookAddedDuringAPassNeitherRepeatsNorSkipsAnother) {
    bool added = false;
    Hook(FramePhase::Update, 30, "After");
    Engine::Get().AddHook(FramePhase::Update, 20, [&] {
        Trace().push_back("Adder");
        if (!added) Hook(FramePhase::Update, 10, "Before");
        added = true;
    });
    Frames(2);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"Adder", "After", "Before", "Adder", "After"}));
}

// Posing registered after the physics world exists still comes before the step: a trigger posed
// onto a target in the pose phase is reported in the same step.
TEST_F(HookOrderTest, APoseHookRunsBeforeThePhysicsStepEvenWhenAddedLater) {
    GameObject* target = GameObject::Create("target");
    target->transform()->set_position({300, 0});
    target->AddComponent<BoxCollider2D>()->set_size({20, 20});
    GameObject* blade = GameObject::Create("blade");
    blade->AddComponent<Rigidbody2D>()->set_bodyType(RigidbodyType2D::Kinematic);
    auto* c = blade->AddComponent<BoxCollider2D>();
    c->set_size({20, 20});
    c->set_isTrigger(true);
    blade->AddComponent<FixedProbe>();
    Frames(2);
    ASSERT_NE(PhysicsWorld::Find(), nullptr);
    Engine::Get().AddHook(FramePhase::Pose, [blade] {
        Trace().push_back("Pose");
        blade->transform()->set_position({300, 0});
    });
    Trace().clear();
    Frames(1);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"FixedUpdate", "Pose", "TriggerEnter"}));
}

}  // namespace
