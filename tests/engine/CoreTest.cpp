/*
 * Steps a small world frame by frame and checks what its components, handles, routines, callbacks,
 * transforms, random numbers, scene loads and log do. Probe writes its lifecycle calls into the
 * list that Calls() shares, and Waiter notes the frames in which its routines run. A test acts,
 * advances with Frames(n) and compares; clearing the list midway limits the next comparison to
 * what came after. The waits count on a frame of 1/60 s, so 0.5 s is 30 frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/Callback.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "tests/WorldTest.h"

using namespace engine;

namespace {

// The list is a static built on first use and outlives each test, which is why the fixture empties
// it.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// Records its lifecycle calls in order, each line prefixed with tagName. Ping is also registered
// by name, which Invoke and InvokeRepeating need to find it.
class Probe : public Component {
    ENGINE_COMPONENT(Probe)
    ENGINE_METHODS(Probe, ::engine::Component, {"Ping", &Probe::Ping})
public:
    // Two probes that keep the default write identical lines, so a test that must tell them apart
    // changes it.
    std::string tagName = "p";
    int value = 0;
    int pings = 0;
    Ref<GameObject> other;
    // Holds what value was when Awake ran; -1 means that Awake has not run yet.
    int valueAtAwake = -1;
    void Awake() override {
        valueAtAwake = value;
        Log("Awake");
    }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void Update() override { Log("Update"); }
    void LateUpdate() override { Log("LateUpdate"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }
    void Ping() { ++pings; }
    void Add(int n) { value += n; }
    // Takes the callback's own argument first and the bound one last, the order in which Callback
    // passes them.
    void Pick(bool held, std::string item) { Calls().push_back(tagName + ":" + item + (held ? "+" : "-")); }
    void Log(const char* what) { Calls().push_back(tagName + ":" + what); }
};

// Its routines push the current frame number when they run, so the list's length counts the passes
// and its entries date them.
class Waiter : public Component {
    ENGINE_COMPONENT(Waiter)
public:
    std::vector<uint64_t> frames;
    Routine WaitSeconds(float s) {
        co_await WaitForSeconds(s);
        frames.push_back(Time::frameCount());
    }
    Routine WaitReal(float s) {
        co_await WaitForSecondsRealtime(s);
        frames.push_back(Time::frameCount());
    }
    // Notes the frame before waiting, so starting it adds one entry at once. It has no end of its
    // own and runs until it is stopped.
    Routine Loop() {
        for (;;) {
            frames.push_back(Time::frameCount());
            co_await NextFrame();
        }
    }
};

class EngineTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Calls().clear();
    }
};

TEST_F(EngineTest, LifecycleRunsInOrderAndReEnableCallsOnEnableAgain) {
    GameObject* a = GameObject::Create("a");
    auto* p = a->AddComponent<Probe>();
    // Awake and OnEnable run inside AddComponent on an active object, while Start waits for the
    // first frame.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"p:Awake", "p:OnEnable"}));
    Calls().clear();
    Frames(1);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"p:Start", "p:Update", "p:LateUpdate"}));
    Calls().clear();
    a->SetActive(false);
    Frames(1);
    a->SetActive(true);
    Frames(1);
    // The inactive frame adds nothing between OnDisable and OnEnable, and Start is not repeated
    // after the object comes back.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"p:OnDisable", "p:OnEnable", "p:Update", "p:LateUpdate"}));
    Calls().clear();
    p->set_enabled(false);
    p->set_enabled(true);
    // Switching the component itself off and on makes the same two calls at once, without a frame
    // in between.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"p:OnDisable", "p:OnEnable"}));
}

TEST_F(EngineTest, ParentShownEnablesChildrenAndAwakeWaitsForFirstActivation) {
    GameObject* parent = GameObject::Create("parent");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("child", parent->transform());
    // Setting the tag after AddComponent is early enough here only because the inactive parent
    // holds Awake back.
    child->AddComponent<Probe>()->tagName = "c";
    EXPECT_TRUE(Calls().empty());
    parent->SetActive(true);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"c:Awake", "c:OnEnable"}));
}

TEST_F(EngineTest, DestroyIsDeferredToEndOfFrameAndHandlesReadNull) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->transform());
    auto* p = child->AddComponent<Probe>();
    Ref<Probe> ref(p);
    Ref<GameObject> childRef(child);
    Frames(1);
    Calls().clear();
    Destroy(parent);
    EXPECT_TRUE(ref);  // still there until the frame ends
    // Destroying the parent marks the child as pending too, and Find stops returning it although
    // its handle still reads as set.
    EXPECT_TRUE(child->IsDestroyPending());
    EXPECT_EQ(GameObject::Find("child"), nullptr);
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"p:OnDisable", "p:OnDestroy"}));
}

TEST_F(EngineTest, DestroyedObjectGetsNoMoreUpdatesThatFrame) {
    GameObject* a = GameObject::Create("a");
    a->AddComponent<Probe>();
    Frames(1);
    Calls().clear();
    Destroy(a);
    Frames(1);
    // The object lives until the end of this frame, yet no Update is logged for it.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"p:OnDisable", "p:OnDestroy"}));
}

TEST_F(EngineTest, InstantiateCopiesStateNamesCloneAndRemapsInternalRefs) {
    GameObject* templ = Resources::CreateTemplate("Thing");
    GameObject* inner = GameObject::Create("inner", templ->transform());
    GameObject* outside = GameObject::Create("outside");
    auto* p = templ->AddComponent<Probe>();
    p->value = 42;
    // The two handles differ on purpose: this one points inside the template and must lead to the
    // copy's own inner object, while q's points outside and must stay as it is.
    p->other = inner;
    auto* q = inner->AddComponent<Probe>();
    q->other = outside;
    templ->transform()->set_localPosition({3, 4, 0});
    EXPECT_TRUE(Calls().empty());  // templates never wake

    // CreateTemplate made the template available under its name, so Load finds it without a file.
    GameObject* copy = Instantiate(Resources::Load("Thing"));
    EXPECT_EQ(copy->name(), "Thing(Clone)");
    auto* cp = copy->GetComponent<Probe>();
    ASSERT_NE(cp, nullptr);
    EXPECT_EQ(cp->value, 42);
    EXPECT_EQ(cp->other.get(), copy->transform()->Find("inner")->gameObject());
    EXPECT_EQ(copy->transform()->Find("inner")->gameObject()->GetComponent<Probe>()->other.get(), outside);
    EXPECT_EQ(copy->transform()->localPosition(), Vector3(3, 4, 0));
    // The copy holds two probes, and each gets both Awake and OnEnable before the next one starts.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"p:Awake", "p:OnEnable", "p:Awake", "p:OnEnable"}));

    GameObject* again = Instantiate(copy);
    // The suffix is added to the name as it stands, so a copy of a copy carries it twice.
    EXPECT_EQ(again->name(), "Thing(Clone)(Clone)");
}

// A copy constructor written by hand that assigns its handles; the run-time part starts fresh.
class Holder : public Component {
    ENGINE_COMPONENT(Holder)
public:
    Ref<GameObject> target;
    struct Runtime {
        int uses = 0;
    };
    // Copying a Fresh yields a new default value, so rt(o.rt) gives 0 uses even when the source
    // has 5.
    Fresh<Runtime> rt;
    Holder() = default;
    // The handle is assigned in the body, not initialised in the list, and Instantiate must remap
    // it all the same.
    Holder(const Holder& o) : Component(o), rt(o.rt) { target = o.target; }
};

class SlicedHolder : public Holder {};  // forgot ENGINE_COMPONENT
// kDeclared must tell a class's own declaration from an inherited one: SlicedHolder derives from a
// declared class and still counts as undeclared. This is settled at compile time, so a break stops
// the build.
static_assert(GameObject::kDeclared<Holder> && !GameObject::kDeclared<SlicedHolder>,
              "AddComponent refuses a class that would be copied as its base");

TEST_F(EngineTest, AHandleAssignedWhileCopyingIsRemappedAndRunTimeStateStartsFresh) {
    GameObject* templ = Resources::CreateTemplate("Holder");
    GameObject* inner = GameObject::Create("inner", templ->transform());
    auto* h = templ->AddComponent<Holder>();
    h->target = inner;
    h->rt.uses = 5;
    GameObject* copy = Instantiate(templ);
    auto* ch = copy->GetComponent<Holder>();
    EXPECT_EQ(ch->target.get(), copy->transform()->Find("inner")->gameObject());
    EXPECT_EQ(ch->rt.uses, 0);
}

#ifndef NDEBUG
TEST_F(EngineTest, ReachingThroughADeadHandleStopsADebugBuild) {
    Ref<GameObject> ref(GameObject::Create("gone"));
    Destroy(ref.get());
    Frames(1);
    // The statement runs in a child process, which must die with this message; the check exists
    // only where NDEBUG is not defined.
    EXPECT_DEATH((void)ref->name(), "destroyed or never set");
}
#endif

TEST_F(EngineTest, FindFirstActiveSkipsInactiveAndTemplates) {
    Resources::CreateTemplate("T")->AddComponent<Probe>();
    GameObject* off = GameObject::Create("off");
    off->AddComponent<Probe>();
    off->SetActive(false);
    // Two probes exist at this point, one in a template and one on an inactive object, and neither
    // counts.
    EXPECT_EQ(FindFirstActive<Probe>(), nullptr);
    GameObject* on = GameObject::Create("on");
    auto* p = on->AddComponent<Probe>();
    EXPECT_EQ(FindFirstActive<Probe>(), p);
}

TEST_F(EngineTest, RoutineWaitsStandStillAtTimeScaleZeroUnlessUnscaled) {
    GameObject* a = GameObject::Create("a");
    auto* w = a->AddComponent<Waiter>();
    // Both waits ask for 0.5 s while scaled time stands still, so only the real-time one can
    // finish.
    Time::set_timeScale(0);
    w->StartRoutine(w->WaitSeconds(0.5f));
    w->StartRoutine(w->WaitReal(0.5f));
    Frames(60);
    ASSERT_EQ(w->frames.size(), 1u);  // only the unscaled one
    EXPECT_EQ(w->frames[0], 29u);  // the 30th frame: 0.5 s of real time has passed
    Time::set_timeScale(1);
    // Scaled time starts to count only now: 29 frames make about 0.483 s, and the 30th completes
    // the half second.
    Frames(29);
    EXPECT_EQ(w->frames.size(), 1u);
    Frames(1);
    EXPECT_EQ(w->frames.size(), 2u);
}

TEST_F(EngineTest, ZeroWaitYieldsOneFrameAndDeactivationStopsRoutines) {
    GameObject* a = GameObject::Create("a");
    auto* w = a->AddComponent<Waiter>();
    w->StartRoutine(w->WaitSeconds(0));
    // A wait of zero still suspends, so nothing is noted until the next frame.
    EXPECT_TRUE(w->frames.empty());
    Frames(1);
    EXPECT_EQ(w->frames.size(), 1u);

    w->frames.clear();
    w->StartRoutine(w->Loop());
    EXPECT_EQ(w->frames.size(), 1u);  // runs to its first wait at once
    Frames(2);
    // One pass on starting and one in each of two frames make three.
    EXPECT_EQ(w->frames.size(), 3u);
    a->SetActive(false);
    a->SetActive(true);
    Frames(2);
    // Deactivation ended the loop for good; activating the object again does not resume it.
    EXPECT_EQ(w->frames.size(), 3u);
}

TEST_F(EngineTest, StopRoutineByHandleAndAll) {
    GameObject* a = GameObject::Create("a");
    auto* w = a->AddComponent<Waiter>();
    RoutineHandle h = w->StartRoutine(w->Loop());
    w->StartRoutine(w->WaitSeconds(0.1f));
    // The loop has already noted its first pass inside StartRoutine. Stopping it by handle leaves
    // the other routine alone, whose 0.1 s ends after about 6 frames, well within the 10.
    w->StopRoutine(h);
    Frames(10);
    EXPECT_EQ(w->frames.size(), 2u);  // the loop's first pass and the wait
    w->StartRoutine(w->Loop());
    w->StopAllRoutines();
    Frames(3);
    // The third entry is the second loop's first pass, made before StopAllRoutines ended it.
    EXPECT_EQ(w->frames.size(), 3u);
}

TEST_F(EngineTest, InvokeRepeatingAndCancel) {
    GameObject* a = GameObject::Create("a");
    auto* p = a->AddComponent<Probe>();
    p->Invoke("Ping", 0.5f);
    // The single call falls due at frame 30, the repeating one at frame 60 and then every 15
    // frames. The steps below stop at frames 29, 30, 60 and 75, which gives 0, 1, 2 and 3 pings.
    p->InvokeRepeating("Ping", 1.0f, 0.25f);
    Frames(29);
    EXPECT_EQ(p->pings, 0);
    Frames(1);
    EXPECT_EQ(p->pings, 1);
    Frames(30);
    EXPECT_EQ(p->pings, 2);
    Frames(15);
    EXPECT_EQ(p->pings, 3);
    EXPECT_TRUE(p->IsInvoking("Ping"));
    p->CancelInvoke("Ping");
    Frames(60);
    EXPECT_EQ(p->pings, 3);
    // A name that was not registered calls nothing and leaves a log line that names it. The
    // capture starts before Invoke so that it catches the line whenever it is written.
    LogCapture log;
    p->Invoke("Missing", 0);
    Frames(2);
    EXPECT_TRUE(log.Contains("Missing"));
}

TEST_F(EngineTest, CallbacksCompareByTargetAndMethod) {
    GameObject* a = GameObject::Create("a");
    auto* p1 = a->AddComponent<Probe>();
    auto* p2 = a->AddComponent<Probe>();
    auto c1 = Callback<>::Bind(p1, &Probe::Ping);
    EXPECT_EQ(c1, Callback<>::Bind(p1, &Probe::Ping));
    // Equality needs both halves to match: this one differs in its target, the next in its method.
    EXPECT_FALSE(c1 == Callback<>::Bind(p2, &Probe::Ping));
    EXPECT_FALSE(c1 == Callback<>::Bind<Probe>(p1, &Probe::Update));
    c1();
    EXPECT_EQ(p1->pings, 1);
    Destroy(a);
    Frames(1);
    // The result tells whether a call was made, so a caller can notice a dead target.
    EXPECT_FALSE(c1());  // target gone: nothing is called
}

TEST_F(EngineTest, ABoundArgumentIsPassedAndTakesPartInEquality) {
    auto* p = GameObject::Create("a")->AddComponent<Probe>();
    Calls().clear();
    auto three = Callback<>::Bind(p, &Probe::Add, 3);
    three();
    three();
    // Two calls with the bound 3 add up to 6.
    EXPECT_EQ(p->value, 6);
    EXPECT_EQ(three, Callback<>::Bind(p, &Probe::Add, 3));
    EXPECT_FALSE(three == Callback<>::Bind(p, &Probe::Add, 4));
    // A callback with a bound argument never equals this one without, even on the same target.
    EXPECT_FALSE(three == Callback<>::Bind(p, &Probe::Ping));

    // The callback's own arguments come first, the bound one last.
    auto pick = Callback<bool>::Bind(p, &Probe::Pick, std::string("sword"));
    pick(true);
    pick(false);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"p:sword+", "p:sword-"}));
    // The bound strings are separate objects here, so they are compared by content.
    EXPECT_EQ(pick, Callback<bool>::Bind(p, &Probe::Pick, std::string("sword")));
    EXPECT_FALSE(pick == Callback<bool>::Bind(p, &Probe::Pick, std::string("shield")));
}

// The initialiser runs before Awake and OnEnable, on an active object as on an inactive one,
// and a component destroyed by its own set-up is never woken.
TEST_F(EngineTest, AnInitialiserGivesSettingsBeforeAwake) {
    GameObject* a = GameObject::Create("a");
    auto* p = a->AddComponent<Probe>([](Probe& q) {
        q.tagName = "q";
        q.value = 7;
        // During the initialiser the component is already attached and can be found through its
        // object, but it is not awake yet.
        EXPECT_FALSE(q.awoken());
        EXPECT_EQ(q.gameObject()->GetComponent<Probe>(), &q);
    });
    // The q prefix proves that the tag was set before Awake logged its line.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"q:Awake", "q:OnEnable"}));
    EXPECT_EQ(p->valueAtAwake, 7);

    Calls().clear();
    GameObject* hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    // On an inactive object the initialiser still runs at once, while Awake waits for
    // SetActive(true) and then sees the 2.
    auto* h = hidden->AddComponent<Probe>([](Probe& q) { q.value = 2; });
    EXPECT_TRUE(Calls().empty());
    hidden->SetActive(true);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"p:Awake", "p:OnEnable"}));
    EXPECT_EQ(h->valueAtAwake, 2);

    Calls().clear();
    auto* gone = a->AddComponent<Probe>([](Probe& q) { Destroy(&q); });
    // The pointer can still be read because removal waits for the end of the frame.
    EXPECT_FALSE(gone->awoken());
    Frames(1);
    EXPECT_EQ(a->GetComponents<Probe>().size(), 1u);
    // The destroyed probe kept the default tag, so an Awake of its own would show up as p:Awake.
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "p:Awake"), 0);
}

TEST_F(EngineTest, TransformWorldPoseAndReparenting) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child");
    parent->transform()->set_position({10, 0, 0});
    parent->transform()->set_localScale({2, 2, 1});
    parent->transform()->set_eulerAngles({0, 0, 90});
    child->transform()->set_position({10, 5, 0});
    // Passing true keeps the world pose and works out new local values. The child lies (0, 5) from
    // the parent; undoing the 90 degree turn gives (5, 0), and dividing by the scale of 2 gives
    // (2.5, 0).
    child->transform()->SetParent(parent->transform(), true);
    Vector3 p = child->transform()->position();
    EXPECT_NEAR(p.x, 10, 1e-4);
    EXPECT_NEAR(p.y, 5, 1e-4);
    Vector3 lp = child->transform()->localPosition();
    EXPECT_NEAR(lp.x, 2.5f, 1e-4);
    EXPECT_NEAR(lp.y, 0, 1e-4);
    // Passing false keeps the local values instead, so without a parent the local 2.5 becomes the
    // world x.
    child->transform()->SetParent(nullptr, false);
    EXPECT_NEAR(child->transform()->position().x, 2.5f, 1e-4);
    Vector3 e = Quaternion::Euler(10, 20, 30).eulerAngles();
    EXPECT_NEAR(e.x, 10, 1e-3);
    EXPECT_NEAR(e.y, 20, 1e-3);
    EXPECT_NEAR(e.z, 30, 1e-3);
}

// World poses are kept between reads: every kind of write to an ancestor must reach the
// descendants' next read.
TEST_F(EngineTest, AWriteAnywhereAboveIsSeenByTheNextRead) {
    GameObject* root = GameObject::Create("root");
    GameObject* arm = GameObject::Create("arm", root->transform());
    GameObject* hand = GameObject::Create("hand", arm->transform());
    arm->transform()->set_localPosition({10, 0, 0});
    hand->transform()->set_localPosition({5, 0, 0});
    GameObject* other = GameObject::Create("other");
    other->transform()->set_position({100, 0, 0});
    struct Case {
        const char* name;
        std::function<void()> write;
        Vector3 hand;
    };
    // The writes build on one another, so their order matters. The root's move gives 1 + 10 + 5 =
    // 16; the arm's turn swings the hand's 5 upwards to (11, 7); doubling the root gives (1 + 20,
    // 2 + 10). Under the other object the arm keeps its local pose, so the hand is at (100 + 10,
    // 5).
    std::vector<Case> cases = {
        {"root moves", [&] { root->transform()->set_position({1, 2, 0}); }, {16, 2, 0}},
        {"arm turns", [&] { arm->transform()->set_localEulerAngles({0, 0, 90}); }, {11, 7, 0}},
        {"root scales", [&] { root->transform()->set_localScale({2, 2, 1}); }, {21, 12, 0}},
        {"arm is put under another", [&] { arm->transform()->SetParent(other->transform(), false); }, {110, 5, 0}},
        {"the other moves", [&] { other->transform()->Translate({0, 10, 0}, true); }, {110, 15, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        (void)hand->transform()->position();  // read, so a stale pose would be kept
        c.write();
        Vector3 p = hand->transform()->position();
        EXPECT_NEAR(p.x, c.hand.x, 1e-4);
        EXPECT_NEAR(p.y, c.hand.y, 1e-4);
        // The matrix takes the local origin to the same place, so it must be as fresh as the
        // position.
        EXPECT_NEAR(hand->transform()->localToWorldMatrix().MultiplyPoint3x4({}).x, c.hand.x, 1e-4);
    }
    GameObject* copy = Instantiate(other, Vector3(0, 0, 0), Quaternion::identity());
    // The copy stands at the origin with the arm still 10 along x and turned, so the hand's 5 goes
    // into y and x stays 10.
    EXPECT_NEAR(copy->transform()->Find("arm/hand")->position().x, 10, 1e-4);
}

TEST_F(EngineTest, RandomRangesAndSeeding) {
    Random::InitState(7);
    std::vector<int> first;
    for (int i = 0; i < 50; ++i) first.push_back(Random::Range(0, 3));
    // The same seed must repeat the same sequence, draw by draw.
    Random::InitState(7);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(Random::Range(0, 3), first[static_cast<size_t>(i)]);
    for (int v : first) EXPECT_TRUE(v >= 0 && v < 3);
    // The upper bound is excluded for integers, as the range 0 to 3 above shows, but an empty
    // range returns its lower bound. Float ranges may return both ends.
    EXPECT_EQ(Random::Range(5, 5), 5);
    for (int i = 0; i < 100; ++i) {
        float f = Random::Range(1.0f, 2.0f);
        EXPECT_TRUE(f >= 1.0f && f <= 2.0f);
    }
}

TEST_F(EngineTest, SceneLoadKeepsSurvivorsOnly) {
    Engine& e = Engine::Get();
    e.RegisterScene("One", [] { GameObject::Create("fromOne")->AddComponent<Probe>(); });
    e.RegisterScene("Two", [] { GameObject::Create("fromTwo"); });
    e.LoadScene("One");
    // Created after the first load, so only DontDestroyOnLoad carries it through the second.
    GameObject* keeper = GameObject::Create("keeper");
    DontDestroyOnLoad(keeper);
    e.LoadScene("Two");
    EXPECT_EQ(GameObject::Find("fromOne"), nullptr);
    EXPECT_NE(GameObject::Find("fromTwo"), nullptr);
    EXPECT_NE(GameObject::Find("keeper"), nullptr);

    auto op = e.LoadSceneAsync("One");
    // While activation is held back the load stops at 0.9 and is not done, however many frames
    // pass.
    op->allowSceneActivation = false;
    Frames(10);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    op->allowSceneActivation = true;
    Frames(2);
    EXPECT_TRUE(op->isDone());
    EXPECT_NE(GameObject::Find("fromOne"), nullptr);
}

TEST_F(EngineTest, AnAsyncLoadRunsTheScenesPreparationOneSliceAFrameAndAPlainLoadSkipsIt) {
    Engine& e = Engine::Get();
    std::vector<int> ran;
    e.RegisterScene("Prepared", [] { GameObject::Create("built"); });
    e.RegisterScenePreparation("Prepared", {[&] { ran.push_back(0); }, [&] { ran.push_back(1); },
                                            [&] { ran.push_back(2); }, [&] { ran.push_back(3); }});
    e.LoadScene("Prepared");
    // A plain load builds the scene without running any of the preparation slices.
    EXPECT_TRUE(ran.empty());

    auto op = e.LoadSceneAsync("Prepared");
    op->allowSceneActivation = false;
    std::vector<float> progress;
    // Six frames for four slices: the last two show that the load waits at its mark and runs no
    // slice twice.
    for (int i = 0; i < 6; ++i) {
        Frames(1);
        progress.push_back(op->progress());
    }
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3}));
    // The slices share the first 0.9 of the progress evenly, so each of the four adds 0.225.
    EXPECT_NEAR(progress[0], 0.225f, 1e-6);
    EXPECT_NEAR(progress[1], 0.45f, 1e-6);
    EXPECT_NEAR(progress[2], 0.675f, 1e-6);
    EXPECT_EQ(progress[3], 0.9f);  // exactly: the held load's mark
    EXPECT_EQ(progress[5], 0.9f);
    op->allowSceneActivation = true;
    Frames(2);
    EXPECT_TRUE(op->isDone());
    // Activation does not run the preparation again.
    EXPECT_EQ(ran.size(), 4u);
}

}  // namespace

namespace {

// Lines a helper thread writes under a hold reach the log only when released, in their order,
// wherever the helper was when the main thread wrote its own.
TEST(LogHoldTest, AHelperThreadsLinesComeWhenReleasedInOrder) {
    engine::LogCapture log;
    std::vector<engine::LogHold::Line> held;
    std::thread helper([&held] {
        // The hold is made on the helper's own thread and catches the lines written there; Take
        // hands them over before it goes out of scope.
        engine::LogHold hold;
        engine::Log::Warning("helper one");
        engine::Log::Error("helper two");
        held = hold.Take();
    });
    // Joining first means held is read only after the helper has finished writing it, so no lock
    // is needed.
    helper.join();
    engine::Log::Info("main");
    engine::LogHold::Release(held);
    // The main line comes first although the helper wrote earlier, because order in the log
    // follows the release.
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"main", "helper one", "helper two"}));
    // Release leaves the list intact, and each line still carries its own level.
    ASSERT_EQ(held.size(), 2u);
    EXPECT_EQ(held[1].level, engine::LogLevel::Error);
}

}  // namespace
