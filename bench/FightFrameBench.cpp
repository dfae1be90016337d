// One frame of a fight drawn in software at 750 x 1334: the game scene as the program opens it,
// the title left for the hub and a fight started as the hub's FIGHT! starts it, stepped past the intro into the fight, then one
// timed frame per iteration with the fighters moving and the camera following. Level 1 has one
// enemy, level 15 five fighters on the platform. Arg 1 draws every frame in full.
#include <benchmark/benchmark.h>

#include "GameBench.h"

namespace {

void BM_FightFrameRendered(benchmark::State& state) {
    engine::Graphics& g = bench::OpenGameOnTheHub(static_cast<int>(state.range(0)));
    // The hub's FIGHT! starts the fight.
    GameSaveData::selectStageNo = 0;
    GameManager::Instance()->SetState(GameManager::StateType::START);
    bench::Frames(240);  // the intro's 3.5 s, then the fight
    double redrawn = 0, fighting = 0;
    for (auto _ : state) {
        if (state.range(1)) g.ForgetLastFrame();
        engine::Engine::Get().Step();
        redrawn += static_cast<double>(g.lastRedrawnPixels());
        fighting += GameManager::Instance()->CurrentState() == GameManager::StateType::BATTLE;
        benchmark::ClobberMemory();
    }
    // The share of the timed frames still in the fight (an idle player is knocked off in time).
    state.counters["in_fight"] = fighting / static_cast<double>(state.iterations());
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["redrawn_px"] = redrawn / static_cast<double>(state.iterations());
    bench::CloseGame();
}
BENCHMARK(BM_FightFrameRendered)
    ->ArgNames({"level", "full"})
    ->Args({1, 0})
    ->Args({15, 0})
    ->Args({15, 1})
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);

}  // namespace
