#include <benchmark/benchmark.h>

#include "engine/Engine.h"

namespace {

class EmptyUpdate : public engine::Component {
    ENGINE_COMPONENT(EmptyUpdate)
public:
    void Update() override {}
};

// One frame of the loop with 1,000 objects that each carry an empty update.
void BM_FrameWith1000Objects(benchmark::State& state) {
    engine::Engine::Reset();
    for (int i = 0; i < 1000; ++i) engine::GameObject::Create("obj")->AddComponent<EmptyUpdate>();
    engine::Engine::Get().Step();
    for (auto _ : state) engine::Engine::Get().Step();
    engine::Engine::Reset();
}
BENCHMARK(BM_FrameWith1000Objects);

}  // namespace
