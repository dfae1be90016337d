/*
 * Runs an enemy fighter on a two-step timer: Update either counts countTime towards randomTime or
 * has Attack start one action and draw the next wait. Attack measures the distance and hands it to
 * Decide, which only picks; the fighter behind chara carries the choice out. Init has to come
 * first, since it finds chara and draws the first wait, and isAction starts true so that this wait
 * precedes the first decision.
 */
#include "battle/fighter/EnemyCharacter.h"

#include <string>

#include "battle/MainScene.h"
#include "battle/fighter/CharacterScript.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "framework/CalcManager.h"
#include "framework/DebugManager.h"
#include "framework/GameDataParams.h"
#include "framework/GameManager.h"
#include "framework/GameSaveData.h"

namespace {
struct Chances {
    int attack;
    float jump, spin, special;
};
constexpr Chances kNormal{8, 3.0f, 3.0f, 1.0f};
constexpr Chances kStrong{6, 3.5f, 3.5f, 1.5f};
}  // namespace

void EnemyCharacter::Init(bool _isStrong) {
    chara = GetComponent<CharacterScript>();
    isStrong = _isStrong;
    if (chara) chara->myFlg = false;
    if (isStrong) engine::Log::Info("強い敵");
    randomTime = engine::Random::Range(1.0f, 2.0f);
}

int EnemyCharacter::ActionLevel(int level, bool multiEnemies) {
    if (multiEnemies) return 0;
    int n = 0;
    // The test is strict: with borders 6, 11 and 16, level 12 gives 2 but level 11 still gives 1.
    for (int border : GameDataParams::actionOpneBorder)
        if (level > border) ++n;
    return n;
}

EnemyCharacter::Choice EnemyCharacter::Decide(int level, bool creature, bool multiEnemies, bool strong, float d) {
    // Settled before any draw, so these fighters take nothing from the random source here. Level 0
    // also divides by 10 and lands in this branch.
    if (level % 10 == 0 || creature) return Choice::ATTACK;
    const Chances& c = strong ? kStrong : kNormal;
    const int actionLevel = ActionLevel(level, multiEnemies);
    engine::Log::Info("actionLevel : " + std::to_string(actionLevel));
    engine::Log::Info("プレイヤーとの距離 : " + std::to_string(d));
    // The draw stands last, so it is skipped when the distance or level already rules the jump
    // out. A distance of 0 fails here and at the special attack.
    if (d > JUMP_MIN_DISTANCE && d < JUMP_MAX_DISTANCE && actionLevel >= 1 && engine::Random::Range(0.0f, 10.0f) <= c.jump) {
        engine::Log::Info("ジャンプ攻撃");
        return Choice::JUMP_ATTACK;
    }
    if (actionLevel >= 2) {
        if (engine::Random::Range(0.0f, 10.0f) <= c.spin) {
            engine::Log::Info("回転攻撃");
            return Choice::SPIN_ATTACK;
        }
        if (actionLevel == 3 && d > SPECIAL_MIN_DISTANCE && engine::Random::Range(0.0f, 10.0f) <= c.special) {
            engine::Log::Info("必殺");
            return Choice::SPECIAL_ATTACK;
        }
    }
    // The integer draw excludes 10, so <= 8 holds for nine of ten values and a strong enemy's <= 6
    // for seven.
    return engine::Random::Range(0, 10) <= c.attack ? Choice::ATTACK : Choice::THROW;
}

void EnemyCharacter::Update() {
    GameManager* game = GameManager::Instance();
    if (!game || game->CurrentState() != GameManager::StateType::BATTLE) return;
    if (DebugManager::IsRecordVideo()) {
        const MainScene* battle = MainScene::instance.get();
        if (battle && battle->myChara && battle->myChara->IsFall) return;
    }
    if (isAction) {
        countTime += engine::Time::deltaTime();
        if (countTime >= randomTime) {
            isAction = false;
            if (chara) chara->Idle();
        }
        // The next decision falls in the following Update, after Idle has been called.
        return;
    }
    countTime = 0;
    Attack(1);
    isAction = true;
}

void EnemyCharacter::Attack(float _offset) {
    // Drawn before the fighter is checked, so the timer keeps a fresh wait even without one. The
    // offset must not be 0; an offset of 2 turns a strong enemy's 2 to 3 seconds into 1 to 1.5.
    randomTime = isStrong ? engine::Random::Range(2.0f / _offset, 3.0f / _offset)
                          : engine::Random::Range(3.0f / _offset, 5.0f / _offset);
    if (!chara) return;
    float d = 0;
    const MainScene* battle = MainScene::instance.get();
    if (battle && battle->myChara)
        if (CharacterScript* nearest = battle->GetEnemyCharaNearestMe(); nearest == chara.get())
            d = CalcManager::Length(battle->myChara->transform()->position(), nearest->transform()->position());
    switch (Decide(GameSaveData::GetHighLevel(), chara->IsCreature, chara->isMultiEnemies, isStrong, d)) {
        case Choice::ATTACK: chara->Attack(); break;
        case Choice::THROW: chara->Throw(); break;
        case Choice::JUMP_ATTACK: chara->AttackJump(); break;
        case Choice::SPIN_ATTACK: chara->AttackSpin(); break;
        case Choice::SPECIAL_ATTACK: chara->SpecialAttack(); break;
    }
}
