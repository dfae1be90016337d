#include <benchmark/benchmark.h>

#include "content/RenderDemo.h"
#include "engine/Engine.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderWorld.h"

namespace {

using engine::Engine;
using engine::Graphics;
using engine::RenderWorld;

// One frame of the render check scene (every renderer kind) drawn by the software backend into
// the 750 x 1334 frame: sorting, geometry, text and the rasteriser, without the game's update.
void BM_RenderDemoFrameSoftware(benchmark::State& state) {
    Engine::Reset();
    Graphics& g = Graphics::Open(750, 1334);
    content::BuildRenderDemoScene();
    for (int i = 0; i < 60; ++i) Engine::Get().Step();  // particles and trail at full strength
    RenderWorld& world = RenderWorld::Get();
    for (auto _ : state) {
        world.RenderFrame(g);
        benchmark::ClobberMemory();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    Engine::Reset();
    Graphics::Close();
}
BENCHMARK(BM_RenderDemoFrameSoftware)->Unit(benchmark::kMillisecond);

}  // namespace
