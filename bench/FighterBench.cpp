#include <benchmark/benchmark.h>

#include "battle/fighter/CharacterAvater.h"
#include "battle/fighter/CharacterListManager.h"
#include "battle/fighter/EnemyListManager.h"
#include "content/Catalogues.h"
#include "content/FighterPuppet.h"
#include "engine/Engine.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/animation/ActionController.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/WeaponController.h"

namespace {

// One frame of posing six fighters (the most a fight holds): the player, four several-enemies
// fighters and a boss, each swinging with a held blade of a few dozen polygons under its hand,
// so every step moves the hands and what hangs under them. Target: 20 us.
void BM_PoseSixFighters(benchmark::State& state) {
    engine::Engine::Reset();
    engine::Resources::Clear();
    engine::PlayerPrefs::UseMemory();
    content::BuildCatalogues(engine::GameObject::Create("Catalogues"));
    std::vector<engine::GameObject*> fighters = {CharacterListManager::Instance()->InstantiateAvaterChara()};
    for (int i = 0; i < 4; ++i) fighters.push_back(EnemyListManager::Instance()->InstantiateMultiEnemies(i));
    fighters.push_back(EnemyListManager::Instance()->InstantiateBoss(0));
    std::vector<engine::ActionController*> kits;
    for (engine::GameObject* f : fighters) {
        content::FighterBody b = content::FindBody(f);
        kits.push_back(b.controller);
        engine::GameObject* sword = engine::GameObject::Create("Sword", b.rightHandAnchor);
        for (int s = 0; s < 30; ++s) engine::GameObject::Create("Stroke", sword->transform());
        b.weaponController->twoHandedSword = sword;
        b.controller->StartAction("SwitchWeapon", engine::SwitchRequest{"Switch", "None", -1, 1});
    }
    engine::Engine::Get().Step();
    engine::AnimationSystem& system = engine::AnimationSystem::Get();
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 30 == 0)
            for (engine::ActionController* kit : kits) kit->StartAction("Attack", engine::AttackRequest{});
        system.Step(1.0f / 60.0f);
    }
    engine::Engine::Reset();
    engine::Resources::Clear();
}
BENCHMARK(BM_PoseSixFighters)->Unit(benchmark::kMicrosecond);

}  // namespace
