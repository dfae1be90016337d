// One physics step of a duel-sized world through the adapter, next to the bare Box2D step of
// the same bodies, so the adapter's own cost (sync, write-back, trigger pass, callbacks) shows
// as a ratio.
//
// The world: a floor; two fighters, each one dynamic body with 8 colliders (a solid capsule and
// seven body-part triggers); a sword of 200 triangles swung by the hand on a kinematic body.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "BareBox2D.h"
#include "engine/Engine.h"
#include "engine/Layers.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/PolygonDecomposition.h"
#include "engine/physics/Rigidbody2D.h"

using namespace engine;

namespace {

constexpr float kStep = 1.0f / 60.0f;

class HitCounter : public Component {
    ENGINE_COMPONENT(HitCounter)
public:
    int hits = 0;
    void OnTriggerEnter2D(Collider2D*) override { ++hits; }
    void OnTriggerStay2D(Collider2D*) override { ++hits; }
    void OnCollisionStay2D(const Collision2D&) override { ++hits; }
};

GameObject* Fighter(const char* name, float x) {
    GameObject* root = GameObject::Create(name);
    root->transform()->set_position({x, 110});
    auto* rb = root->AddComponent<Rigidbody2D>();
    rb->set_mass(10);
    rb->set_freezeRotation(true);
    root->AddComponent<HitCounter>();
    GameObject* body = GameObject::Create("MyCollider", root->transform());
    body->AddComponent<CapsuleCollider2D>()->set_size({60, 200});
    struct Part {
        const char* name;
        Vector2 at, size;
    };
    for (Part p : {Part{"Head", {0, 80}, {40, 40}}, Part{"Chest", {0, 35}, {50, 50}}, Part{"Waist", {0, -5}, {45, 30}},
                   Part{"ThighL", {-12, -40}, {20, 40}}, Part{"ThighR", {12, -40}, {20, 40}},
                   Part{"ShinL", {-12, -80}, {18, 40}}, Part{"ArmR", {30, 30}, {16, 60}}}) {
        GameObject* go = GameObject::Create(p.name, root->transform());
        go->transform()->set_localPosition(p.at);
        auto* c = go->AddComponent<BoxCollider2D>();
        c->set_size(p.size);
        c->set_isTrigger(true);
    }
    return root;
}

// A tapering blade along +x, 220 long, cut into 200 triangles, one path each.
void Blade(PolygonCollider2D* polygon) {
    polygon->set_pathCount(200);
    for (int i = 0; i < 100; ++i) {
        float x0 = 2.2f * i, x1 = 2.2f * (i + 1);
        float w0 = 9 - 0.06f * i, w1 = 9 - 0.06f * (i + 1);
        polygon->SetPath(2 * i, {{x0, -w0}, {x1, -w1}, {x1, w1}});
        polygon->SetPath(2 * i + 1, {{x0, -w0}, {x1, w1}, {x0, w0}});
    }
}

// How the sword is held: a free kinematic body moved by the game, or under the fighter's hand.
// A hand-held sword rides a kinematic body of its own that follows the hand (its fixtures are
// built once); `rebuilt` keeps it on the fighter's body, which rebuilds them at every turn.
enum class Grip { Free, Held, Rebuilt };

void SetLayerInTree(GameObject* go, int layer) {
    go->set_layer(layer);
    for (Transform* c : go->transform()->children()) SetLayerInTree(c->gameObject(), layer);
}

struct Duel {
    GameObject* sword = nullptr;
    GameObject* hand = nullptr;
    Grip grip = Grip::Free;
    Vector2 pivot{-70, 150};

    // `standing`: both fighters keep their x and the sword never meets its own wielder, so a
    // free sword and a held one sweep the same world and their steps can be compared.
    explicit Duel(Grip g, bool standing = false) : grip(g) {
        Engine::Reset();
        GameObject::Create("Floor")->AddComponent<BoxCollider2D>()->set_size({2000, 40});
        GameObject* a = Fighter("Player", -110);
        GameObject* b = Fighter("Enemy", 110);
        if (grip != Grip::Free) {
            hand = GameObject::Create("Hand", a->transform());
            hand->transform()->set_localPosition({40, 40});
            sword = GameObject::Create("Sword", hand->transform());
        } else {
            sword = GameObject::Create("Sword");
            sword->AddComponent<Rigidbody2D>()->set_bodyType(RigidbodyType2D::Kinematic);
        }
        sword->AddComponent<PolygonCollider2D>([&](PolygonCollider2D& blade) {
            Blade(&blade);
            blade.set_held(grip == Grip::Held);
        });
        if (standing) {
            for (GameObject* f : {a, b})
                f->GetComponent<Rigidbody2D>()->set_constraints(RigidbodyConstraints2D::FreezePositionX |
                                                                RigidbodyConstraints2D::FreezeRotation);
            Layers::Define(8, "Player");
            Layers::Define(9, "PlayerWeapon");
            SetLayerInTree(a, 8);
            sword->set_layer(9);
            PhysicsWorld::Get().IgnoreLayerCollision(8, 9, true);
        }
        for (int i = 0; i < 30; ++i) Step(i);  // settle on the floor
        if (hand) pivot = hand->transform()->position();
    }
    float Angle(int step) const { return 40.0f * std::sin(step * 0.15f) - 10.0f; }
    void Swing(int step) {
        if (grip != Grip::Free) {
            sword->transform()->set_localEulerAngles({0, 0, Angle(step)});
        } else {
            sword->transform()->set_position(pivot);
            sword->transform()->set_eulerAngles({0, 0, Angle(step)});
        }
    }
    void Step(int step) {
        Swing(step);
        PhysicsWorld::Get().FixedStep();
        PhysicsWorld::Get().ReportContacts();
    }
};

// The same bodies and fixtures, copied into a world of their own.
struct Bare {
    bench::BareBox2D copy;
    b2Body* sword = nullptr;

    Bare(b2World& source, const b2Body* sourceSword) : copy(source) { sword = copy.CopyOf(sourceSword); }
    void Step(float angleDegrees) {
        sword->SetTransform(b2Vec2(-0.7f, 1.5f), angleDegrees * b2_pi / 180.0f);
        sword->SetAwake(true);
        copy.Step(kStep, 8, 3);
    }
};


// The sword's is the one kinematic body.
const b2Body* FindSword(b2World& world) {
    for (const b2Body* b = world.GetBodyList(); b; b = b->GetNext())
        if (b->GetType() == b2_kinematicBody) return b;
    return nullptr;
}

void BM_DuelStepAdapter(benchmark::State& state) {
    Duel duel(Grip::Free);
    int step = 100;
    for (auto _ : state) duel.Step(step++);
    Engine::Reset();
}
BENCHMARK(BM_DuelStepAdapter);

void BM_DuelStepBareBox2D(benchmark::State& state) {
    Duel duel(Grip::Free);
    Bare bare(PhysicsWorld::Get().box2d(), FindSword(PhysicsWorld::Get().box2d()));
    int step = 100;
    for (auto _ : state) {
        bare.Step(duel.Angle(step));
        ++step;
    }
    Engine::Reset();
}
BENCHMARK(BM_DuelStepBareBox2D);

// Both from the same start with the same swings, in alternating blocks (so that neither
// evicts the other's data every step), timed apart: the adapter's step over the bare one.
void BM_DuelStepOverheadRatio(benchmark::State& state) {
    Duel duel(Grip::Free);
    Bare bare(PhysicsWorld::Get().box2d(), FindSword(PhysicsWorld::Get().box2d()));
    using Clock = std::chrono::steady_clock;
    constexpr int kBlock = 30;
    double adapter = 0, plain = 0;
    int step = 100;
    for (auto _ : state) {
        auto t0 = Clock::now();
        for (int i = 0; i < kBlock; ++i) duel.Step(step + i);
        auto t1 = Clock::now();
        for (int i = 0; i < kBlock; ++i) bare.Step(duel.Angle(step + i));
        auto t2 = Clock::now();
        adapter += std::chrono::duration<double>(t1 - t0).count();
        plain += std::chrono::duration<double>(t2 - t1).count();
        step += kBlock;
    }
    double steps = static_cast<double>(state.iterations()) * kBlock;
    state.counters["adapter_us"] = adapter / steps * 1e6;
    state.counters["bare_us"] = plain / steps * 1e6;
    state.counters["ratio"] = plain > 0 ? adapter / plain : 0;
    Engine::Reset();
}
BENCHMARK(BM_DuelStepOverheadRatio);

// A sword under the hand kept on the fighter's body: its fixtures are rebuilt at every turn.
void BM_DuelStepRebuiltSword(benchmark::State& state) {
    Duel duel(Grip::Rebuilt);
    int step = 100;
    for (auto _ : state) duel.Step(step++);
    Engine::Reset();
}
BENCHMARK(BM_DuelStepRebuiltSword);

// The duel with the sword in the hand, as the fight holds it.
void BM_DuelStepHandHeldSword(benchmark::State& state) {
    Duel duel(Grip::Held);
    int step = 100;
    for (auto _ : state) duel.Step(step++);
    state.counters["fixture_builds"] = duel.sword->GetComponent<PolygonCollider2D>()->fixtureBuilds();
    Engine::Reset();
}
BENCHMARK(BM_DuelStepHandHeldSword);

// The same standing duel (the fighters keep their x, the sword never meets its wielder) with a
// free kinematic sword and with a hand-held one: one world at a time, so the two are compared by
// their times (the held one's should be within 1.2 times the free one's).
void BM_StandingDuelFreeSword(benchmark::State& state) {
    Duel duel(Grip::Free, true);
    int step = 100;
    for (auto _ : state) duel.Step(step++);
    Engine::Reset();
}
BENCHMARK(BM_StandingDuelFreeSword);

void BM_StandingDuelHandHeldSword(benchmark::State& state) {
    Duel duel(Grip::Held, true);
    int step = 100;
    for (auto _ : state) duel.Step(step++);
    Engine::Reset();
}
BENCHMARK(BM_StandingDuelHandHeldSword);

// A stroke's polygon outline is rebuilt on every frame that adds a point: the decomposition of
// a long wavy stroke (state.range(0) points a side) is that frame's cost.
void BM_StrokeOutlineDecompose(benchmark::State& state) {
    int points = static_cast<int>(state.range(0));
    std::vector<Vector2> left, right;
    for (int i = 0; i < points; ++i) {
        float x = i * 6.0f, y = 40 * std::sin(i * 0.1f);
        left.push_back({x, y + 8});
        right.push_back({x, y - 8});
    }
    std::vector<Vector2> outline(right.begin(), right.end());
    outline.insert(outline.end(), left.rbegin(), left.rend());
    size_t pieces = 0;
    for (auto _ : state) {
        auto r = PolygonDecomposition::Decompose(outline);
        pieces = r.pieces.size();
        benchmark::DoNotOptimize(r);
    }
    state.counters["pieces"] = static_cast<double>(pieces);
}
BENCHMARK(BM_StrokeOutlineDecompose)->Arg(100)->Arg(300);

}  // namespace
