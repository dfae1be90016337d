// The clip table: every controller's states, seamless loops, and attacks that wind up, strike
// and follow through.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/FighterClips.h"
#include "engine/Engine.h"
#include "engine/Resources.h"

using namespace content::FighterClips;

namespace {

// Resets the engine and empties the resources before each test, so clips and controllers from an
// earlier test are not carried over.
class FighterClipsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Resources::Clear();
    }
};

// The human controllers followed by creature kinds 0 to 9. Kind 10 is the first without a
// controller and answers with an empty name, which EveryControllerHasItsStates checks.
std::vector<std::string> AllControllers() {
    std::vector<std::string> out = HumanControllerNames();
    for (int kind = 0; kind < 10; ++kind) out.push_back(CreatureControllerName(kind));
    return out;
}

// How many of the states Attack1, Attack2 and so on a controller must have. The human counts are
// written out here, so changing the clips means changing this table too; creature counts come from
// the content itself. A name matched by neither, such as Gun, counts as one.
int PlainAttacks(const std::string& controller) {
    if (controller == "TwoHandedSword" || controller == "Monk") return 6;
    if (controller == "DualWield" || controller == "Hummer" || controller == "TwoHandedBluntInstrument") return 2;
    for (int kind = 0; kind < 10; ++kind)
        if (controller == CreatureControllerName(kind)) return CreaturePlainAttackCount(kind);
    return 1;
}

TEST_F(FighterClipsTest, EveryControllerHasItsStates) {
    for (const std::string& name : AllControllers()) {
        auto c = Controller(name);
        ASSERT_NE(c, nullptr) << name;
        // Attack8 to Attack11 are wanted from every controller, on top of its plain attacks, which
        // are numbered from 1.
        std::vector<std::string> wanted = {"Idle",     "Run",      "Arm",      "Disarm",   "Jump",     "DiveRoll", "Knockback",
                                           "GetHit",   "Injure",   "Attack8",  "Attack9",  "Attack10", "Attack11"};
        for (int i = 1; i <= 6; ++i) wanted.push_back("Dance" + std::to_string(i));
        for (int i = 1; i <= PlainAttacks(name); ++i) wanted.push_back("Attack" + std::to_string(i));
        for (const std::string& state : wanted) {
            const engine::AnimatorState* s = c->Find(state);
            ASSERT_TRUE(s && s->clip) << name << " " << state;
            EXPECT_GT(s->clip->length, 0.1f) << name << " " << state;
        }
        // The plain attacks must end exactly at the count: DualWield has 2, so Attack3 must not
        // exist. With a count of 6 this looks for Attack7, still clear of Attack8; a count of 7
        // would hit Attack8 and fail.
        EXPECT_EQ(c->Find("Attack" + std::to_string(PlainAttacks(name) + 1)), nullptr) << name;
        EXPECT_NE(c->Find(c->defaultState), nullptr) << name;
        for (int i = 1; i <= 6; ++i)
            EXPECT_TRUE(std::any_of(c->transitions.begin(), c->transitions.end(), [&](const engine::AnimatorTransition& t) {
                // Setting the Action parameter to i must lead to the dance of the same number, so
                // 3 starts Dance3.
                return t.parameter == "Action" && t.value == i && t.state == "Dance" + std::to_string(i);
            })) << name;
    }
    EXPECT_EQ(CreatureControllerName(10), "");
    EXPECT_EQ(Clip("TwoHandedSword", "NoSuchState"), nullptr);
}

TEST_F(FighterClipsTest, LoopsWrapWithoutAJump) {
    // The human skeleton sizes the poses for the creature controllers as well, so both poses have
    // the same number of angles.
    const auto skeleton = HumanSkeleton();
    for (const std::string& name : AllControllers())
        for (const auto& s : Controller(name)->states) {
            if (!s.clip->loop) continue;
            engine::Pose a, b;
            a.Reset(skeleton->size());
            b.Reset(skeleton->size());
            s.clip->Sample(0.0f, a);
            // Sampled just before the end, because on a loop the full length is the same moment as
            // time 0 and could compare the first pose with itself.
            s.clip->Sample(s.clip->length - 1e-4f, b);
            // A plain difference, with no allowance for full turns: a bone that ends one whole
            // turn from where it began counts as a jump.
            for (size_t i = 0; i < a.angles.size(); ++i) EXPECT_NEAR(a.angles[i], b.angles[i], 0.5f) << name << " " << s.name << " bone " << i;
            EXPECT_NEAR(a.root.y, b.root.y, 0.01f) << name << " " << s.name;
        }
}

// Walks the hand along each swing in 60 equal time steps and takes the distance covered in each
// step as its speed. The shape of that speed curve then shows the wind-up, the strike and the
// return to the guard.
TEST_F(FighterClipsTest, AttacksWindUpStrikeAndFollowThrough) {
    for (const std::string& name : HumanControllerNames())
        for (int n = 1; n <= PlainAttacks(name); ++n) {
            if (name == "Gun") continue;  // a shot is a recoil, not a swing
            const std::string state = "Attack" + std::to_string(n);
            const float length = Clip(name, state)->length;
            const bool left = name == "DualWield" && n == 2;  // the second dual swing is the left hand's
            const int steps = 60;
            std::vector<float> speed;
            engine::Vector2 last = HandPath(name, state, !left, 0.0f);
            for (int i = 1; i <= steps; ++i) {
                const engine::Vector2 p = HandPath(name, state, !left, length * i / steps);
                speed.push_back(engine::Vector2::Distance(p, last));
                last = p;
            }
            // Entry k covers the move from sample k to k + 1, so the index of the fastest entry
            // divided by 60 is roughly the moment of the strike.
            const size_t peak = static_cast<size_t>(std::max_element(speed.begin(), speed.end()) - speed.begin());
            // The fastest of the first six steps stands for the wind-up.
            const float early = *std::max_element(speed.begin(), speed.begin() + steps / 10);
            // With 60 steps the peak must fall in entries 7 to 44: after the opening tenth, and
            // early enough to leave the last quarter for the follow-through.
            EXPECT_GT(peak, static_cast<size_t>(steps / 10)) << name << " " << state;
            EXPECT_LT(peak, static_cast<size_t>(steps * 3 / 4)) << name << " " << state;
            EXPECT_GT(speed[peak], 2.0f * early) << name << " " << state;
            // And back to the guard it started from.
            EXPECT_LT(engine::Vector2::Distance(HandPath(name, state, !left, 0.0f), HandPath(name, state, !left, length)), 1e-3f)
                << name << " " << state;
        }
}

// Reads the right hand at the first moment of Idle, the pose the fighter stands in between
// actions.
TEST_F(FighterClipsTest, TheGuardHoldsTheHandInFrontAtChestHeight) {
    for (const std::string& name : HumanControllerNames()) {
        const engine::Vector2 hand = HandPath(name, "Idle", true, 0.0f);
        EXPECT_GT(hand.x, 0.05f) << name;
        EXPECT_GT(hand.y, 0.6f) << name;
        EXPECT_LT(hand.y, 1.6f) << name;
    }
}

}  // namespace
