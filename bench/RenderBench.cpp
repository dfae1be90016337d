#include <SDL.h>
#include <benchmark/benchmark.h>

#include "content/GameContent.h"
#include "content/RenderDemo.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderWorld.h"

namespace {

using engine::Engine;
using engine::Graphics;
using engine::RenderWorld;

// The floor under every frame: one bare SDL copy of a full-screen picture in the frame's format
// into the 750 x 1334 software frame, nothing else.
void BM_BareSdlFullScreenCopy(benchmark::State& state) {
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, 750, 1334, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(frame);
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 750, 1334, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(picture, nullptr, 0xFF3060A0);
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, picture);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    for (auto _ : state) {
        SDL_RenderCopy(r, t, nullptr, nullptr);
        SDL_RenderFlush(r);
        benchmark::ClobberMemory();
    }
    SDL_DestroyTexture(t);
    SDL_FreeSurface(picture);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(frame);
}
BENCHMARK(BM_BareSdlFullScreenCopy)->Unit(benchmark::kMillisecond);

// One frame of the render check scene (every renderer kind, particles and trail moving) drawn by
// the software backend into the 750 x 1334 frame, with the scene's update.
void BM_RenderDemoFrameSoftware(benchmark::State& state) {
    Engine::Reset();
    Graphics::Open(750, 1334);
    content::BuildRenderDemoScene();
    for (int i = 0; i < 60; ++i) Engine::Get().Step();  // particles and trail at full strength
    for (auto _ : state) {
        Engine::Get().Step();
        benchmark::ClobberMemory();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    Engine::Reset();
    Graphics::Close();
}
BENCHMARK(BM_RenderDemoFrameSoftware)->Unit(benchmark::kMillisecond);

// One frame of the title as the program opens it, update and software drawing: as it runs
// (Arg 0: what changed is drawn again), and drawn in full as its first frame is (Arg 1).
void BM_TitleFrame(benchmark::State& state) {
    const bool full = state.range(0) != 0;
    engine::Log::SetEnabled(false);
    Engine::Reset();
    engine::Resources::Clear();
    engine::PlayerPrefs::UseMemory();
    engine::Random::InitState(1);
    Graphics::Open(750, 1334);
    content::RegisterGameContent();
    Engine::Get().LoadScene(content::FirstScene());
    for (int i = 0; i < 30; ++i) Engine::Get().Step();  // past the loading screen and the fade
    for (auto _ : state) {
        if (full) Graphics::Get()->ForgetLastFrame();
        Engine::Get().Step();
        benchmark::ClobberMemory();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    Engine::Reset();
    Graphics::Close();
    engine::Log::SetEnabled(true);
}
BENCHMARK(BM_TitleFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
