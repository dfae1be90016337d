// One frame of a fight drawn in software at 750 x 1334: the game scene as the program opens it,
// the title left for the hub and a fight started as the hub's FIGHT! starts it, stepped past the intro into the fight, then one
// timed frame per iteration with the fighters moving and the camera following. Level 1 has one
// enemy, level 15 five fighters on the platform. Arg 1 draws every frame in full.
#include <benchmark/benchmark.h>

#include "content/GameContent.h"
#include "content/GameScene.h"
#include "engine/AdMediation.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/render/Graphics.h"
#include "framework/GameManager.h"
#include "framework/GameSaveData.h"
#include "modes/TitleScene.h"

using engine::Engine;

namespace {

void Frames(int n) {
    for (int i = 0; i < n; ++i) Engine::Get().Step();
}

void BM_FightFrameRendered(benchmark::State& state) {
    {
        engine::Log::SetEnabled(false);
        Engine::Reset();
        engine::Resources::Clear();
        engine::PlayerPrefs::UseMemory();
        engine::Random::InitState(1);
        engine::AdMediation::SetMode(engine::AdMediation::Mode::Ready);
        engine::PlayerPrefs::SetInt(GameSaveData::PREF_HIGH_LEVEL, static_cast<int>(state.range(0)));
        engine::Graphics& g = engine::Graphics::Open(750, 1334);
        content::RegisterGameContent();
        Engine::Get().LoadScene(content::kGameScene);
        Frames(5);
        // PLAY on the title leads into the hub, whose FIGHT! starts the fight.
        if (TitleScene* title = TitleScene::Instance()) title->Hide();
        GameManager::Instance()->SetState(GameManager::StateType::DRAW);
        Frames(2);
        GameSaveData::selectStageNo = 0;
        GameManager::Instance()->SetState(GameManager::StateType::START);
        Frames(240);  // the intro's 3.5 s, then the fight
        for (auto _ : state) {
            if (state.range(1)) g.ForgetLastFrame();
            Engine::Get().Step();
            benchmark::ClobberMemory();
        }
        state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
        Engine::Reset();
        engine::Log::SetEnabled(true);
    }
    engine::Graphics::Close();
}
BENCHMARK(BM_FightFrameRendered)
    ->ArgNames({"level", "full"})
    ->Args({1, 0})
    ->Args({15, 0})
    ->Args({15, 1})
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);

}  // namespace
