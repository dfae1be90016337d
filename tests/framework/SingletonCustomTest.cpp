/*
 * Follows a component type that keeps one registered instance, through enabling, duplication,
 * absence and destruction, and then its delayed calls. Registration happens on enabling, and
 * access through Instance() falls back to a scan of active objects when nothing is registered. The
 * tests read the static instance directly to see the registration itself, without setting off that
 * scan.
 */
#include "framework/SingletonCustom.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "tests/WorldTest.h"

using namespace engine;

namespace {

// The smallest possible singleton; it counts Resume calls so that tests can see that each enabled
// object gets one.
class Lone : public SingletonCustom<Lone> {
    ENGINE_COMPONENT(Lone)
public:
    int resumes = 0;
    void Resume() override { ++resumes; }
};

class SingletonCustomTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // Delayed calls count game time, so the scale is set to 1 in case it was left at 0
        // earlier.
        Time::set_timeScale(1.0f);
    }
};

TEST_F(SingletonCustomTest, OneObjectRegistersOnEnableAndIsReturnedWithoutLog) {
    LogCapture log;
    auto* a = GameObject::Create("a")->AddComponent<Lone>();
    EXPECT_EQ(Lone::instance.get(), a);  // the enable step registered it
    EXPECT_EQ(Lone::Instance(), a);
    EXPECT_EQ(a->resumes, 1);
    EXPECT_FALSE(log.Contains("is nothing"));
}

TEST_F(SingletonCustomTest, SecondObjectRemovesItselfAndBothResume) {
    GameObject* first = GameObject::Create("first");
    auto* a = first->AddComponent<Lone>();
    GameObject* second = GameObject::Create("second");
    auto* b = second->AddComponent<Lone>();
    EXPECT_EQ(a->resumes, 1);
    EXPECT_EQ(b->resumes, 1);  // resumes even though it just asked for its own destruction
    EXPECT_TRUE(second->IsDestroyPending());
    EXPECT_FALSE(first->IsDestroyPending());
    // The reference turns empty when its object is destroyed, so it can be tested after the frame
    // in which the raw pointer becomes invalid.
    Ref<GameObject> secondRef(second);
    Frames(1);
    EXPECT_FALSE(secondRef);
    // Destroying the duplicate emptied the registration; the next access scans for the survivor.
    EXPECT_EQ(Lone::instance.get(), nullptr);
    // The survivor does not register itself again; it is found because it is still active.
    EXPECT_EQ(Lone::Instance(), a);
}

TEST_F(SingletonCustomTest, MissingObjectLogsOnEveryAccess) {
    LogCapture log;
    EXPECT_EQ(Lone::Instance(), nullptr);
    EXPECT_EQ(Lone::Instance(), nullptr);
    // A failed lookup is not remembered, so each access logs again. The type name is joined to the
    // message without a space.
    EXPECT_EQ(log.Count("Loneis nothing"), 2u);
}

TEST_F(SingletonCustomTest, InactiveObjectIsNotFound) {
    GameObject* go = GameObject::Create("a");
    go->SetActive(false);
    // Added to an inactive object, the component is never enabled, so it neither registers nor
    // turns up in the scan.
    go->AddComponent<Lone>();
    LogCapture log;
    EXPECT_EQ(Lone::Instance(), nullptr);
    EXPECT_TRUE(log.Contains("Loneis nothing"));
}

TEST_F(SingletonCustomTest, DestroyedRegisteredObjectReadsNullUntilAnotherIsActive) {
    GameObject* first = GameObject::Create("first");
    first->AddComponent<Lone>();
    GameObject* spare = GameObject::Create("spare");
    // The spare is made inactive before it gets its component; otherwise it would be enabled as a
    // duplicate and remove itself.
    spare->SetActive(false);
    auto* b = spare->AddComponent<Lone>();
    Destroy(first);
    Frames(1);
    {
        LogCapture log;
        EXPECT_EQ(Lone::Instance(), nullptr);
        EXPECT_TRUE(log.Contains("Loneis nothing"));
    }
    spare->SetActive(true);  // its enabling registers it
    EXPECT_EQ(Lone::instance.get(), b);
    EXPECT_EQ(Lone::Instance(), b);
}

TEST_F(SingletonCustomTest, WaitAfterExecRunsOnScaledTimeOnly) {
    auto* a = GameObject::Create("a")->AddComponent<Lone>();
    int calls = 0;
    Time::set_timeScale(0.0f);
    // 1.5 s are 90 frames of game time: nothing after 85, one call by 95, and no repeat in the 120
    // frames after that.
    a->WaitAfterExec(1.5f, [&] { ++calls; });
    Frames(200);  // over 3 s of real time, none of game time
    EXPECT_EQ(calls, 0);
    Time::set_timeScale(1.0f);
    Frames(85);  // about 1.42 s
    EXPECT_EQ(calls, 0);
    Frames(10);
    EXPECT_EQ(calls, 1);
    Frames(120);
    EXPECT_EQ(calls, 1);
}

TEST_F(SingletonCustomTest, WaitAfterExecIsDroppedWithItsObject) {
    GameObject* go = GameObject::Create("a");
    auto* a = go->AddComponent<Lone>();
    int calls = 0;
    a->WaitAfterExec(0.5f, [&] { ++calls; });
    Frames(10);
    // 10 of the 30 frames have passed, so the call is still pending. The 60 frames that follow
    // would be ample for it if it outlived its object.
    Destroy(go);
    Frames(60);
    EXPECT_EQ(calls, 0);
}

}  // namespace
