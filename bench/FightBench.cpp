// One frame of a fight's simulation, and the fight's physics step next to bare Box2D.
//
// BM_BattleFrame: the game scene's fight in BATTLE with one enemy (level 1) and with five (level
// 5), the player idle and the enemies deciding: one whole frame of the game without drawing
// (the headless step: scripts, animation, tweens, physics, contacts, the camera's follow).
// Target: 0.1 ms median. A fight that ends is set up again outside the timing.
//
// BM_FightPhysicsStepRatio: the physics step of that fight (its floor, fighters with their body
// parts, swords and weapons as the scene holds them) through the adapter, and the same bodies
// copied into a bare Box2D world, stepped in alternating blocks in one run. Target: at most 1.5x.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>

#include "battle/MainScene.h"
#include "BareBox2D.h"
#include "content/FightHarness.h"
#include "engine/Engine.h"
#include "engine/World.h"
#include "engine/physics/PhysicsWorld.h"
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

void BM_FightPhysicsStepRatio(benchmark::State& state) {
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
BENCHMARK(BM_FightPhysicsStepRatio)->Arg(1)->Arg(5);

}  // namespace
