// The fight's frame: the jump, the lunge and a fall at blow-off speed on the real 2D physics,
// with fighters, platform and impulses in the numbers the fight uses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "battle/scene/BattleFrame.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/Rigidbody2D.h"

using namespace engine;

namespace {

// Runs fighters on real 2D physics and checks where they end up after set impulses. SetUp resets
// the engine, then builds a scaled anchor with a floor and two fighters under it, and steps until
// they rest, so each test starts from a settled stand. Tests push a body, advance time with Steps,
// then read positions. Local gives anchor units, while WorldGap and velocities are in world units,
// so their limits are not interchangeable.
class BattleFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        world = GameObject::Create("FighterAnchor");
        world->transform()->set_localScale({BattleFrame::kAnchorScale, BattleFrame::kAnchorScale, BattleFrame::kAnchorScale});
        GameObject* floor = GameObject::Create("Floor", world->transform());
        // Half the depth below the anchor puts the floor's top at local y = 0, the height that the
        // standing and landing checks compare with.
        floor->transform()->set_localPosition({0, -BattleFrame::kPlatformDepth / 2, 0});
        auto* box = floor->AddComponent<BoxCollider2D>();
        box->set_size({2 * BattleFrame::kPlatformHalfWidth, BattleFrame::kPlatformDepth});
        box->set_sharedMaterial(std::make_shared<PhysicsMaterial2D>(BattleFrame::kFloorFriction, 0.0f));
        player = Fighter(-0.8f);
        enemy = Fighter(0.8f);
        Steps(20);  // settle on the floor
    }
    void TearDown() override { Engine::Reset(); }

    GameObject* Fighter(float x) {
        GameObject* f = GameObject::Create("Fighter", world->transform());
        f->transform()->set_localPosition({x, 0, 0});
        f->transform()->set_localScale({0.4f, 0.4f, 0.4f});
        BattleFrame::AddFighterBody(f);
        return f;
    }
    static void Steps(int n) {
        for (int i = 0; i < n; ++i) Engine::Get().Step();
    }
    static Rigidbody2D* Body(GameObject* f) { return f->GetComponent<Rigidbody2D>(); }
    static Vector3 Local(GameObject* f) { return f->transform()->localPosition(); }
    // World x differs from local x by the anchor's scale: the starting local gap of 1.6 exceeds
    // 500 here. The absolute value hides which fighter is on the left.
    float WorldGap() const { return std::fabs(player->transform()->position().x - enemy->transform()->position().x); }

    GameObject* world = nullptr;
    GameObject* player = nullptr;
    GameObject* enemy = nullptr;
};

TEST_F(BattleFrameTest, FightersStandOnThePlatformBeyondTheLungeDistance) {
    EXPECT_NEAR(Local(player).y, 0.0f, 0.02f);
    EXPECT_NEAR(Local(player).x, -0.8f, 0.01f);
    EXPECT_GT(WorldGap(), 500.0f);
}

TEST_F(BattleFrameTest, AJumpLiftsAFighterAboutItsOwnHeightAndLandsItOnThePlatform) {
    const float height = 0.4f * BattleFrame::kFighterHeight;  // local
    Body(player)->AddForce({1125, 2625}, ForceMode2D::Impulse);
    float top = 0;
    int airborneFrames = 0;
    for (int i = 0; i < 150; ++i) {
        Steps(1);
        top = std::max(top, Local(player).y);
        // The 0.02 margin matches the landing tolerance, so small contact offsets at rest are not
        // counted as flight.
        if (Local(player).y > 0.02f) ++airborneFrames;
    }
    EXPECT_GT(top, 0.8f * height);
    EXPECT_LT(top, 1.25f * height);
    EXPECT_LT(airborneFrames, 100);
    EXPECT_NEAR(Local(player).y, 0.0f, 0.02f);
    EXPECT_GT(Local(player).x, -0.8f);
    EXPECT_LT(Local(player).x, BattleFrame::kPlatformHalfWidth);
}

TEST_F(BattleFrameTest, APlainAttacksLungeClosesTheGapBelowTheLungeDistance) {
    Body(player)->AddForce({1500, 0}, ForceMode2D::Impulse);
    Steps(90);
    EXPECT_LT(WorldGap(), 500.0f);
    EXPECT_NEAR(Local(player).y, 0.0f, 0.02f);
    // WorldGap would also be small if the player had passed through the enemy, so the order is
    // checked separately.
    EXPECT_LT(Local(player).x, Local(enemy).x);
}

TEST_F(BattleFrameTest, ABlowOffStaysUnderThePerStepLimitAndAFallAtThatSpeedStopsOnTheFloor) {
    // Normalizing first makes 50000 the length of the whole impulse: about -13736 sideways and
    // 48076 upwards.
    Body(player)->AddForce(Vector2(-1, 3.5f).normalized() * 50000.0f, ForceMode2D::Impulse);
    Steps(1);
    EXPECT_LT(Body(player)->velocity().magnitude(), BattleFrame::kMaxWorldSpeed);

    enemy->transform()->set_localPosition({0.8f, 3.0f, 0});
    // Just below the speed limit, the body covers the most ground per step, which is when it could
    // skip past the floor between two steps.
    Body(enemy)->set_velocity({0, -0.98f * BattleFrame::kMaxWorldSpeed});
    Steps(30);
    EXPECT_NEAR(Local(enemy).y, 0.0f, 0.05f);
}

}  // namespace
