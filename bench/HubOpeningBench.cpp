// Opening the hub from the title, as a player sees it: the tap on PLAY, the hub's set-up
// (candidates, hint, upgrades, badges) and its first second of frames, each simulated and drawn
// in software at 750 x 1334 (first Arg 0), or only simulated (1); for a new player (second Arg
// 0) or one far on with every weapon pack (1: about 80 candidates). The benchmark's time is
// the slowest of those frames in CPU time, which the machine's other work does not inflate (a
// frame's budget is 4 ms); the bare SDL full-screen copy of RenderBench.cpp is its baseline.
#include <benchmark/benchmark.h>

#include <time.h>

#include <chrono>

#include "content/GameContent.h"
#include "drawing/DrawScene.h"
#include "drawing/WeaponListManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/render/Graphics.h"
#include "framework/GameSaveData.h"

using engine::Engine;

namespace {

constexpr int kTitleFrames = 100;   // the title has settled, as the shipped hub script taps it
constexpr int kOpeningFrames = 60;  // from the tap: one second
constexpr engine::Vector2 kPlayButton{375, 337};

double ThreadCpuSeconds() {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

bool HubShown() {
    DrawScene* hub = DrawScene::Instance();
    return hub && hub->rootObj && hub->rootObj->activeSelf();
}

void BM_HubOpeningFromTitle(benchmark::State& state) {
    const bool drawn = state.range(0) == 0;
    const bool everyPack = state.range(1) != 0;
    engine::Log::SetEnabled(false);
    double slowestAt = 0, slowestWall = 0, openingWall = 0, openingCpu = 0, redrawn = 0, all = 0;
    for (auto _ : state) {
        Engine::Reset();
        engine::Resources::Clear();
        engine::PlayerPrefs::UseMemory();
        engine::Random::InitState(1);
        if (everyPack) {
            GameSaveData::SetDebugHighLevel(141);
            for (int p = 0; p < WeaponListManager().GetOpenWeaponPackNum(); ++p) GameSaveData::SetUnlockWeaponsPuck(p, false);
        }
        if (drawn) engine::Graphics::Open(750, 1334);
        content::RegisterGameContent();
        Engine::Get().LoadScene(content::FirstScene());
        for (int i = 0; i < kTitleFrames; ++i) Engine::Get().Step();

        double slowest = 0, sum = 0;
        bool opened = false;
        for (int i = 0; i < kOpeningFrames; ++i) {
            if (i == 0) engine::Input::FingerDown(0, kPlayButton);
            if (i == 4) engine::Input::FingerUp(0, kPlayButton);
            const bool before = HubShown();
            const double c0 = ThreadCpuSeconds();
            const auto w0 = std::chrono::steady_clock::now();
            Engine::Get().Step();
            const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - w0).count();
            const double cpu = ThreadCpuSeconds() - c0;
            sum += wall;
            if (cpu > slowest) {
                slowest = cpu;
                slowestAt = i;
                slowestWall = wall;
            }
            if (!before && HubShown()) {
                opened = true;
                openingWall = wall;
                openingCpu = cpu;
            }
            if (drawn && i == kOpeningFrames - 1)
                redrawn = static_cast<double>(engine::Graphics::Get()->lastRedrawnPixels());
        }
        state.SetIterationTime(slowest);
        all = sum;
        Engine::Reset();
        if (drawn) engine::Graphics::Close();
        if (!opened) {
            state.SkipWithError("the hub did not open");
            break;
        }
    }
    engine::Log::SetEnabled(true);
    // Of the last round: which frame after the tap was slowest and its wall time, the frame that
    // opened the hub, every frame together, and the pixels drawn again in the last frame.
    state.counters["slowest_frame"] = slowestAt;
    state.counters["slowest_wall_ms"] = slowestWall * 1e3;
    state.counters["opening_ms"] = openingWall * 1e3;
    state.counters["opening_cpu_ms"] = openingCpu * 1e3;
    state.counters["all_frames_ms"] = all * 1e3;
    if (drawn) state.counters["last_redrawn_px"] = redrawn;
}
BENCHMARK(BM_HubOpeningFromTitle)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
