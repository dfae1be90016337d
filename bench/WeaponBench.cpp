// One frame of a fight with the player's gatling firing at its highest rate: a new attack on
// every frame the fighter admits one, so bursts overlap and about ten shots leave each frame.
// Mode 0 runs the frame headless; 1 also draws it in software at 750 x 1334; 2 is the same
// headless fight holding its fire, the frame without the shots. Target: the
// headless frame well under a millisecond, the drawn one within the 16.7 ms of a frame.
#include <benchmark/benchmark.h>

#include "battle/MainScene.h"
#include "battle/fighter/CharacterScript.h"
#include "battle/weapons/BulletScript.h"
#include "content/FightHarness.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "engine/render/Graphics.h"
#include "framework/GameManager.h"

namespace {

constexpr int kGatling = 70;

void BM_GatlingFrame(benchmark::State& state) {
    const bool drawn = state.range(0) == 1;
    const bool firing = state.range(0) != 2;  // 2: the same fight with no shot, for comparison
    {
        content::FightHarness harness(content::FightSetup{.level = 1, .weaponNo = kGatling}, content::FightPolicy::Idle);
        MainScene* battle = harness.battle();
        if (!battle) {
            state.SkipWithError("no fight");
            return;
        }
        for (int i = 0; i < 400 && GameManager::Instance()->CurrentState() != GameManager::StateType::BATTLE; ++i)
            harness.Step();
        CharacterScript* me = battle->myChara.get();
        // Into the full stream of shots first.
        for (int i = 0; i < 60 && firing; ++i) {
            me->Attack();
            harness.Step();
        }
        if (drawn) {
            engine::Screen::SetSize(750, 1334);
            engine::Graphics::Open(750, 1334);
        }
        for (auto _ : state) {
            if (firing) me->Attack();
            engine::Engine::Get().Step();
            benchmark::ClobberMemory();
        }
        state.counters["live_shots"] =
            static_cast<double>(battle->charaCreateAnchor->gameObject()->GetComponentsInChildren<BulletScript>().size());
        state.counters["objects"] = static_cast<double>(engine::Engine::Get().objectCount());
        if (drawn) engine::Graphics::Close();
    }
    engine::World::Reset();
    engine::Log::SetEnabled(true);
}
BENCHMARK(BM_GatlingFrame)->ArgName("mode")->Arg(0)->Arg(1)->Arg(2)->Iterations(240)->Unit(benchmark::kMicrosecond);

}  // namespace
