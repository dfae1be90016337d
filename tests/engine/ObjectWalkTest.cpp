// The frame's walk over objects: the kept answer of activeInHierarchy after every kind of change
// to the tree, and the per-callback lists (inherited hooks, creation order, late starts).
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/WorldTest.h"

using namespace engine;

namespace {

std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// Worked out from the tree itself, the way the kept answer must agree with.
bool ActiveFromScratch(const GameObject* go) {
    for (const Transform* t = go->transform(); t; t = t->parent()) {
        if (!t->gameObject()->activeSelf()) return false;
        if (!t->parent()) return !t->gameObject()->isTemplate();
    }
    return false;
}

class Ticker : public Component {
    ENGINE_COMPONENT(Ticker)
public:
    std::string name = "t";
    void Start() override { Calls().push_back(name + ":Start"); }
    void Update() override { Calls().push_back(name + ":Update"); }
};

// Overrides nothing per frame itself: its Update is its base's.
class QuietTicker : public Ticker {
    ENGINE_COMPONENT(QuietTicker)
};

// Only a late callback: never in the update pass, still in creation order in its own.
class LateOnly : public Component {
    ENGINE_COMPONENT(LateOnly)
public:
    std::string name = "l";
    void LateUpdate() override { Calls().push_back(name + ":Late"); }
};

class Inert : public Component {
    ENGINE_COMPONENT(Inert)
};

class TriggerBase : public Component {
    ENGINE_COMPONENT(TriggerBase)
public:
    int enters = 0;
    void OnTriggerEnter2D(Collider2D*) override { ++enters; }
};
class TriggerHeir : public TriggerBase {
    ENGINE_COMPONENT(TriggerHeir)
};

class ObjectWalkTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Calls().clear();
    }
};

TEST_F(ObjectWalkTest, EachClassListsTheHooksItOrAnyBaseOverrides) {
    GameObject* go = GameObject::Create("a");
    EXPECT_EQ(go->AddComponent<Inert>()->OwnCallbacks(), 0u);
    EXPECT_EQ(go->AddComponent<Ticker>()->OwnCallbacks(), Callbacks::Update);
    EXPECT_EQ(go->AddComponent<QuietTicker>()->OwnCallbacks(), Callbacks::Update);
    EXPECT_EQ(go->AddComponent<LateOnly>()->OwnCallbacks(), Callbacks::LateUpdate);
    EXPECT_EQ(go->AddComponent<TriggerHeir>()->OwnCallbacks(), Callbacks::TriggerEnter);
}

// A random run of every change that moves objects in or out of the active tree; after each the
// kept answer must be the one worked out from scratch, for every object.
TEST_F(ObjectWalkTest, TheKeptActivityFollowsEveryChangeToTheTree) {
    std::mt19937 rng(7);
    std::vector<Ref<GameObject>> all;
    GameObject* templ = Engine::Get().CreateTemplate("template");
    GameObject::Create("inside", templ->transform());
    for (int i = 0; i < 12; ++i) all.emplace_back(GameObject::Create("o" + std::to_string(i)));
    auto pick = [&]() -> GameObject* {
        for (int tries = 0; tries < 50; ++tries)
            if (GameObject* g = all[rng() % all.size()].get(); g && !g->IsDestroyPending()) return g;
        return nullptr;
    };
    for (int step = 0; step < 600; ++step) {
        GameObject* a = pick();
        GameObject* b = pick();
        if (!a || !b) break;
        switch (rng() % 8) {
            case 0: a->SetActive(!a->activeSelf()); break;
            case 1:
                if (!b->transform()->IsChildOf(a->transform())) a->transform()->SetParent(b->transform());
                break;
            case 2: a->transform()->SetParent(nullptr); break;
            case 3: all.emplace_back(Instantiate(a, b->transform())); break;
            case 4: all.emplace_back(Instantiate(templ, rng() % 2 ? b->transform() : nullptr)); break;
            case 5:
                if (!a->transform()->parent()) DontDestroyOnLoad(a);
                break;
            case 6: all.emplace_back(GameObject::Create("new", rng() % 2 ? b->transform() : nullptr)); break;
            case 7:
                if (rng() % 4 == 0) Destroy(a);
                break;
        }
        if (step % 25 == 0) Frames(1);  // frees what was destroyed
        for (auto& ref : all) {
            GameObject* g = ref.get();
            if (!g) continue;
            ASSERT_EQ(g->activeInHierarchy(), ActiveFromScratch(g)) << "step " << step << ", " << g->name();
        }
    }
    EXPECT_FALSE(templ->activeInHierarchy());
    EXPECT_FALSE(templ->transform()->GetChild(0)->gameObject()->activeInHierarchy());
}

TEST_F(ObjectWalkTest, UpdatesKeepCreationOrderAcrossClassesAndInheritedHooksRun) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Ticker>()->name = "1";
    go->AddComponent<Inert>();
    go->AddComponent<LateOnly>()->name = "2";
    go->AddComponent<QuietTicker>()->name = "3";
    GameObject::Create("b")->AddComponent<Ticker>()->name = "4";
    Frames(1);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"1:Start", "3:Start", "4:Start", "1:Update", "3:Update", "4:Update",
                                                 "2:Late"}));
}

// Woken, then switched off before its first frame: it starts when it comes back, however much
// later, and a component destroyed before it ever started never does.
TEST_F(ObjectWalkTest, AComponentNotStartedYetStartsWhenItFirstRunsAndADestroyedOneNever) {
    GameObject* a = GameObject::Create("a");
    a->AddComponent<Ticker>()->name = "late";
    a->SetActive(false);
    GameObject* b = GameObject::Create("b");
    b->AddComponent<Ticker>()->name = "gone";
    b->SetActive(false);
    Frames(30);
    EXPECT_TRUE(Calls().empty());
    Destroy(b);
    Frames(1);
    a->SetActive(true);
    Frames(1);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"late:Start", "late:Update"}));
}

// Its Start switches something on: an object, or a component's flag.
class Waker : public Component {
    ENGINE_COMPONENT(Waker)
public:
    GameObject* wakeObject = nullptr;
    Component* enableComponent = nullptr;
    void Start() override {
        Calls().push_back("waker:Start");
        if (wakeObject) wakeObject->SetActive(true);
        if (enableComponent) enableComponent->set_enabled(true);
    }
};

// The start pass looks again only at what may have changed since it last looked: every way a
// waiting component comes to run must still start it, in the frame it would always have.
TEST_F(ObjectWalkTest, AWaitingComponentStartsOnWhateverMakesItRun) {
    auto startFrame = [](const std::string& name) {
        const auto& calls = Calls();
        int frame = 0;
        for (const auto& c : calls) {
            if (c == "frame") ++frame;
            if (c == name + ":Start") return frame;
        }
        return -1;
    };
    auto frames = [](int n) {
        for (int i = 0; i < n; ++i) {
            Frames(1);
            Calls().push_back("frame");
        }
    };
    struct Case {
        const char* what;
        int startsIn;  // the frame, counted from 0, whose start pass first sees it run
    };
    // Switched on between frames 4 and 5, or by a Start in frame 0 that comes after it in the
    // list; the last case also lists a newcomer right after frame 0 closed the list up.
    const Case cases[] = {{"object switched on between frames", 5}, {"flag set between frames", 5},
                          {"object switched on by a later Start", 1}, {"flag set by a later Start", 1},
                          {"a newcomer listed after the list was closed up", 5}};
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(cases[k].what);
        Calls().clear();
        GameObject* sleeper = GameObject::Create("sleeper");
        auto* t = sleeper->AddComponent<Ticker>();
        t->name = "w";
        if (k == 1 || k == 3) t->set_enabled(false);
        else sleeper->SetActive(false);
        if (k == 2 || k == 3) {
            auto* waker = GameObject::Create("waker")->AddComponent<Waker>();
            if (k == 2) waker->wakeObject = sleeper;
            else waker->enableComponent = t;
        }
        // Many components start at once, so the list is closed up with the sleeper still in it.
        std::vector<GameObject*> crowd;
        for (int i = 0; i < 24; ++i) crowd.push_back(GameObject::Create("crowd"));
        for (GameObject* g : crowd) g->AddComponent<Inert>();
        frames(1);
        if (k == 4) GameObject::Create("newcomer")->AddComponent<Ticker>()->name = "n";
        frames(4);
        if (k == 0 || k == 4) sleeper->SetActive(true);
        if (k == 1) t->set_enabled(true);
        frames(3);
        EXPECT_EQ(startFrame("w"), cases[k].startsIn);
        if (k == 4) {
            EXPECT_EQ(startFrame("n"), 1);
        }
        Destroy(sleeper);
        for (GameObject* g : crowd) Destroy(g);
        frames(1);
    }
}

// Against the plain rule, over random changes between frames: a frame starts exactly the
// components that were waiting and would run (on an active object, enabled, not going).
TEST_F(ObjectWalkTest, EachFrameStartsExactlyTheWaitingComponentsThatRun) {
    std::mt19937 rng(11);
    std::vector<Ref<GameObject>> objects;
    std::vector<Ref<Component>> comps;
    GameObject* templ = Engine::Get().CreateTemplate("template");
    templ->AddComponent<Inert>();
    GameObject::Create("inside", templ->transform())->AddComponent<Inert>();
    auto pick = [&]() -> GameObject* {
        for (int tries = 0; tries < 50; ++tries)
            if (GameObject* g = objects[rng() % objects.size()].get(); g && !g->IsDestroyPending()) return g;
        return nullptr;
    };
    auto adopt = [&](GameObject* g) {
        objects.emplace_back(g);
        for (Component* c : g->GetComponents<Inert>()) comps.emplace_back(c);
        for (Transform* t : g->transform()->children()) {
            objects.emplace_back(t->gameObject());
            for (Component* c : t->gameObject()->GetComponents<Inert>()) comps.emplace_back(c);
        }
    };
    for (int i = 0; i < 10; ++i) adopt(GameObject::Create("o" + std::to_string(i)));
    // Mostly one change a frame, so that no other change hides a wake that went unnoticed.
    for (int frame = 0; frame < 1500; ++frame) {
        for (int change = 0, changes = rng() % 4 == 0 ? 3 : 1; change < changes; ++change) {
            GameObject* a = pick();
            GameObject* b = pick();
            if (!a || !b) break;
            switch (rng() % 9) {
                case 0: a->SetActive(!a->activeSelf()); break;
                case 1:
                    if (!b->transform()->IsChildOf(a->transform())) a->transform()->SetParent(b->transform());
                    break;
                case 2: a->transform()->SetParent(nullptr); break;
                case 3: adopt(Instantiate(rng() % 2 ? a : templ, rng() % 2 ? b->transform() : nullptr)); break;
                case 4: {
                    // Switched off, or its parent, after its component woke: it waits in the
                    // start list (and in the second case a move to another parent wakes it).
                    GameObject* g = GameObject::Create("new", rng() % 2 ? b->transform() : nullptr);
                    g->AddComponent<Inert>();
                    if (rng() % 2 == 0) (g->transform()->parent() ? b : g)->SetActive(false);
                    adopt(g);
                    break;
                }
                case 5:
                    if (!a->transform()->parent() && rng() % 4 == 0) DontDestroyOnLoad(a);
                    break;
                case 6:
                    if (Inert* c = a->GetComponent<Inert>()) c->set_enabled(!c->enabled());
                    break;
                case 7: comps.emplace_back(a->AddComponent<Inert>()); break;
                case 8:
                    if (rng() % 5 == 0) Destroy(a);
                    break;
            }
        }
        std::vector<Ref<Component>> due, waiting;
        for (auto& ref : comps)
            if (Component* c = ref.get(); c && !c->started() && !c->IsDestroyPending()) {
                (c->isActiveAndEnabled() ? due : waiting).push_back(ref);
            }
        Frames(1);
        for (auto& ref : due) ASSERT_TRUE(!ref.get() || ref->started()) << "frame " << frame << ": due, not started";
        for (auto& ref : waiting) ASSERT_FALSE(ref.get() && ref->started()) << "frame " << frame << ": started, not due";
    }
}

TEST_F(ObjectWalkTest, AnInheritedTriggerCallbackIsDelivered) {
    GameObject* body = GameObject::Create("body");
    auto* rb = body->AddComponent<Rigidbody2D>();
    rb->set_gravityScale(0);
    body->AddComponent<BoxCollider2D>()->set_size({40, 40});
    auto* heir = body->AddComponent<TriggerHeir>();
    GameObject* zone = GameObject::Create("zone");
    auto* trigger = zone->AddComponent<BoxCollider2D>();
    trigger->set_size({100, 100});
    trigger->set_isTrigger(true);
    Frames(2);
    EXPECT_EQ(heir->enters, 1);
}

}  // namespace
