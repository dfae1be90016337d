// The physics aids: the two ballistic formulas, and the sweep that keeps a body jumping through a
// thin wall on this side of it and tells a trigger it jumped through.
#include <gtest/gtest.h>

#include "battle/support/DontGoThroughThings.h"
#include "battle/support/TrajectoryCalculate.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/WorldTest.h"

namespace {

using engine::Vector3;

TEST(TrajectoryCalculate, ForceOverOneStepAndVelocityWithDrag) {
    struct Case {
        const char* what;
        Vector3 got, want;
    };
    const Vector3 g{0, -9.81f, 0};
    const Case cases[] = {
        // 600 / 2 over one 1/60 s step leaves at 5 a second; gravity at twice its scale.
        {"force", TrajectoryCalculate::Force({1, 2, 3}, {600, 0, 0}, 2, g, 2, 1), {6, 2 - 9.81f, 3}},
        {"force at 0 s", TrajectoryCalculate::Force({1, 2, 3}, {600, 0, 0}, 2, g, 2, 0), {1, 2, 3}},
        // 10 a second for 2 s, less the drag's 10 x 0.314159 x 4.
        {"velocity", TrajectoryCalculate::Velocity({0, 0, 0}, {10, 0, 0}, {0, -10, 0}, 1, 1, 2), {20 - 12.56636f, -20, 0}},
        {"no drag", TrajectoryCalculate::Velocity({0, 0, 0}, {10, 5, 0}, {0, -10, 0}, 0.5f, 0, 1), {10, 2.5f, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.got.x, c.want.x, 1e-3f) << c.what;
        EXPECT_NEAR(c.got.y, c.want.y, 1e-3f) << c.what;
        EXPECT_NEAR(c.got.z, c.want.z, 1e-3f) << c.what;
    }
}

class Recorder : public engine::Component {
    ENGINE_COMPONENT(Recorder)
public:
    int entered = 0;
    void OnTriggerEnter2D(engine::Collider2D*) override { ++entered; }
};

class Sweep : public WorldTest {
protected:
    Sweep() { options.log = false; }
    void SetUp() override {
        WorldTest::SetUp();
        ball = engine::GameObject::Create("Ball");
        body = ball->AddComponent<engine::Rigidbody2D>();
        body->set_gravityScale(0);
        ball->AddComponent<engine::CircleCollider2D>()->set_radius(10);
        aid = ball->AddComponent<DontGoThroughThings>();
        Frames(2);
    }
    engine::GameObject* Wall(float x, bool trigger) {
        engine::GameObject* w = engine::GameObject::Create("Wall");
        w->transform()->set_position({x, 0, 0});
        auto* box = w->AddComponent<engine::BoxCollider2D>();
        box->set_size({2, 200});
        box->set_isTrigger(trigger);
        Frames(1);
        return w;
    }
    void JumpTo(float x) {
        ball->transform()->set_position({x, 0, 0});
        Frames(2);  // the body takes the new place at the step's sync; the sweep sees it next step
    }
    engine::GameObject* ball = nullptr;
    engine::Rigidbody2D* body = nullptr;
    DontGoThroughThings* aid = nullptr;
};

TEST_F(Sweep, AJumpThroughAThinWallEndsShortOfIt) {
    EXPECT_FLOAT_EQ(aid->minimumExtent, 10);
    EXPECT_FLOAT_EQ(aid->partialExtent, 9);
    Wall(100, false);
    JumpTo(300);
    // The wall's near face is at 99: the ball was put 9 short of it, a little into the wall, and
    // the contact then pushes it out to touching.
    EXPECT_GT(ball->transform()->position().x, 85.0f);
    EXPECT_LE(ball->transform()->position().x, 90.0f);
}

TEST_F(Sweep, AJumpThroughATriggerTellsIt) {
    auto* seen = Wall(100, true)->AddComponent<Recorder>();
    JumpTo(300);
    EXPECT_EQ(seen->entered, 1);
    EXPECT_NEAR(ball->transform()->position().x, 300, 1e-3f);
}

}  // namespace
