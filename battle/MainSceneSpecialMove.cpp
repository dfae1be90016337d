// The battle's side of the special move: opening the roulette and, when it closes, handing the
// standing enemies to the cut-scene.
#include <vector>

#include "battle/MainScene.h"
#include "battle/fighter/CharacterScript.h"
#include "battle/fighter/EnemyCharacter.h"
#include "battle/fighter/SpecialMoveManager.h"
#include "battle/fighter/SpecialRoulette.h"
#include "battle/weapons/SwordScript.h"
#include "engine/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "framework/GameSaveData.h"

void MainScene::ShowSpecialRoulette() {
    if (!specialRoulette) {
        engine::Log::Warning("MainScene: no special-move roulette in the scene.");
        return;
    }
    specialRoulette->Show(engine::Callback<>::Bind(this, &MainScene::SpecialMove));
}

void MainScene::SpecialMove() {
    std::vector<CharacterScript*> standing;
    for (auto& e : enemyCharas) {
        if (!e || e->IsFall) continue;
        if (auto* mind = e->GetComponent<EnemyCharacter>()) mind->set_enabled(false);
        engine::Transform* t = e->transform();
        t->set_localPosition({1.5f, 0, t->localPosition().z});
        if (e->rigidbody2D) e->rigidbody2D->set_velocity({});
        standing.push_back(e.get());
    }
    SetActiveButton(false);
    ShowTrackingName(false);
    SpecialMoveManager* cutScene = SpecialMoveManager::Instance();
    if (!cutScene) return;
    const int points = specialRoulette ? specialRoulette->GetPoint() : SpecialRoulette::PointTable[0];
    if (points == SpecialRoulette::PointTable[0]) {
        cutScene->PlayNormalAttack(standing);
        return;
    }
    // The avatar of the cut-scene stands in for the player's fighter, which leaves the picture.
    if (myChara) {
        engine::Transform* t = myChara->transform();
        const engine::Vector3 p = t->localPosition();
        t->set_localPosition({p.x, 10, p.z});
        if (myChara->rigidbody2D) myChara->rigidbody2D->set_simulated(false);
        for (SwordScript* s : {myChara->Sword.get(), myChara->DualWieldSword.get()})
            if (s) s->gameObject()->SetActive(false);
    }
    cutScene->Play(GameSaveData::GetHighLevel() % 5 == 0, standing, points);
}

// Every fight starts with the battle camera's rig shown and no cut-scene left over from the last.
void MainScene::RestoreBattleCamera() {
    if (SpecialMoveManager* cutScene = SpecialMoveManager::Find()) cutScene->End();
    if (rootCamera) rootCamera->gameObject()->SetActive(true);
}
