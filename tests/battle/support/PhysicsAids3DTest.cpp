// The 3D physics aids: the sweep of a 3D body through 3D colliders, the stepwise damping of a
// body, the flat collider built from an outline, and the walk-in figure.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "battle/support/DontGoThroughThings.h"
#include "battle/support/GuestCharacter.h"
#include "battle/support/PolygonCollider3d.h"
#include "battle/support/RigidDecay.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics3d/Mesh.h"
#include "engine/physics3d/MeshCollider.h"
#include "engine/physics3d/MeshFilter.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/TriggerListener.h"
#include "tests/WorldTest.h"

namespace {

using engine::Vector3;

// Keeps each collider reported to it, so a test can check both how often a trigger was told and
// which collider it was told about.
class Entered : public engine::Component, public engine::TriggerListener {
    ENGINE_COMPONENT(Entered)
public:
    std::vector<engine::Collider*> by;
    void OnTriggerEnter(engine::Collider* other) override { by.push_back(other); }
};

// A ball with a 3D body and box, free of gravity, so that it moves only when a test places it or
// gives it a velocity. The aid under test sits on the same object and watches its steps.
class Sweep3D : public WorldTest {
protected:
    Sweep3D() { options.log = false; }
    void SetUp() override {
        WorldTest::SetUp();
        ball = engine::GameObject::Create("Ball");
        body = ball->AddComponent<engine::Rigidbody>();
        body->useGravity = false;
        box = ball->AddComponent<engine::BoxCollider>();
        box->size = {20, 24, 30};  // the smallest half-extent is 10
        // The settings go in through the setup callback, so the aid has them before it starts and
        // picks the 3D body, not a 2D one.
        aid = ball->AddComponent<DontGoThroughThings>([](DontGoThroughThings& d) {
            d.m2DFlg = false;
            // All layers except the hidden one, which lets a case put a wall where the sweep must
            // not see it.
            d.layerMask = ~(1 << kHiddenLayer);
        });
        Frames(1);
    }
    // The wall is 2 thick and centred on x, so its faces are at x - 1 and x + 1; a wall at 100 has
    // its near face at 99.
    engine::GameObject* Wall(float x, bool trigger, int layer = 0) {
        engine::GameObject* w = engine::GameObject::Create("Wall");
        w->set_layer(layer);
        w->transform()->set_position({x, 0, 0});
        auto* c = w->AddComponent<engine::BoxCollider>();
        c->size = {2, 200, 200};
        c->isTrigger = trigger;
        return w;
    }
    // Moves the body in one go and runs a frame, in which the aid compares the new place with the
    // last one. The result is where the ball ended after any correction, not the place asked for.
    float JumpTo(float x) {
        body->set_position({x, 0, 0});
        Frames(1);
        return body->position().x;
    }
    static constexpr int kHiddenLayer = 9;
    engine::GameObject* ball = nullptr;
    engine::Rigidbody* body = nullptr;
    engine::BoxCollider* box = nullptr;
    DontGoThroughThings* aid = nullptr;
};

TEST_F(Sweep3D, AStepAcrossASolidColliderEndsShortOfItAndNoOtherStepIsCut) {
    // The half-extents are 10, 12 and 15; the smallest is taken, and the partial extent is nine
    // tenths of it.
    EXPECT_FLOAT_EQ(aid->minimumExtent, 10);
    EXPECT_FLOAT_EQ(aid->partialExtent, 9);
    struct Case {
        const char* what;
        std::optional<float> wallX;
        int wallLayer;
        float from, to, want;
    };
    const Case cases[] = {
        // The wall's near face is at 99: the ball stops 9 short of it.
        {"across a wall", 100, 0, 0, 300, 90},
        // Its own box lies across the end of the ray: that never stops it.
        {"nothing in the way", std::nullopt, 0, 0, 300, 300},
        // 9 is shorter than the extent: no ray, so the face at 4 is not seen.
        {"a short step", 5, 0, 0, 9, 9},
        {"a wall outside the mask", 100, kHiddenLayer, 0, 300, 300},
        {"backwards", -100, 0, 0, -300, -90},
    };
    for (const Case& c : cases) {
        engine::GameObject* wall = c.wallX ? Wall(*c.wallX, false, c.wallLayer) : nullptr;
        JumpTo(c.from);
        EXPECT_NEAR(JumpTo(c.to), c.want, 1e-3f) << c.what;
        // The remembered place must be the corrected one. If it stayed at the far side of the
        // wall, the next sweep would start from a point the ball never kept.
        EXPECT_NEAR(aid->previousPosition.x, c.want, 1e-3f) << c.what;
        if (wall) engine::Destroy(wall);
        // Lets the destroyed wall leave the world before the next case puts up its own.
        Frames(1);
    }
}

TEST_F(Sweep3D, AStepThroughATriggerTellsItAndGoesOn) {
    auto* seen = Wall(100, true)->AddComponent<Entered>();
    EXPECT_NEAR(JumpTo(300), 300, 1e-3f);
    ASSERT_EQ(seen->by.size(), 1u);
    // The trigger is handed the ball's own collider, as an ordinary overlap would do, although the
    // ball never rested inside it.
    EXPECT_EQ(seen->by[0], box);
}

TEST_F(Sweep3D, AFastBodyIsCaughtByTheStepAfterItCrossed) {
    Wall(100, false);
    // A velocity is applied by the physics step itself, after the aid has looked, so for one step
    // the ball really is beyond the wall.
    body->set_velocity({60 * 300, 0, 0});  // 300 a step
    Frames(1);                             // stepped past the wall
    EXPECT_NEAR(body->position().x, 300, 1e-2f);
    engine::Vector3 caught;
    // The sweep runs in the next step before the body moves again.
    struct Probe : engine::Component {
        ENGINE_COMPONENT(Probe)
    public:
        engine::Vector3* out = nullptr;
        void FixedUpdate() override { *out = transform()->position(); }
    };
    ball->AddComponent<Probe>()->out = &caught;
    // The probe overwrites its value at each step, so the check is on the last one.
    Frames(2);
    EXPECT_NEAR(caught.x, 90, 1e-2f);
}

TEST_F(Sweep3D, WithoutA3DBodyItSaysSoAndStandsDown) {
    engine::LogCapture log;
    auto* loose = engine::GameObject::Create("Loose");
    // A collider alone is not enough: the body is missing, and the aid must switch itself off
    // instead of failing at each step.
    loose->AddComponent<engine::BoxCollider>();
    auto* d = loose->AddComponent<DontGoThroughThings>([](DontGoThroughThings& s) { s.m2DFlg = false; });
    Frames(1);
    EXPECT_FALSE(d->enabled());
    EXPECT_TRUE(log.Contains("Loose: DontGoThroughThings needs a 3D body and collider"));
}

class Decay : public WorldTest {
protected:
    Decay() { options.log = false; }
    // Makes a body with known speed and spin and no gravity, so a change in either comes from the
    // decay. The callback sets the decay up before it starts.
    engine::Rigidbody* Spinner(const std::function<void(RigidDecay&)>& set) {
        auto* go = engine::GameObject::Create("Spinner");
        auto* rb = go->AddComponent<engine::Rigidbody>();
        rb->useGravity = false;
        rb->set_velocity({100, 0, 0});
        rb->set_angularVelocity({0, 0, 400});
        go->AddComponent<RigidDecay>(set);
        return rb;
    }
};

TEST_F(Decay, EachStepScalesVelocityAndSpinBySettings) {
    struct Case {
        const char* what;
        std::function<void(RigidDecay&)> set;
        float velocity, spin;  // after the first step, which comes at the first frame
    };
    // Velocity is divided by the divisor, and spin by the divisor and then by 2 again: with
    // divisor 2, 100 becomes 50 and 400 becomes 100. The speed limit is inclusive, so 100 against
    // a limit of 100 still acts, while against 99 neither value changes.
    const Case cases[] = {
        {"as set: spin only halves", [](RigidDecay&) {}, 100, 200},
        {"divisor 2", [](RigidDecay& d) { d.DECAY_VELOCITY = 2; }, 50, 100},
        {"spin only", [](RigidDecay& d) { d.DECAY_VELOCITY = 2, d.IS_DECAY_ROT_ONLY = true; }, 100, 100},
        {"faster than it acts", [](RigidDecay& d) { d.DECAY_VELOCITY = 2, d.DECAY_EFFECTIVE_VELOCITY = 99; }, 100, 400},
        {"at its speed", [](RigidDecay& d) { d.DECAY_VELOCITY = 2, d.DECAY_EFFECTIVE_VELOCITY = 100; }, 50, 100},
        {"a zero divisor: logged, left alone", [](RigidDecay& d) { d.DECAY_VELOCITY = 0; }, 100, 200},
    };
    for (const Case& c : cases) {
        engine::Rigidbody* rb = Spinner(c.set);
        Frames(1);
        EXPECT_NEAR(rb->velocity().x, c.velocity, 1e-3f) << c.what;
        EXPECT_NEAR(rb->angularVelocity().z, c.spin, 1e-3f) << c.what;
        engine::Destroy(rb->gameObject());
    }
}

TEST_F(Decay, WithDivisorTwoVelocityHalvesAndSpinQuartersEveryTenthOfASecond) {
    engine::Rigidbody* rb = Spinner([](RigidDecay& d) { d.DECAY_VELOCITY = 2; });
    std::vector<int> stepFrames;
    float last = rb->velocity().x;
    for (int frame = 1; frame <= 25; ++frame) {
        Frames(1);
        // An exact comparison is enough, since nothing but a decay step touches the velocity.
        if (rb->velocity().x != last) {
            stepFrames.push_back(frame);
            EXPECT_NEAR(rb->velocity().x, last / 2, 1e-3f);
            last = rb->velocity().x;
        }
    }
    // A tenth of a second is six frames at 60 a second, and the first step comes at once, hence 1,
    // 7, 13, 19 and 25.
    EXPECT_EQ(stepFrames, (std::vector<int>{1, 7, 13, 19, 25}));
    // Five steps, each dividing by 4, leave 400 / 1024, about 0.39.
    EXPECT_NEAR(rb->angularVelocity().z, 400 / std::pow(4.0f, 5), 1e-3f);
}

TEST_F(Decay, ACopyOfAStartedObjectSlowsDownToo) {
    engine::Rigidbody* rb = Spinner([](RigidDecay& d) { d.DECAY_VELOCITY = 2; });
    // The original must have started before it is copied, so that the copy is taken from an object
    // whose decay is already running.
    Frames(1);
    auto* copy = engine::Instantiate(rb->gameObject())->GetComponent<engine::Rigidbody>();
    // Measured on the copy itself, so the test does not rest on how many steps the original has
    // had.
    const float before = copy->velocity().x;
    Frames(1);
    EXPECT_NEAR(copy->velocity().x, before / 2, 1e-3f);
}

class Polygon3D : public WorldTest {
protected:
    Polygon3D() { options.log = false; }
    // A U: 30 x 30 with a 10 x 20 notch cut from the top middle.
    PolygonCollider3d* Plate(std::vector<Vector3> outline) {
        // The parent is there to show that building the collider leaves the object where it was in
        // the hierarchy.
        auto* go = engine::GameObject::Create("Plate", engine::GameObject::Create("Holder")->transform());
        go->transform()->set_localPosition({0, 0, 50});
        return go->AddComponent<PolygonCollider3d>([&](PolygonCollider3d& p) { p.vertexPos = std::move(outline); });
    }
    static std::vector<Vector3> U() {
        return {{0, 0, 0}, {30, 0, 0}, {30, 30, 0}, {20, 30, 0}, {20, 10, 0}, {10, 10, 0}, {10, 30, 0}, {0, 30, 0}};
    }
    // The ray starts at z -100 and runs along +z, so it meets the plate at z 50 after 150 units.
    // It crosses the plate's plane at a right angle, so x and y alone decide whether it hits.
    static bool Hits(float x, float y) {
        engine::RaycastHit hit;
        return engine::Physics::Raycast({{x, y, -100}, {0, 0, 1}}, hit, 1000, engine::Physics::AllLayers);
    }
};

TEST_F(Polygon3D, TwoVerticesLogTheErrorAndAddNoCollider) {
    engine::LogCapture log;
    PolygonCollider3d* p = Plate({{0, 0, 0}, {10, 0, 0}});
    p->Create(false, false);
    EXPECT_TRUE(log.Contains("There is not enough number of vertices."));
    // A failed build leaves nothing half made: neither a collider nor a mesh may be there
    // afterwards.
    EXPECT_EQ(p->GetComponent<engine::MeshCollider>(), nullptr);
    EXPECT_EQ(p->mesh, nullptr);
}

TEST_F(Polygon3D, AConcaveOutlineBecomesTheObjectsMeshAndCollider) {
    PolygonCollider3d* p = Plate(U());
    p->Create(false, false);
    ASSERT_NE(p->mesh, nullptr);
    EXPECT_EQ(p->mesh->name, "Polygon Collider");
    // An outline of 8 vertices splits into 8 - 2 = 6 triangles, with 3 indices each.
    EXPECT_EQ(p->mesh->triangles().size(), 18u);
    EXPECT_EQ(p->GetComponent<engine::MeshFilter>()->sharedMesh, p->mesh);
    EXPECT_EQ(p->GetComponent<engine::MeshCollider>()->sharedMesh, p->mesh);
    EXPECT_EQ(p->transform()->parent()->gameObject()->name(), "Holder");
    EXPECT_NEAR(p->mesh->normals()[0].magnitude(), 1, 1e-4f);
    EXPECT_TRUE(Hits(5, 20));
    // The notch covers x 10 to 20 from y 10 upwards, so this point is in the solid base below it.
    // A collider made from the convex hull would pass here but fail at the notch.
    EXPECT_TRUE(Hits(15, 5));
    EXPECT_FALSE(Hits(15, 20));  // the notch

    // Mirrored in x, written back; mirrored again, it is back where it was, on one collider.
    p->Create(true, false);
    EXPECT_EQ(p->vertexPos[1], (Vector3{-30, 0, 0}));
    // Mirroring reverses the order in which the outline runs round, yet the plate must still be
    // hit from the same side.
    EXPECT_TRUE(Hits(-5, 20));
    EXPECT_FALSE(Hits(5, 20));
    p->Create(true, false);
    EXPECT_EQ(p->vertexPos, U());
    EXPECT_TRUE(Hits(5, 20));
    EXPECT_FALSE(Hits(-5, 20));
    // Three builds on one object must reuse the collider; a leftover one would keep answering rays
    // with an old shape.
    EXPECT_EQ(p->gameObject()->GetComponents<engine::MeshCollider>().size(), 1u);
}

TEST_F(Polygon3D, CreateOnAwakeBuildsItAtOnce) {
    auto* go = engine::GameObject::Create("Early");
    go->AddComponent<PolygonCollider3d>([](PolygonCollider3d& p) {
        p.vertexPos = U();
        p.isCreateOnAwake = true;
    });
    // Neither Create nor a frame has run, so the collider can only come from the component waking
    // up with the flag already set.
    EXPECT_NE(go->GetComponent<engine::MeshCollider>(), nullptr);
}

TEST(PolygonCollider3dRotation, TurnsWithinThePlaneAcrossTheAxis) {
    struct Case {
        Vector3 pos, center;
        float rot;
        PolygonCollider3d::AXIS axis;
        Vector3 want;
    };
    using A = PolygonCollider3d::AXIS;
    // A quarter turn takes +x to -y about Z, +x to -z about Y and +z to -y about X, and the
    // coordinate along the axis is kept. In the second case the point is 1 to the right of its
    // centre; half a turn puts it 1 to the left, at x 0.
    const Case cases[] = {
        {{1, 0, 7}, {0, 0, 0}, 90, A::Z, {0, -1, 7}},
        {{2, 1, 0}, {1, 1, 0}, 180, A::Z, {0, 1, 0}},
        {{1, 5, 0}, {0, 0, 0}, 90, A::Y, {0, 5, -1}},
        {{4, 0, 1}, {0, 0, 0}, 90, A::X, {4, -1, 0}},
        {{3, 2, 1}, {3, 2, 1}, 45, A::Y, {3, 2, 1}},
    };
    for (const Case& c : cases) {
        const Vector3 got = PolygonCollider3d::PosRotation2D(c.pos, c.center, c.rot, c.axis);
        EXPECT_NEAR(got.x, c.want.x, 1e-5f);
        EXPECT_NEAR(got.y, c.want.y, 1e-5f);
        EXPECT_NEAR(got.z, c.want.z, 1e-5f);
    }
}

// A figure standing at the outer end of its walk, local x -5, under a parent. The tests step to
// chosen frames and read the animator's flags, the local place and the turn.
class Guest : public WorldTest {
protected:
    Guest() { options.log = false; }
    void SetUp() override {
        WorldTest::SetUp();
        auto* go = engine::GameObject::Create("Guest", engine::GameObject::Create("Stage")->transform());
        go->transform()->set_localPosition({-5, 0, 0});
        animator = go->AddComponent<engine::Animator>();
        guest = go->AddComponent<GuestCharacter>();
    }
    int Flag(const char* name) const { return animator->GetInteger(name); }
    float X() const { return guest->transform()->localPosition().x; }
    // The angle in degrees still left to the given yaw, so 0 means it faces that way.
    float TurnTo(float yaw) const {
        return engine::Quaternion::Angle(guest->transform()->localRotation(), engine::Quaternion::Euler(0, yaw, 0));
    }
    engine::Animator* animator = nullptr;
    GuestCharacter* guest = nullptr;
};

TEST_F(Guest, WalksInEasingOutTurnsHalfwayAndIdlesOnArrival) {
    int arrived = 0;
    guest->MoveIn([&] {
        ++arrived;
        EXPECT_EQ(Flag("isWalking"), 1);  // the callback comes first
    });
    EXPECT_EQ(Flag("isWalking"), 1);
    RunTo(30);  // half the walk: eased out, it is well past half the way
    EXPECT_GT(X(), -5 + 5.3f * 0.6f);
    EXPECT_LT(TurnTo(0), 1.0f);  // the turn waits half a second
    // Frames 58 and 63 stand on either side of the end of a one-second walk, so the arrival is
    // pinned down without relying on the exact frame.
    RunTo(58);
    EXPECT_EQ(arrived, 0);
    EXPECT_EQ(Flag("isIdling"), 0);
    RunTo(63);
    EXPECT_EQ(arrived, 1);
    EXPECT_FLOAT_EQ(X(), GuestCharacter::STANDBY_LOCAL_POS_X);
    EXPECT_EQ(Flag("isWalking"), 0);
    EXPECT_EQ(Flag("isIdling"), 1);
    EXPECT_LT(TurnTo(180), 0.5f);

    guest->PlayGladAnim();
    EXPECT_EQ(Flag("isGlad"), 1);
    EXPECT_EQ(Flag("isIdling"), 0);
}

TEST_F(Guest, WalksOutEasingInTurningAwayAtOnceAndClearsTheMoods) {
    // Starts from the standing place, where a walk in would have left it, so the way out can be
    // tested alone.
    guest->transform()->set_localPosition({GuestCharacter::STANDBY_LOCAL_POS_X, 0, 0});
    guest->PlayHardDayAnim();
    EXPECT_EQ(Flag("isHardDay"), 1);
    int gone = 0;
    guest->MoveOut([&] { ++gone; });
    for (const char* off : {"isIdling", "isGlad", "isHardDay"}) EXPECT_EQ(Flag(off), 0) << off;
    EXPECT_EQ(Flag("isWalking"), 1);
    // Just over half a second: the turn away is complete while the walk is still in its first
    // half, so it cannot have waited.
    RunTo(33);
    EXPECT_LT(TurnTo(270), 0.5f);
    RunTo(45);  // half the walk: eased in, it has gone less than half the way
    // The walk covers 5.3 units, so less than four tenths of it means x is still above -1.82.
    EXPECT_GT(X(), 0.3f - 5.3f * 0.4f);
    // As on the way in, two frames stand on either side of the end, here of a walk of one and a
    // half seconds.
    RunTo(88);
    EXPECT_EQ(gone, 0);
    RunTo(93);
    EXPECT_EQ(gone, 1);
    EXPECT_FLOAT_EQ(X(), GuestCharacter::OUT_LOCAL_POS_X);
    EXPECT_EQ(Flag("isWalking"), 1);  // still walking: it is simply gone
}

}  // namespace
