// The drawing side's two costs a player waits for: the end of a stroke on a full canvas (the
// weapon match samples the drawing, scores every candidate and saves the choice), and the
// match's set-up on every hub opening (every candidate placed and sampled).
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "content/Catalogues.h"
#include "content/DrawingContent.h"
#include "drawing/CompareWeaponsManager.h"
#include "drawing/DrawingManager.h"
#include "drawing/WeaponListManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/render/Camera.h"
#include "framework/GameManager.h"
#include "framework/GameSaveData.h"
#include "presentation/AudioManager.h"

using engine::Vector2;

namespace {

// The hub's drawing side at a level past the last pack, with every pack owned: about 80
// candidates. One world unit is one screen pixel, the world origin at the screen's centre.
struct Hub {
    DrawingManager* manager = nullptr;
    CompareWeaponsManager* match = nullptr;
    engine::Transform* anchor = nullptr;
    std::string prefsPath;

    explicit Hub(bool savedToFile) {
        engine::Log::SetEnabled(false);
        engine::Engine::Reset();
        engine::Resources::Clear();
        if (savedToFile) {
            prefsPath = "prefs.db.drawing-bench";
            std::remove(prefsPath.c_str());
            engine::PlayerPrefs::Open(prefsPath);
        } else {
            engine::PlayerPrefs::UseMemory();
        }
        engine::GameObject* cam = engine::GameObject::Create("Main Camera");
        cam->set_tag("MainCamera");
        cam->AddComponent<engine::Camera>()->nativeResolutionHeight = static_cast<float>(engine::Screen::height());
        cam->transform()->set_position({0, 0, -500});
        engine::GameObject* hub = engine::GameObject::Create("Hub");
        anchor = engine::GameObject::Create("DrawAnchor", hub->transform())->transform();
        manager = content::BuildDrawingManager(hub->transform(), anchor);
        match = content::BuildCompareWeaponsManager(hub->transform());
        content::BuildCatalogues(nullptr);
        engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
        auto* game = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        Step();
        game->SetState(GameManager::StateType::DRAW);

        GameSaveData::SetDebugHighLevel(141);
        WeaponListManager* list = WeaponListManager::Instance();
        for (int p = 0; p < list->GetOpenWeaponPackNum(); ++p) GameSaveData::SetUnlockWeaponsPuck(p, false);
        match->Init();
        Step();
    }
    ~Hub() {
        engine::Engine::Reset();
        engine::PlayerPrefs::UseMemory();
        if (!prefsPath.empty()) std::remove(prefsPath.c_str());
        engine::Log::SetEnabled(true);
    }

    static void Step() { engine::Engine::Get().Step(); }
    static Vector2 Screen(Vector2 world) {
        return {world.x + engine::Screen::width() * 0.5f, world.y + engine::Screen::height() * 0.5f};
    }
    // A horizontal stroke, ended (or left held) by the caller.
    void StrokeAt(float y, float x0, float x1) {
        engine::Input::FingerDown(0, Screen({x0, y}));
        Step();
        for (float x = x0 + 20; x <= x1; x += 20) {
            engine::Input::FingerMove(0, Screen({x, y}));
            Step();
        }
    }
    // Out of line, so that a profiler can tell the lift frame apart.
    [[gnu::noinline]] void Lift(float y, float x) {
        engine::Input::FingerUp(0, Screen({x, y}));
        Step();
    }
};

// The time a frame takes, on the wall and on this thread's CPU (which the machine's other work
// does not inflate).
struct FrameTime {
    double wall = 0, cpu = 0;
    template <typename F>
    void Add(F&& frame) {
        timespec c0, c1;
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &c0);
        const auto w0 = std::chrono::steady_clock::now();
        frame();
        const auto w1 = std::chrono::steady_clock::now();
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &c1);
        last = std::chrono::duration<double>(w1 - w0).count();
        wall += last;
        cpu += static_cast<double>(c1.tv_sec - c0.tv_sec) + static_cast<double>(c1.tv_nsec - c0.tv_nsec) * 1e-9;
    }
    double last = 0;
};

// The frame in which the finger lifts off the last stroke of a drawing that has used up its
// 3000 units of ink: the stroke's outline and body, the 651 point queries over the drawing,
// ~80 candidate scores and the saved choice (one preference-store transaction). Beside it, in
// the same rounds, a plain frame of the same scene with no stroke ending. The benchmark's time
// is the stroke end's wall time; the counters give both frames' CPU time in microseconds.
void BM_StrokeEndOnAFullCanvas(benchmark::State& state) {
    Hub hub(true);
    hub.manager->lenghLimit = 0;
    // Rows across the canvas until 2800 units are drawn; the timed stroke adds the last 200.
    for (float y = 420; hub.manager->lineLength < 2780 && y > -420; y -= 60) {
        const float length = std::min(560.0f, 2800.0f - hub.manager->lineLength);
        hub.StrokeAt(y, -280, -280 + length);
        hub.Lift(y, -280 + length);
    }
    const float drawn = hub.manager->lineLength;
    FrameTime end, plain;
    for (auto _ : state) {
        hub.StrokeAt(-30, -100, 100);
        end.Add([&] { hub.Lift(-30, 100); });
        state.SetIterationTime(end.last);
        // Back to the same full canvas for the next round.
        engine::Transform* last = hub.anchor->GetChild(hub.anchor->childCount() - 1);
        engine::Destroy(last->gameObject());
        hub.manager->lineLength = drawn;
        Hub::Step();
        plain.Add([] { Hub::Step(); });
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["end_cpu_us"] = end.cpu / n * 1e6;
    state.counters["plain_cpu_us"] = plain.cpu / n * 1e6;
    state.counters["plain_wall_us"] = plain.wall / n * 1e6;
    state.counters["candidates"] = static_cast<double>(hub.match->availableWeaponsNo.size());
    state.counters["ink"] = hub.manager->lineLength + 200;
}
BENCHMARK(BM_StrokeEndOnAFullCanvas)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The parts of that frame: the match alone (every sample queried, every candidate scored, the
// choice saved), and the same frame without a stroke ending (the baseline of the scene).
void BM_StrokeEndMatchOnly(benchmark::State& state) {
    Hub hub(true);
    hub.manager->lenghLimit = 0;
    for (float y = 420; hub.manager->lineLength < 2780 && y > -420; y -= 60) {
        hub.StrokeAt(y, -280, -280 + 560);
        hub.Lift(y, -280 + 560);
    }
    for (auto _ : state) hub.match->CheckDrawing();
    state.counters["samples"] = hub.match->rayNum;
}
BENCHMARK(BM_StrokeEndMatchOnly)->Unit(benchmark::kMicrosecond);

void BM_FrameOnAFullCanvasWithoutStrokeEnd(benchmark::State& state) {
    Hub hub(true);
    hub.manager->lenghLimit = 0;
    for (float y = 420; hub.manager->lineLength < 2780 && y > -420; y -= 60) {
        hub.StrokeAt(y, -280, -280 + 560);
        hub.Lift(y, -280 + 560);
    }
    for (auto _ : state) Hub::Step();
}
BENCHMARK(BM_FrameOnAFullCanvasWithoutStrokeEnd)->Unit(benchmark::kMicrosecond);

// The match's set-up of one hub opening with every pack unlocked: each candidate instantiated,
// placed, sampled over the 651 points and turned into a hint silhouette.
void BM_MatchSetUpWithAllPacks(benchmark::State& state) {
    Hub hub(false);
    for (auto _ : state) {
        hub.match->Init();
        state.PauseTiming();
        Hub::Step();  // the previous opening's models go at the end of the frame
        state.ResumeTiming();
    }
    state.counters["candidates"] = static_cast<double>(hub.match->availableWeaponsNo.size());
}
BENCHMARK(BM_MatchSetUpWithAllPacks)->Unit(benchmark::kMillisecond);

}  // namespace
