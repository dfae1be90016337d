/*
 * Blows the beaten enemies away under a cut-scene camera and finds the bonus panel they reach.
 * Play does this through the timed routine _Play, PlayNormalAttack at once; both store the
 * enemies, launch them, show the bonus floor and set isFlyEnemy. Update then lets the camera
 * follow the first enemy and, when the battle reports all enemies dead, starts _PanelBlinking,
 * which finishes with End. The stored enemies outlive End, so the bonus can still be read
 * afterwards.
 */
#include "battle/fighter/SpecialMoveManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/MainScene.h"
#include "battle/fighter/CharacterScript.h"
#include "battle/fighter/CharacterSpecialMove.h"
#include "battle/fighter/EnemyCharacterSpecialMove.h"
#include "battle/scene/BattleFrame.h"
#include "battle/scene/StageData.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/tween/DelayTween.h"

namespace {
using engine::Vector3;
constexpr Vector3 kBonusFloorAt{3.57f, -0.5f, 0};
constexpr Vector3 kBonusFloorOnBridge{5.09f, 0.37f, 0};
constexpr float kBridgeFollowY = 2.87f;
constexpr float kRigMoveTime = 0.5f;
constexpr float kFirstWait = 0.01f, kAimWait = 2.3f, kBlowWait = 0.2f;

// Covers the share k of the remaining way, so repeated calls slow down near the target: with k =
// 0.25, a way of 8 shrinks to 6, then 4.5.
void MoveTowards(engine::Transform* t, Vector3 to, float k) {
    const Vector3 p = t->localPosition();
    t->set_localPosition(p + (to - p) * k);
}
// The signed shorter turn between two angles in degrees. From 350 to 10 the remainder is -340,
// which becomes +20; from 10 to 350 it is 340, which becomes -20.
float Near(float from, float to) {
    float d = std::fmod(to - from, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}
}  // namespace

// Matches the points exactly; any other value gets the default, bridge or not. For 40 points a
// bridge raises the power from 3100 to 4000 and lowers the gravity from 300 to 250.
SpecialMoveManager::BlowAway SpecialMoveManager::BlowAwayFor(int _getPoint, bool bridge) {
    switch (_getPoint) {
        case 20: return {bridge ? 2800.0f : 2400.0f, 300.0f};
        case 30: return {bridge ? 3200.0f : 2800.0f, 300.0f};
        case 40: return {bridge ? 4000.0f : 3100.0f, bridge ? 250.0f : 300.0f};
        case 50: return {10000.0f, bridge ? 200.0f : 250.0f};
        default: return {1800.0f, 300.0f};
    }
}

// The camera's parent carries the position, the camera itself the rotation. Null without a camera
// or parent, so callers check.
engine::Transform* SpecialMoveManager::Rig() const { return camera ? camera->transform()->parent() : nullptr; }
engine::Transform* SpecialMoveManager::BattleRig() const {
    return battleCamera ? battleCamera->transform()->parent() : nullptr;
}

// The two rigs get opposite states, so the battle and cut-scene views are not both on.
void SpecialMoveManager::SetActiveRig(bool cutScene) {
    if (engine::Transform* battle = BattleRig()) battle->gameObject()->SetActive(!cutScene);
    if (engine::Transform* rig = Rig()) rig->gameObject()->SetActive(cutScene);
}

void SpecialMoveManager::OnEnable() {
    // An override replaces the base version, so the singleton's own enabling has to be called by
    // hand.
    SingletonCustom<SpecialMoveManager>::OnEnable();
    Init();
}

// Puts the scene objects and flags back to the start. It leaves the enemies, points, power and
// routines alone, which lets Play fill those in before calling it.
void SpecialMoveManager::Init() {
    if (engine::Transform* rig = Rig()) rig->gameObject()->SetActive(false);
    if (chara) chara->gameObject()->SetActive(false);
    if (bonusFloor) {
        bonusFloor->SetActive(false);
        const Vector3 p = bonusFloor->transform()->localPosition();
        // Undoes an earlier bridge placement; PlaceBonusFloorForStage moves the floor only for a
        // bridge and otherwise relies on this spot.
        bonusFloor->transform()->set_localPosition({kBonusFloorAt.x, kBonusFloorAt.y, p.z});
    }
    isFlyEnemy = false;
    isPanelBlinking = false;
    if (engine::Transform* rig = Rig(); rig && BattleRig() && camera && battleCamera) {
        // The cut-scene camera takes over the battle camera's local pose, so its move starts from
        // there.
        rig->set_localPosition(BattleRig()->localPosition());
        camera->transform()->set_localEulerAngles(battleCamera->transform()->localEulerAngles());
    }
}

// Stops the routines and tweens before the cameras switch back; a _Play left running could still
// launch the enemies later. isPanelBlinking stays set, which keeps Update from starting the
// blinking again before the next Init.
void SpecialMoveManager::End() {
    if (playRoutine) StopRoutine(playRoutine);
    if (blinkRoutine) StopRoutine(blinkRoutine);
    playRoutine = blinkRoutine = {};
    if (engine::Transform* rig = Rig()) engine::DelayTween::Kill(rig->gameObject());
    if (camera) engine::DelayTween::Kill(camera->gameObject());
    SetActiveRig(false);
    if (chara) {
        chara->Stop();
        chara->gameObject()->SetActive(false);
    }
    isFlyEnemy = false;
}

void SpecialMoveManager::StoreEnemies(const std::vector<CharacterScript*>& enemies) {
    // Replaces the previous list and drops nulls, so front() is the first real enemy passed in.
    enemyCharas.clear();
    for (CharacterScript* e : enemies)
        if (e) enemyCharas.emplace_back(e);
}

void SpecialMoveManager::CopyStage() {
    const MainScene* battle = MainScene::instance.get();
    const StageData* stage = battle ? battle->GetStage() : nullptr;
    // No battle or no stage counts as no bridge. The launch values, the floor's place and the
    // camera height depend on this flag, so it is copied before they are worked out.
    isSuspensionBridge = stage && stage->isSuspensionBridge;
}

void SpecialMoveManager::PlaceBonusFloorForStage() {
    if (!bonusFloor) return;
    if (isSuspensionBridge) {
        const Vector3 p = bonusFloor->transform()->localPosition();
        bonusFloor->transform()->set_localPosition({kBonusFloorOnBridge.x, kBonusFloorOnBridge.y, p.z});
    }
    bonusFloor->SetActive(true);
}

void SpecialMoveManager::Play(bool _isSpecial, const std::vector<CharacterScript*>& _enemyCharas, int _getPoint) {
    isSpecial = _isSpecial;
    getPoint = _getPoint;
    StoreEnemies(_enemyCharas);
    CopyStage();
    const BlowAway b = BlowAwayFor(_getPoint, isSuspensionBridge);
    power = b.power;
    gravityScale = b.gravityScale;
    engine::Log::Info("威力：" + std::to_string(power));
    Init();
    // A routine from an earlier call must not go on beside the new one, or the enemies would be
    // launched twice.
    if (playRoutine) StopRoutine(playRoutine);
    playRoutine = StartRoutine(_Play());
}

// The waits add up: the rigs switch after about 0.01 s, the launch comes at about 2.31 s and the
// camera starts following at about 2.51 s. The half-second camera move is long over by the launch.
engine::Routine SpecialMoveManager::_Play() {
    if (chara) {
        chara->gameObject()->SetActive(true);
        chara->ChangeSkin();
        chara->Play(isSpecial, getPoint);
    }
    co_await engine::WaitForSeconds(kFirstWait);
    SetActiveRig(true);
    if (engine::Transform* rig = Rig()) {
        const Vector3 p = rig->localPosition();
        engine::DelayTween::MoveLocal(rig->gameObject(), {0, p.y + 1, -5}, kRigMoveTime).SetEase(engine::EaseType::EaseOutQuad);
    }
    if (camera) {
        const Vector3 e = camera->transform()->localEulerAngles();
        engine::DelayTween::RotateLocal(camera->gameObject(), {e.x + 5, 180, 0}, kRigMoveTime)
            .SetEase(engine::EaseType::EaseOutQuad);
    }
    co_await engine::WaitForSeconds(kAimWait);
    // Equal power on both axes sends the enemies off at 45 degrees, for instance with an impulse
    // of (2400, 2400) for 20 points off a bridge.
    EnemyBlowAway(gravityScale, power, power);
    PlaceBonusFloorForStage();
    co_await engine::WaitForSeconds(kBlowWait);
    isFlyEnemy = true;
    if (chara) chara->Stop();
    // Forgets the finished routine, so that End or another Play does not try to stop it.
    playRoutine = {};
}

// The short form, without the player's cut-scene figure or any waits. It does not call Init, so
// the rig and an ordinary stage's floor keep the positions they already have. On a bridge the
// launch is steeper, 2500 across and 2800 up.
void SpecialMoveManager::PlayNormalAttack(const std::vector<CharacterScript*>& _enemyCharas) {
    StoreEnemies(_enemyCharas);
    SetActiveRig(true);
    CopyStage();
    PlaceBonusFloorForStage();
    gravityScale = DEFAULT_GRAVITY_SCALE;
    if (isSuspensionBridge)
        EnemyBlowAway(gravityScale, 2500, 2800);
    else
        EnemyBlowAway(gravityScale, 1800, 1800);
    isFlyEnemy = true;
}

void SpecialMoveManager::EnemyBlowAway(float _gravityScale, float _powerX, float _powerY) {
    for (auto& e : enemyCharas) {
        if (!e) continue;
        if (engine::Rigidbody2D* body = e->rigidbody2D.get()) {
            body->set_gravityScale(BattleFrame::BodyGravityScale(_gravityScale));
            body->AddForce({_powerX, _powerY}, engine::ForceMode2D::Impulse);
        }
        // Added only once per enemy, as a second one would record a landing of its own.
        if (!e->GetComponent<EnemyCharacterSpecialMove>()) e->gameObject()->AddComponent<EnemyCharacterSpecialMove>();
    }
}

int SpecialMoveManager::GetBonusHitNo() const {
    // The highest panel among the enemies counts: landings on 1 and 3 give 3. With no landing
    // recorded the result is 0, just as for the first panel.
    int best = 0;
    for (const auto& e : enemyCharas)
        if (e)
            if (auto* landing = e->GetComponent<EnemyCharacterSpecialMove>()) best = std::max(best, landing->HitBonusNo);
    return best;
}

float SpecialMoveManager::GetBonusMag() const { return GetPointMagTable[std::clamp(GetBonusHitNo(), 0, 4)]; }

void SpecialMoveManager::Update() {
    engine::Transform* rig = Rig();
    // The first enemy may be gone since it was stored, so it is checked on every call.
    if (isFlyEnemy && rig && !enemyCharas.empty() && enemyCharas.front()) {
        const Vector3 p = rig->localPosition();
        const float x = enemyCharas.front()->transform()->localPosition().x - 1;
        // Aims 1 unit to the left of the enemy and keeps the depth. The height is fixed on a
        // bridge and otherwise stays as it is.
        MoveTowards(rig, {x, isSuspensionBridge ? kBridgeFollowY : p.y, p.z}, FOLLOW);
        if (camera) {
            const Vector3 e = camera->transform()->localEulerAngles();
            // Turns towards a yaw of 200 by the shorter way; from 180 that is a share of +20
            // degrees.
            camera->transform()->set_localEulerAngles({e.x, e.y + Near(e.y, 200) * FOLLOW, e.z});
        }
    }
    const MainScene* battle = MainScene::instance.get();
    // The stored list is empty until an attack has been played, so enemies dying before that start
    // nothing. The flag set below keeps this from firing on each later Update.
    if (!enemyCharas.empty() && !isPanelBlinking && battle && battle->IsDeadAllEnemy()) {
        engine::Log::Info("ここ通ってる？");
        isPanelBlinking = true;
        blinkRoutine = StartRoutine(_PanelBlinking());
    }
}

engine::Routine SpecialMoveManager::_PanelBlinking() {
    // The hit number is read after this wait, so landings recorded in the meantime still count.
    co_await engine::WaitForSeconds(BLINK_WAIT);
    const int n = std::clamp(GetBonusHitNo(), 0, static_cast<int>(panel.size()) - 1);
    engine::Renderer* r = n >= 0 && n < static_cast<int>(panel.size()) ? panel[static_cast<size_t>(n)].get() : nullptr;
    // Without a renderer the blinking is skipped, but End still runs.
    if (r) {
        // Each step scales this saved colour; scaling the current one would let the changes pile
        // up.
        const engine::Color base = r->color();
        for (int i = 0; i < BLINK_COUNT; ++i) {
            float t = 0;
            while (true) {
                t += BLINK_SPEED * engine::Time::deltaTime();
                // One blink is half a sine wave: the factor climbs from 1 to 1.5 at a quarter turn
                // and falls back to 1 at PI. The step past PI dips slightly below 1, but the loop
                // breaks before the next frame and the saved colour is restored at once.
                const float k = 1 + 0.5f * std::sin(t);
                r->set_color({base.r * k, base.g * k, base.b * k, base.a * k});
                if (t > engine::Mathf::PI) break;
                co_await engine::NextFrame();
            }
            r->set_color(base);
            co_await engine::WaitForSeconds(BLINK_PAUSE);
        }
    }
    // Cleared before End, which stops whatever this holds and would otherwise stop the very
    // routine that is calling it.
    blinkRoutine = {};
    // The cut-scene is over: the battle's own camera again.
    End();
}
