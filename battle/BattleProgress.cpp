// The fight's progress: the win and loss tests of every BATTLE frame, the move to the next area
// of a long stage, the stage clear and the chain of reward screens that ends in the result.
#include <string>
#include <vector>

#include "battle/MainScene.h"
#include "battle/fighter/CharacterScript.h"
#include "battle/scene/StageData.h"
#include "battle/screens/BonusStageTreasureBox.h"
#include "battle/screens/KeepWeaponManager.h"
#include "battle/screens/NewWeaponsManager.h"
#include "battle/screens/ResultManager.h"
#include "battle/weapons/SwordScript.h"
#include "battle/scene/BattleRules.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/DelayTween.h"
#include "framework/GameManager.h"
#include "framework/GameSaveData.h"
#include "modes/DefaultNameList.h"

namespace {
using State = GameManager::StateType;
using ST = WeaponListManager::SpecialWeaponType;
using engine::DelayTween;

constexpr float kResultDelay = 3.0f;
constexpr float kBoxDropDelay = 0.5f, kBoxDropTime = 0.5f, kBoxDropHeight = 7.0f;
// Seconds from the box opening to the next step of the chain; the coin box is given longer than
// the weapon box.
constexpr float kNewWeaponsDelay = 0.7f, kCoinBoxDelay = 3.5f;

// Without a manager the answer is TITLE, which matches none of the battle states tested here.
State Current() {
    GameManager* g = GameManager::Instance();
    return g ? g->CurrentState() : State::TITLE;
}
void SetState(State s) {
    if (GameManager* g = GameManager::Instance()) g->SetState(s);
}
// True when the fighter carries a special weapon and the selected weapon number is not unlocked
// yet. Such a weapon can be offered to the player to keep; a missing fighter gives false.
bool HoldsLockedSpecialWeapon(const CharacterScript* me) {
    return me && me->SpecialWeaponType() != ST::NONE && !GameSaveData::IsUnlockWeapon(GameSaveData::GetSelectWeaponNo());
}
}  // namespace

// Without a result screen the level of a win is raised here and the state goes straight to DRAW,
// so the game does not stay stuck in RESULT.
void MainScene::ShowResult(bool win) {
    if (ResultManager* result = ResultManager::Find()) {
        result->Show(win);
        return;
    }
    engine::Log::Warning("The battle has no result screen: back to the hub");
    if (win) GameSaveData::SetHighLevel(GameSaveData::GetHighLevel() + 1, true);
    SetState(State::DRAW);
}

// Update calls this on each BATTLE frame. An ending is started once because it either leaves
// BATTLE at once or sets isClear first.
void MainScene::FightTests() {
    if (GameSaveData::IsBonusStage()) {
        const BonusStageTreasureBox* box = stageObj ? stageObj->GetBonusStageBox() : nullptr;
        if (!box) engine::Log::Error("The bonus stage has no box: the stage ends at once");
        if (box && !box->IsEnd) return;
        engine::Log::Info("ボーナスステージ リザルト");
        // Leaving BATTLE now stops these tests on the next frame, while the result screen itself
        // waits 3 seconds and the player dances.
        SetState(State::RESULT);
        // Show raises fightId for each new battle. A delayed call that finds another number
        // belongs to an earlier fight and does nothing.
        const uint64_t id = fightId;
        DelayTween::DelayedCall(gameObject(), kResultDelay, [this, id] {
            if (id == fightId) ShowResult(true);
        });
        if (myChara) {
            myChara->ResetWeaponAnim();
            myChara->TurnAndDance();
        }
        SetActiveButton(false);
        isWin = true;
        return;
    }
    // The win comes first: the last enemy and the player falling together is a win.
    if (IsDeadAllEnemy()) {
        // ClearStage only starts a routine that waits before it changes the state, so BATTLE may
        // still hold when this test runs again. The flag keeps a second routine from starting;
        // EndRunIn lowers it for the next area.
        if (!isClear) {
            isClear = true;
            if (IsLastArea)
                ClearStage();
            else
                ClearArea();
        }
        return;
    }
    if (myChara) {
        const engine::Vector3 p = myChara->transform()->localPosition();
        // Both conditions must hold: the player is below the ring-out height and on the negative x
        // side.
        if (p.y < RING_OUT_Y && p.x < 0) Lose();
    }
}

// A loss shows its result at once, without the 3 second wait of a win, and the enemies do the
// dancing.
void MainScene::Lose() {
    engine::Log::Info("負け");
    SetState(State::RESULT);
    ShowResult(false);
    if (myChara) myChara->ResetWeaponAnim();
    // Both bounds are needed: CreateEnemy stops early when a fighter cannot be made, which leaves
    // the list shorter than EnemyNum.
    for (int i = 0; i < EnemyNum && i < static_cast<int>(enemyCharas.size()); ++i)
        if (CharacterScript* e = enemyCharas[static_cast<size_t>(i)].get()) {
            e->ResetWeaponAnim();
            e->TurnAndDance();
        }
    SetActiveButton(false);
    ShowTrackingName(false);
    ShowHpBar(false);
    isWin = false;
}

// ---------------------------------------------------------------- areas

void MainScene::ClearArea() {
    engine::Log::Info("勝ち");
    SetState(State::MOVE_AREA);
    MoveArea();
    ShowTrackingName(false);
    ShowHpBar(false);
}

// AreaNo and IsLastArea must be updated before CreateEnemy, which uses them for the number, kind
// and position of the new enemies.
void MainScene::MoveArea() {
    const int old = AreaNo;
    AreaNo += 1;
    // Areas count from 0, so the new one is old + 1 and the last is areaNum - 1. With three areas,
    // leaving area 0 gives 2 >= 3, not last; leaving area 1 gives 3 >= 3, the last.
    if (old + 2 >= areaNum) IsLastArea = true;
    CreateEnemy(0, false);
    for (auto& o : gimmickObjList)
        if (o) engine::Destroy(o.get());
    gimmickObjList.clear();
    float moveTime = 0;
    float interval = 0;
    if (stageObj) {
        // Moves are numbered from 0 as well: the step into area 1 is move 0.
        stageObj->MoveScaffold(AreaNo - 1);
        moveTime = stageObj->GetMoveTime(AreaNo - 1);
        interval = stageObj->floorInterval;
    }
    // The new enemies were placed for their area with their bodies switched off, so this tween
    // alone carries them one floor interval to the left while the player travels for the same
    // time. Without a stage both values are 0 and they stay where they are.
    for (const auto& e : enemyCharas)
        if (e)
            DelayTween::MoveLocalX(e->gameObject(), e->transform()->localPosition().x - interval, moveTime)
                .SetEase(engine::EaseType::EaseInQuad);
    if (myChara) {
        // The floor's collider is off while the scaffold carries the next floor in; the player's
        // body rests meanwhile instead of falling through.
        if (myChara->rigidbody2D) {
            myChara->rigidbody2D->set_velocity({});
            myChara->rigidbody2D->set_simulated(false);
        }
        const ST special = myChara->SpecialWeaponType();
        if (special == ST::POWER_SUITS || special == ST::DRAGON)
            myChara->JumpMoveArea(moveTime);
        else
            myChara->RunMoveArea(1, moveTime);
    }
    const uint64_t id = fightId;
    DelayTween::DelayedCall(gameObject(), moveTime, [this, id] {
        // The state is tested too because the developer's R key can leave for DRAW during the move
        // without changing fightId.
        if (id == fightId && Current() == State::MOVE_AREA) EndRunIn();
    });
}

// Ends the move between areas: the bodies that CreateEnemy and MoveArea switched off are simulated
// again and the fight resumes.
void MainScene::EndRunIn() {
    SetState(State::BATTLE);
    for (const auto& e : enemyCharas)
        if (e && e->rigidbody2D) e->rigidbody2D->set_simulated(true);
    ShowTrackingName(true);
    ShowHpBar(false);
    if (enemyNameText) {
        // A new name that differs from the one shown: drawn from the others, so it cannot spin.
        const std::string shown = enemyNameText->text();
        // The upper bound is exclusive, so the draw is 0 or 1 and picks one of the two name
        // tables.
        const auto& table = engine::Random::Range(0, 2) == 0 ? DefaultNameList::EN_BoyName() : DefaultNameList::EN_GirlName();
        std::vector<const std::string*> others;
        for (const std::string& n : table)
            if (n != shown) others.push_back(&n);
        // A table that holds no other name leaves the shown one in place.
        if (!others.empty()) enemyNameText->set_text(*others[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(others.size())))]);
    }
    if (nationalFlagSprite)
        nationalFlagSprite->SetSprite(BattleRules::FlagSprite(engine::Random::Range(0, BattleRules::kFlagCount)));
    // Arms the win test for the new area; left true, beating these enemies would start nothing.
    isClear = false;
    if (myChara) {
        if (myChara->rigidbody2D) {
            myChara->rigidbody2D->set_simulated(true);
            myChara->rigidbody2D->set_velocity({});
        }
        myChara->StopMoving();
        const engine::Vector3 e = myChara->transform()->localEulerAngles();
        // Only the x angle is zeroed, so the fighter stands level again and keeps its y and z
        // angles.
        myChara->transform()->set_localEulerAngles({0, e.y, e.z});
        if (myChara->Sword) myChara->Sword->gameObject()->SetActive(true);
        // The second blade is switched on for DUAL_WIELD alone; for other weapon types its object
        // is left as it is.
        if (myChara->WeaponType() == WeaponListManager::WeaponType::DUAL_WIELD && myChara->DualWieldSword)
            myChara->DualWieldSword->gameObject()->SetActive(true);
    }
}

// ---------------------------------------------------------------- stage clear

void MainScene::ClearStage() { StartRoutine(_ClearStage()); }

// Ends a won stage in one of two ways. A normal level shows the result after a delay or goes to
// the offer to keep a locked special weapon; a boss level starts the reward box chain. The chains
// are only requested here through rvBonusState, and Update runs the matching step on its RESULT
// frames.
engine::Routine MainScene::_ClearStage() {
    co_await engine::WaitForSeconds(0);
    engine::Log::Info("_ClearStage");
    const uint64_t id = fightId;
    if (isFirstPersonCamera && myChara) {
        // The outer camera takes over from the first-person camera's position, so MoveCamera, idle
        // while the flag is set, continues from there.
        if (rootCamera && myChara->firstPersonCamera) rootCamera->set_position(myChara->firstPersonCamera->transform()->position());
        isFirstPersonCamera = false;
        myChara->SetActiveFirstPersonCamera(false);
    }
    const int level = GameSaveData::GetHighLevel();
    if (!BattleRules::IsBossLevel(level)) {
        engine::Log::Info("勝ちリザルト");
        SetState(State::RESULT);
        for (int i = 0; i < EnemyNum && i < static_cast<int>(enemyCharas.size()); ++i)
            if (CharacterScript* e = enemyCharas[static_cast<size_t>(i)].get()) e->ResetWeaponAnim();
        SetActiveButton(false);
        ShowTrackingName(false);
        ShowHpBar(false);
        isWin = true;
        // A level that does not divide by 5, such as 12, takes the delayed result whatever the
        // weapon. One that does goes to the keep offer instead, but only if the special weapon
        // held is still locked.
        if (level % 5 != 0 || !HoldsLockedSpecialWeapon(myChara.get())) {
            DelayTween::DelayedCall(gameObject(), kResultDelay, [this, id] {
                if (id == fightId) ShowResult(true);
            });
            WeaponListManager* weapons = WeaponListManager::Instance();
            const bool createOnly = weapons && weapons->IsCreateWeaponOnly(GameSaveData::GetSelectWeaponNo());
            if (myChara && !createOnly) {
                myChara->ResetWeaponAnim();
                myChara->TurnAndDance();
            }
        } else {
            rvBonusState = RVBonusType::BONUS_WEAPON;
        }
        co_return;
    }
    engine::Log::Info("ボスステージ リザルト");
    SetState(State::RESULT);
    SetActiveButton(false);
    // CameraScene reads this value as well and passes the box's position to the camera while it is
    // set.
    rvBonusState = RVBonusType::NEW_WEAPONS;
    // RewardBoxOfLevel only looks the box up; GetTreasureBox would already show it, before the
    // drop begins.
    if (BonusStageTreasureBox* box = RewardBoxOfLevel())
        if (engine::Transform* p = box->transform()->parent(); p && p->parent()) {
            engine::Transform* holder = p->parent();
            const engine::Vector3 h = holder->localPosition();
            const bool playerLeft = myChara && myChara->transform()->localPosition().x < 0;
            // The holder is the box's grandparent. A player at negative x puts it at 0.8;
            // otherwise, also with no player, it goes to -1.6.
            holder->set_localPosition({playerLeft ? 0.8f : -1.6f, h.y, h.z});
        }
    // Ends the slow motion that MoveCamera sets while a boss falls.
    engine::Time::set_timeScale(1.0f);
    isWin = true;
}

void MainScene::UpdateNewWeaponsState() {
    // Update comes here on each RESULT frame, so the flag lets the step start once.
    // UpdateBonusWeaponState shares it, which is why GoBonusWeapons must lower it before the
    // second step can start.
    if (isInitRVBonusState) return;
    isInitRVBonusState = true;
    InitNewWeaponsState();
}

void MainScene::UpdateBonusWeaponState() {
    if (isInitRVBonusState) return;
    isInitRVBonusState = true;
    InitBonusWeaponState();
}

// Drops the box, opens it and, after a pause, either offers new weapons or moves on through
// GoBonusWeapons. A missing box or offer screen skips its step, so the chain still reaches the
// result.
void MainScene::InitNewWeaponsState() {
    engine::Log::Info("InitNewWeaponsState");
    // This call also makes the level's box visible and hides the other one.
    BonusStageTreasureBox* box = GetTreasureBox();
    engine::Transform* holder = box && box->transform()->parent() ? box->transform()->parent()->parent() : nullptr;
    const uint64_t id = fightId;
    auto opened = [this, id] {
        if (id != fightId) return;
        // The answer is taken once and handed to the delayed call, so the length of the pause and
        // the branch after it agree.
        const bool coins = IsCoinBoxLevel();
        DelayTween::DelayedCall(gameObject(), coins ? kCoinBoxDelay : kNewWeaponsDelay, [this, id, coins] {
            if (id != fightId) return;
            if (coins) {
                GoBonusWeapons();
                return;
            }
            if (newWeaponsSprite) newWeaponsSprite->SetActive(true);
            if (NewWeaponsManager* offer = NewWeaponsManager::Find())
                offer->Show();
            else
                GoBonusWeapons();
        });
    };
    if (!box || !holder) {
        // Without the box the chain goes on as if it had opened.
        engine::Log::Error("The boss stage has no reward box to drop");
        opened();
        return;
    }
    const engine::Vector3 h = holder->localPosition();
    // The box starts at height 7, waits half a second and falls to 0 in another half. Its x stays
    // as _ClearStage set it.
    holder->set_localPosition({h.x, kBoxDropHeight, h.z});
    engine::Ref<BonusStageTreasureBox> boxRef = box;
    DelayTween::MoveLocalY(holder->gameObject(), 0.0f, kBoxDropTime)
        .SetDelay(kBoxDropDelay)
        .SetEase(engine::EaseType::EaseInQuad)
        .OnComplete([boxRef, opened] {
            // The reference is tested on landing because the box may be gone by then; opened makes
            // its own check of the fight.
            if (boxRef) boxRef->Open();
            opened();
        });
}

void MainScene::InitBonusWeaponState() {
    engine::Log::Info("InitBonusWeaponState");
    if (KeepWeaponManager* offer = KeepWeaponManager::Find())
        offer->Show();
    else
        GoResut();
}

void MainScene::GoBonusWeapons() {
    isInitRVBonusState = false;
    // The keep offer follows a coin box when the special weapon held is locked; after a weapon
    // box, or with an unlocked weapon, the chain goes to the result.
    if (HoldsLockedSpecialWeapon(myChara.get()) && IsCoinBoxLevel()) {
        rvBonusState = RVBonusType::BONUS_WEAPON;
    } else {
        isWin = false;  // the result camera holds its framing
        rvBonusState = RVBonusType::NONE;
        ShowResult(true);
    }
    if (newWeaponsSprite) newWeaponsSprite->SetActive(false);
}

// Ends the chain after the keep offer. The state must become NONE along with the lowered flag, or
// Update would open the offer again on the next frame.
void MainScene::GoResut() {
    rvBonusState = RVBonusType::NONE;
    isInitRVBonusState = false;
    ShowResult(true);
}
