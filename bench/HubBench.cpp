// One frame of the hub while a finger draws: the game scene as the program opens it, on the hub,
// with the finger moving across the canvas so that every frame adds a point to the stroke (the
// stroke engine, its collider rebuild, the ink gauge, the upgrade displays and every other
// component of the scene), with and without drawing the frame in software.
#include <benchmark/benchmark.h>

#include <cmath>

#include "content/GameContent.h"
#include "drawing/DrawScene.h"
#include "drawing/DrawingManager.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderWorld.h"
#include "framework/GameManager.h"

using engine::Engine;
using engine::Vector2;

namespace {

class Hub {
public:
    Hub() {
        engine::Log::SetEnabled(false);
        Engine::Reset();
        engine::Resources::Clear();
        engine::PlayerPrefs::UseMemory();
        engine::Random::InitState(1);
        content::RegisterGameContent();
        Engine::Get().LoadScene(content::FirstScene());
        Frames(30);  // the fade has put the screens in
        GameManager::Instance()->SetState(GameManager::StateType::DRAW);
        Frames(2);
        hub = DrawScene::Instance();
        Down();
    }
    ~Hub() {
        Engine::Reset();
        engine::Log::SetEnabled(true);
    }

    // One frame with the finger one step further along a zigzag over the canvas. When the ink
    // runs short the drawing is cleared and a new stroke begins (outside the timing).
    void DrawFrame(benchmark::State& state) {
        DrawingManager* m = hub->drawingManager.get();
        if (m->lineLength > m->lenghLimit * 0.95f) {
            state.PauseTiming();
            engine::Input::FingerUp(0, At(t_));
            Frames(1);
            hub->ClickDeleteButton();
            Frames(1);
            Down();
            state.ResumeTiming();
        }
        t_ += 1.0f;
        engine::Input::FingerMove(0, At(t_));
        const float before = m->lineLength;
        Engine::Get().Step();
        ink += m->lineLength - before;
    }
    DrawScene* hub = nullptr;
    double ink = 0;  // units drawn while timed

private:
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::Get().Step();
    }
    void Down() {
        engine::Input::FingerDown(0, At(t_));
        Frames(1);
    }
    // About 16 units a frame, more than the engine's point spacing, so each frame adds a point;
    // clear of the buttons that stand over the canvas, which would end the stroke.
    static Vector2 At(float t) {
        const Vector2 world{150.0f * std::sin(t * 0.1f), 300.0f - std::fmod(t * 6.0f, 700.0f)};
        return {world.x + engine::Screen::width() * 0.5f, world.y + engine::Screen::height() * 0.5f};
    }
    float t_ = 0;
};

void BM_HubFrameWhileDrawing(benchmark::State& state) {
    Hub hub;
    for (auto _ : state) hub.DrawFrame(state);
    state.counters["ink/frame"] = hub.ink / static_cast<double>(state.iterations());
}
BENCHMARK(BM_HubFrameWhileDrawing)->Unit(benchmark::kMicrosecond);

// Arg 1: every frame drawn in full, as the first frame of the hub is.
void BM_HubFrameWhileDrawingRendered(benchmark::State& state) {
    {
        Hub hub;
        // The engine's render phase draws the frame inside each step.
        engine::Graphics& g = engine::Graphics::Open(750, 1334);
        for (auto _ : state) {
            if (state.range(0)) g.ForgetLastFrame();
            hub.DrawFrame(state);
            benchmark::ClobberMemory();
        }
        state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    }
    engine::Graphics::Close();
}
BENCHMARK(BM_HubFrameWhileDrawingRendered)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
