/*
 * Drives tweens that are described by a table of key and value pairs. Hash turns the list into a
 * table, or into nothing if the list is uneven, and the start functions read the table and return
 * 0 when they cannot use it. The tests then step the world at 60 frames a second and check values,
 * callbacks and the number of live tweens. Colour tweens work through a pair of accessor functions
 * that the test installs and the fixture takes out again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/Callback.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/tween/KeyTween.h"
#include "tests/WorldTest.h"

using namespace engine;

namespace {

// Receives callbacks in two ways: OpenComplete is registered under its name, so a table can give
// it as a string, while UpdateHandler is not registered and is bound as a typed callback.
class Dialog : public Component {
    ENGINE_COMPONENT(Dialog)
    ENGINE_METHODS(Dialog, ::engine::Component, {"OpenComplete", &Dialog::OpenComplete})
public:
    int opened = 0;
    std::vector<float> steps;
    void OpenComplete() { ++opened; }
    void UpdateHandler(float v) { steps.push_back(v); }
};

class KeyTweenTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        go = GameObject::Create("target");
    }
    void TearDown() override {
        // The accessors are set on KeyTween itself and outlast the fixture, so they are cleared
        // here to keep one test's colours out of the next.
        KeyTween::SetColorAccess(nullptr, nullptr);
        WorldTest::TearDown();
    }
    GameObject* go = nullptr;
};

TEST_F(KeyTweenTest, HashLowersKeysKeepsNumbersAsFloatsAndRefusesAnOddList) {
    // Whole numbers and doubles both come back as float, so callers may write 2 or 0.25. Keys are
    // stored in lower case and looked up without regard to case, but string values keep theirs.
    auto t = KeyTween::Hash({"Time", 2, "EaseType", "easeOutBack", "DELAY", 0.25, "isLocal", true});
    ASSERT_TRUE(t.has_value());
    ASSERT_NE(t->Get<float>("time"), nullptr);
    EXPECT_EQ(*t->Get<float>("time"), 2.0f);
    EXPECT_EQ(*t->Get<float>("delay"), 0.25f);
    EXPECT_EQ(*t->Get<std::string>("easetype"), "easeOutBack");
    EXPECT_TRUE(*t->Get<bool>("ISLOCAL"));
    EXPECT_EQ(t->entries()[0].first, "time");

    LogCapture log;
    // Three arguments leave "time" without a value. The empty result can be handed straight to
    // MoveTo, which starts nothing and returns 0.
    auto odd = KeyTween::Hash({"x", 1, "time"});
    EXPECT_FALSE(odd.has_value());
    EXPECT_TRUE(log.Contains("Tween Error: Hash requires an even number of arguments!"));
    EXPECT_EQ(KeyTween::MoveTo(go, odd), 0u);
    // The keys differ by case alone and so collide: the later value wins and the log names the
    // key.
    auto twice = KeyTween::Hash({"x", 1, "X", 2});
    EXPECT_EQ(*twice->Get<float>("x"), 2.0f);
    EXPECT_TRUE(log.Contains("\"x\" is given twice"));
    Frames(60);
    EXPECT_EQ(go->transform()->position(), Vector3::zero());
}

TEST_F(KeyTweenTest, CompletionByMethodNameReachesItsTargetWhileTimeStandsStill) {
    GameObject* panel = GameObject::Create("panel", go->transform());
    auto* dialog = go->AddComponent<Dialog>();
    panel->transform()->set_localScale({0, 0, 1});
    Time::set_timeScale(0.0f);
    // The tween runs on the panel but the dialog sits on its parent, so the table has to name the
    // target for the method lookup.
    KeyTween::ScaleTo(panel, KeyTween::Hash({"x", 1, "y", 1, "time", 0.5f, "easetype", EaseType::EaseOutBack,
                                             "ignoretimescale", true, "oncomplete", "OpenComplete",
                                             "oncompletetarget", dialog}));
    Frames(15);
    EXPECT_GT(panel->transform()->localScale().x, 0.9f);  // overshooting on its way
    EXPECT_EQ(dialog->opened, 0);
    // Frame 30 ends the 0.5 s: the method is called once and the scale is exactly 1 despite the
    // overshoot.
    Frames(15);
    EXPECT_EQ(dialog->opened, 1);
    EXPECT_EQ(panel->transform()->localScale(), Vector3(1, 1, 1));
    Frames(30);
    EXPECT_EQ(dialog->opened, 1);

    // Scaled time stands still.
    KeyTween::MoveTo(go, KeyTween::Hash({"x", 5, "time", 0.1f}));
    Frames(30);
    EXPECT_EQ(go->transform()->position().x, 0.0f);
}

TEST_F(KeyTweenTest, StopOnAnObjectAloneOrWithItsChildren) {
    GameObject* child = GameObject::Create("child", go->transform());
    GameObject* grandchild = GameObject::Create("grandchild", child->transform());
    GameObject* other = GameObject::Create("other");
    for (GameObject* g : {go, child, grandchild, other})
        KeyTween::MoveBy(g, KeyTween::Hash({"y", -40, "time", 0.3f, "looptype", "pingPong", "delay", 1}));
    EXPECT_EQ(KeyTween::Count(), 4);
    KeyTween::Stop(go);
    // Counting by object leaves out its children, and so does a plain Stop; the second argument
    // extends Stop to the grandchild too.
    EXPECT_EQ(KeyTween::Count(go), 0);
    EXPECT_EQ(KeyTween::Count(child), 1);
    KeyTween::Stop(go, true);
    EXPECT_EQ(KeyTween::Count(child), 0);
    EXPECT_EQ(KeyTween::Count(grandchild), 0);
    EXPECT_EQ(KeyTween::Count(other), 1);
    // 90 frames are 1.5 s, half a second past the delay. With legs of 18 frames the surviving
    // tween is 12 frames into its way back, so it cannot be at zero.
    Frames(90);
    EXPECT_EQ(grandchild->transform()->localPosition(), Vector3::zero());  // stopped in its delay
    EXPECT_NE(other->transform()->localPosition(), Vector3::zero());
    KeyTween::StopAll();
    EXPECT_EQ(KeyTween::Count(), 0);
}

TEST_F(KeyTweenTest, PingPongValueReachesBothEndsExactlyThroughATypedCallback) {
    auto* d = go->AddComponent<Dialog>();
    KeyTween::ValueTo(go, KeyTween::Hash({"from", 0, "to", 1, "time", 0.5f, "looptype", LoopType::PingPong,
                                          "easetype", "linear", "onupdate",
                                          Callback<float>::Bind(d, &Dialog::UpdateHandler)}));
    // Four legs of 30 frames: the ends fall on steps 30, 60, 90 and 120, which are indices 29, 59,
    // 89 and 119.
    Frames(120);
    ASSERT_EQ(d->steps.size(), 120u);
    EXPECT_GT(d->steps[0], 0.0f);
    EXPECT_EQ(d->steps[29], 1.0f);
    EXPECT_EQ(d->steps[59], 0.0f);
    EXPECT_EQ(d->steps[89], 1.0f);
    // Two in 120 steps means that the top value is not given twice at a turn.
    EXPECT_EQ(std::count(d->steps.begin(), d->steps.end(), 1.0f), 2);
    // The tween ends with its object.
    Destroy(go);
    Frames(2);
    EXPECT_EQ(KeyTween::Count(), 0);
}

TEST_F(KeyTweenTest, RotateToRunsStraightToTheAngleGivenAndSpeedSetsTheTime) {
    // 450 degrees is a full turn plus 90. Comparing rotations instead of angles avoids depending
    // on how the angle reads back.
    KeyTween::RotateTo(go, KeyTween::Hash({"x", 450, "time", 1, "islocal", true, "easetype", EaseType::Linear}));
    Frames(30);
    // Half way is 225 degrees: it runs past a whole turn instead of the short way to 90.
    EXPECT_LT(Quaternion::Angle(go->transform()->localRotation(), Quaternion::Euler(225, 0, 0)), 0.5f);
    Frames(30);
    EXPECT_LT(Quaternion::Angle(go->transform()->localRotation(), Quaternion::Euler(90, 0, 0)), 1e-2f);

    GameObject* mover = GameObject::Create("mover");
    // With a speed the time follows from the distance: 100 / 200 = 0.5 s, or 30 frames.
    KeyTween::MoveTo(mover, KeyTween::Hash({"position", Vector3(100, 0, 0), "speed", 200, "easetype", "linear"}));
    Frames(29);
    EXPECT_LT(mover->transform()->position().x, 100.0f);
    Frames(1);
    EXPECT_EQ(mover->transform()->position().x, 100.0f);  // 100 units at 200 a second
}

TEST_F(KeyTweenTest, ColorToGoesThroughTheColourAccessForTheObjectAndItsChildren) {
    // The accessors are lambdas without captures, so the map has to be static to be reachable from
    // them. It keeps its contents between runs and is therefore emptied first.
    static std::map<GameObject*, Color> colours;
    colours.clear();
    KeyTween::SetColorAccess(
        [](GameObject* g, Color& c) {
            auto it = colours.find(g);
            // Returning false tells the tween that the object has no colour. Using find matters,
            // because operator[] would add an entry and upset the size check below.
            if (it == colours.end()) return false;
            c = it->second;
            return true;
        },
        [](GameObject* g, const Color& c) { colours[g] = c; });
    GameObject* child = GameObject::Create("child", go->transform());
    GameObject::Create("no colour", go->transform());
    colours[go] = Color(0.2f, 0.4f, 0.6f, 1.0f);
    colours[child] = Color(1, 1, 1, 0.5f);
    int done = 0;
    KeyTween::ColorTo(go, KeyTween::Hash({"color", Color(1, 1, 1, 0), "time", 0.2f, "delay", 0.1f, "oncomplete",
                                          [&] { ++done; }}));
    // 6 frames of delay and 12 of fading make 18. Two objects are coloured, yet the completion
    // runs once, and the colourless child has gained no entry.
    Frames(18);
    EXPECT_EQ(colours[go], Color(1, 1, 1, 0));
    EXPECT_EQ(colours[child], Color(1, 1, 1, 0));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(colours.size(), 2u);

    // Fading changes alpha and leaves the other channels at 1; with includechildren off the child
    // keeps the alpha of 0 from before.
    KeyTween::FadeTo(go, KeyTween::Hash({"alpha", 0.5f, "time", 0.1f, "includechildren", false}));
    Frames(6);
    EXPECT_EQ(colours[go], Color(1, 1, 1, 0.5f));
    EXPECT_EQ(colours[child].a, 0.0f);
}

TEST_F(KeyTweenTest, UnusableTablesAreLoggedAndStartNothing) {
    LogCapture log;
    EXPECT_EQ(KeyTween::MoveTo(go, KeyTween::Hash({"time", 1})), 0u);
    EXPECT_TRUE(log.Contains("MoveTo needs"));
    // A number and a vector cannot be blended, so mismatched ends are refused like a missing goal
    // or a null object.
    EXPECT_EQ(KeyTween::ValueTo(go, KeyTween::Hash({"from", 0, "to", Vector3(1, 1, 1)})), 0u);
    EXPECT_EQ(KeyTween::ScaleTo(nullptr, KeyTween::Hash({"x", 1})), 0u);
    EXPECT_EQ(KeyTween::Count(), 0);
    // A value of the wrong type is ignored with an error line; the rest of the table works.
    log.Clear();
    // Both bad values are dropped in favour of defaults, and the move still arrives within the
    // second stepped below.
    KeyTween::MoveTo(go, KeyTween::Hash({"x", 3, "time", "soon", "easetype", "easeSideways"}));
    EXPECT_TRUE(log.Contains("\"time\" has the wrong type"));
    EXPECT_TRUE(log.Contains("unknown ease type"));
    Frames(60);
    EXPECT_EQ(go->transform()->position().x, 3.0f);
}

}  // namespace
