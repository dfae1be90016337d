// One frame of a fight's simulation, and the fight's physics step next to bare Box2D.
//
// BM_BattleFrame: the game scene's fight in BATTLE with one enemy (level 1) and with five (level
// 5), the player idle and the enemies deciding: one whole frame of the game without drawing
// (the headless step: scripts, animation, tweens, physics, contacts, the camera's follow).
// Target: 0.1 ms median. A fight that ends is set up again outside the timing.
//
// BM_FightPhysicsStepRatio: the physics step of that fight as it is played (its floor, fighters
// with their body parts, swords, weapons and shots as the scene holds them, all moving) through
// the adapter, against the same bodies copied into a bare Box2D world brought to the same state
// before each step, in one run. Target: at most 1.5x. BM_FightPhysicsStepRatioAtRest: the same
// with the fight standing still (only physics steps), as the first form of this bench measured.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <memory>
#include <vector>

#include "battle/MainScene.h"
#include "BareBox2D.h"
#include "content/FightHarness.h"
#include "engine/Engine.h"
#include "engine/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "framework/GameManager.h"

namespace {

using State = GameManager::StateType;

bool InBattle() {
    GameManager* g = GameManager::Instance();
    return g && g->CurrentState() == State::BATTLE;
}

// The fight at a level, run until it is under way (the intro over, the fighters settled).
MainScene* FightUnderWay(int level) {
    content::FightSetup setup;
    setup.level = level;
    MainScene* battle = content::FightHarness::Start(setup);
    for (int i = 0; i < 600 && !InBattle(); ++i) engine::Engine::Get().Step();
    for (int i = 0; i < 30; ++i) engine::Engine::Get().Step();
    return battle;
}

void BM_BattleFrame(benchmark::State& state) {
    const int level = state.range(0) == 5 ? 5 : 1;
    MainScene* battle = FightUnderWay(level);
    if (!battle) {
        state.SkipWithError("no fight");
        return;
    }
    for (auto _ : state) {
        if (!InBattle()) {
            state.PauseTiming();
            battle = FightUnderWay(level);
            state.ResumeTiming();
        }
        engine::Engine::Get().Step();
    }
    state.counters["enemies"] = static_cast<double>(battle ? battle->enemyCharas.size() : 0);
    engine::World::Reset();
}
BENCHMARK(BM_BattleFrame)->Arg(1)->Arg(5)->Unit(benchmark::kMicrosecond)->Repetitions(5);

// The fight's world copied into bare Box2D, with what a game on Box2D alone would add to get
// the same contacts: the fight's layer table and "parts of one body never meet" as its contact
// filter, and a listener taking Box2D's own touch and sensor events. Copied again whenever the
// fight's bodies or fixtures change; before each step every copy is put where its source is.
class BareFight : public b2ContactFilter, public b2ContactListener {
public:
    explicit BareFight(engine::PhysicsWorld& physics) : physics_(physics) {
        for (int a = 0; a < 32; ++a)
            for (int b = 0; b < 32; ++b)
                if (!physics.LayersCollide(a, b)) ignore_[a] |= 1u << b;
    }
    // Before the fight's step: the copy stands as the fight's world does.
    void Follow() {
        if (Shape() != shape_) Rebuild();
        bare_->Follow();
    }
    void Step() { bare_->Step(); }
    long events() const { return events_; }

private:
    struct Part {
        int layer;
        const void* owner;  // the body it belongs to, or its object without one
    };
    std::vector<uintptr_t> Shape() const {
        std::vector<uintptr_t> shape;
        for (const b2Body* b = physics_.box2d().GetBodyList(); b; b = b->GetNext()) {
            shape.push_back(reinterpret_cast<uintptr_t>(b));
            for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
                const engine::Collider2D* c = engine::PhysicsWorld::ColliderOf(f);
                shape.push_back(reinterpret_cast<uintptr_t>(f));
                shape.push_back(c ? c->fixtureBuilds() : 0);
            }
        }
        return shape;
    }
    void Rebuild() {
        shape_ = Shape();
        bare_ = std::make_unique<bench::BareBox2D>(physics_.box2d());
        bare_->world.SetContactFilter(this);
        bare_->world.SetContactListener(this);
        parts_.clear();
        parts_.reserve(shape_.size());
        for (auto& [source, copy] : bare_->bodies)
            for (b2Fixture* f = copy->GetFixtureList(); f; f = f->GetNext()) {
                const auto* from = reinterpret_cast<const b2Fixture*>(f->GetUserData().pointer);
                engine::Collider2D* c = engine::PhysicsWorld::ColliderOf(from);
                engine::Rigidbody2D* rb = c ? c->attachedRigidbody() : nullptr;
                parts_.push_back({c ? c->gameObject()->layer() : 0,
                                  rb ? static_cast<const void*>(rb) : c ? static_cast<const void*>(c->gameObject()) : nullptr});
                f->GetUserData().pointer = reinterpret_cast<uintptr_t>(&parts_.back());
            }
    }
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        const auto* pa = reinterpret_cast<const Part*>(a->GetUserData().pointer);
        const auto* pb = reinterpret_cast<const Part*>(b->GetUserData().pointer);
        if (!pa || !pb) return true;
        if (pa->owner && pa->owner == pb->owner) return false;
        return (ignore_[pa->layer] & (1u << pb->layer)) == 0;
    }
    void BeginContact(b2Contact*) override { ++events_; }
    void EndContact(b2Contact*) override { ++events_; }

    engine::PhysicsWorld& physics_;
    uint32_t ignore_[32] = {};
    std::vector<uintptr_t> shape_;
    std::unique_ptr<bench::BareBox2D> bare_;
    std::vector<Part> parts_;
    long events_ = 0;
};

// The physics step inside the fight as it is played (the player attacking when near, the
// enemies deciding): each fixed step the bare copy is brought to the fight's state and stepped
// (timed), then the fight's own step and contacts run (timed, callbacks included).
void BM_FightPhysicsStepRatio(benchmark::State& state) {
    const int level = state.range(0) == 5 ? 5 : 1;
    using Clock = std::chrono::steady_clock;
    double adapter = 0, plain = 0;
    long steps = 0, events = 0;
    std::unique_ptr<content::FightHarness> harness;
    std::unique_ptr<BareFight> bare;
    Clock::time_point t0;
    auto begin = [&] {
        if (bare) events += bare->events();
        harness = std::make_unique<content::FightHarness>(content::FightSetup{.level = level},
                                                          content::FightPolicy::AttackWhenNear);
        for (int i = 0; i < 600 && !InBattle(); ++i) harness->Step();
        engine::PhysicsWorld& physics = engine::PhysicsWorld::Get();
        bare = std::make_unique<BareFight>(physics);
        engine::Engine::Get().AddHook(engine::FramePhase::Physics, engine::HookOrder::PhysicsStep - 1, [&] {
            bare->Follow();
            const auto b0 = Clock::now();
            bare->Step();
            t0 = Clock::now();
            plain += std::chrono::duration<double>(t0 - b0).count();
        });
        engine::Engine::Get().AddHook(engine::FramePhase::Contacts, engine::HookOrder::Contacts + 1, [&] {
            adapter += std::chrono::duration<double>(Clock::now() - t0).count();
            ++steps;
        });
    };
    begin();
    if (!InBattle()) {
        state.SkipWithError("no fight");
        return;
    }
    for (auto _ : state) {
        if (!InBattle() || harness->Finished()) {
            state.PauseTiming();
            begin();
            state.ResumeTiming();
        }
        harness->Step();
    }
    events += bare->events();
    state.counters["adapter_us"] = steps ? adapter / static_cast<double>(steps) * 1e6 : 0;
    state.counters["bare_us"] = steps ? plain / static_cast<double>(steps) * 1e6 : 0;
    state.counters["ratio"] = plain > 0 ? adapter / plain : 0;
    state.counters["bodies"] = static_cast<double>(engine::PhysicsWorld::Get().box2d().GetBodyCount());
    state.counters["box2d_events_per_step"] = steps ? static_cast<double>(events) / static_cast<double>(steps) : 0;
    harness.reset();
    engine::World::Reset();
}
BENCHMARK(BM_FightPhysicsStepRatio)->Arg(1)->Arg(5)->Iterations(3000)->Unit(benchmark::kMicrosecond);

// The same world at a standstill: the fight paused after its intro, only the physics step
// (and its contacts) run, against the same bodies in bare Box2D, in alternating blocks.
void BM_FightPhysicsStepRatioAtRest(benchmark::State& state) {
    const int level = state.range(0) == 5 ? 5 : 1;
    if (!FightUnderWay(level)) {
        state.SkipWithError("no fight");
        return;
    }
    engine::PhysicsWorld& physics = engine::PhysicsWorld::Get();
    bench::BareBox2D bare(physics.box2d());
    using Clock = std::chrono::steady_clock;
    constexpr int kBlock = 30;
    double adapter = 0, plain = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (int i = 0; i < kBlock; ++i) {
            physics.FixedStep();
            physics.ReportContacts();
        }
        const auto t1 = Clock::now();
        for (int i = 0; i < kBlock; ++i) bare.Step();
        const auto t2 = Clock::now();
        adapter += std::chrono::duration<double>(t1 - t0).count();
        plain += std::chrono::duration<double>(t2 - t1).count();
    }
    const double steps = static_cast<double>(state.iterations()) * kBlock;
    state.counters["adapter_us"] = adapter / steps * 1e6;
    state.counters["bare_us"] = plain / steps * 1e6;
    state.counters["ratio"] = plain > 0 ? adapter / plain : 0;
    state.counters["bodies"] = static_cast<double>(physics.box2d().GetBodyCount());
    engine::World::Reset();
}
BENCHMARK(BM_FightPhysicsStepRatioAtRest)->Arg(1)->Arg(5);

}  // namespace
