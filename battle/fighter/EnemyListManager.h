#pragma once
// The enemy templates of the several-enemies levels and of the boss levels, and ordinary enemy
// templates that no part of the game instantiates. The levels take the templates in turn: the
// caller passes an index reduced modulo the list's length.
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/SingletonCustom.h"

class EnemyListManager : public SingletonCustom<EnemyListManager> {
    ENGINE_COMPONENT(EnemyListManager)
public:
    // Set in the scene.
    std::vector<engine::Ref<engine::GameObject>> multiEnemiesChara;
    std::vector<engine::Ref<engine::GameObject>> bossChara;
    std::vector<engine::Ref<engine::GameObject>> normalCharas;

    int GetBossNum() const { return static_cast<int>(bossChara.size()); }
    int GetMultiEnemiesNum() const { return static_cast<int>(multiEnemiesChara.size()); }
    // The callers keep the index in range; one outside (or an empty list) logs and gives the
    // index reduced into the list, or null.
    engine::GameObject* InstantiateBoss(int _no);
    engine::GameObject* InstantiateMultiEnemies(int _no);
    // With the range fallback of the character list.
    engine::GameObject* InstantiateChara(int _no);
    int GetNum() const { return static_cast<int>(normalCharas.size()); }
};
