// One frame of the skin shop drawn in software at 750 x 1334: the game scene as the program
// opens it, the hub's shop button pressed, then one timed frame per iteration with the shop open
// (its turntable preview turning). Arg 1 draws every frame in full, as the shop's first frame is.
// The bare SDL full-screen copy (BM_BareSdlFullScreenCopy) is the floor to read it against.
#include <benchmark/benchmark.h>

#include "GameBench.h"
#include "drawing/SkinSelectScene.h"

namespace {

void BM_ShopFrameRendered(benchmark::State& state) {
    engine::Graphics& g = bench::OpenGameOnTheHub(6);
    GameManager::Instance()->SetState(GameManager::StateType::SKIN_SELECT);
    bench::Frames(60);  // the shop's opening moves have settled
    if (GameManager::Instance()->CurrentState() != GameManager::StateType::SKIN_SELECT || !SkinSelectScene::Instance()) {
        state.SkipWithError("the shop did not open");
        bench::CloseGame();
        return;
    }
    double redrawn = 0;
    for (auto _ : state) {
        if (state.range(0)) g.ForgetLastFrame();
        engine::Engine::Get().Step();
        redrawn += static_cast<double>(g.lastRedrawnPixels());
        benchmark::ClobberMemory();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["redrawn_px"] = redrawn / static_cast<double>(state.iterations());
    bench::CloseGame();
}
BENCHMARK(BM_ShopFrameRendered)->ArgName("full")->Arg(0)->Arg(1)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
