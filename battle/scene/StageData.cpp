/*
 * Scrolls the two background pieces of a fight, slides a long stage's scaffold along stored
 * waypoints and creates stages from a catalogue of templates. Awake has to run before the rest: it
 * records the spacing by which Update wraps the backgrounds, and flips the sign of the waypoints
 * that MoveScaffold follows and LastWaypoint flips back. A set scaffoldAnchor marks a stage that
 * moves; without one, just the first floor is left on. The catalogue half passes each template it
 * picks to Make, which returns null when there is none.
 */
#include "battle/scene/StageData.h"

#include "battle/scene/StageListManager.h"
#include "battle/screens/BonusStageTreasureBox.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/DelayTween.h"

void StageData::Awake() {
    if (loopBackGrounds.size() >= 2 && loopBackGrounds[1]) defLoopBackGroundLocalPosX = loopBackGrounds[1]->transform()->localPosition().x;
    if (!scaffoldAnchor) {
        for (size_t i = 0; i < floorObjects.size(); ++i)
            if (floorObjects[i]) floorObjects[i]->SetActive(i == 0);
    } else {
        // The anchors are changed in place: an area placed at x = 30 becomes a waypoint at x =
        // -30, where the scaffold must stand to bring that area to the origin. Each anchor may be
        // listed once only, as a second flip would restore its old sign.
        for (auto& list : scaffoldMoveAnchor)
            for (auto& point : list.moveData)
                if (point.anchor) point.anchor->set_localPosition(-point.anchor->localPosition());
    }
    // Local positions can be read from switched-off floors too, so hiding them above does no harm.
    // Floors at x = 0 and x = 9 give an interval of 9.
    if (floorInterval < 0 && floorObjects.size() >= 2 && floorObjects[0] && floorObjects[1])
        floorInterval = floorObjects[1]->transform()->localPosition().x - floorObjects[0]->transform()->localPosition().x;
    mainCol = GetComponent<engine::BoxCollider2D>();
}

void StageData::Update() {
    if (loopBackGrounds.size() < 2 || !loopBackGrounds[0] || !loopBackGrounds[1]) return;
    engine::Transform* a = loopBackGrounds[0]->transform();
    engine::Transform* b = loopBackGrounds[1]->transform();
    const float step = -LOOP_SPEED * engine::Time::deltaTime();
    for (engine::Transform* t : {a, b}) {
        engine::Vector3 p = t->localPosition();
        t->set_localPosition({p.x + step, p.y, p.z});
    }
    const float d = defLoopBackGroundLocalPosX;
    // The piece is placed relative to the other one, not at a fixed x, so the overshoot of a long
    // frame opens no gap: with d = 20, a at -20.3 and b at -0.3, a goes to 19.7.
    if (a->localPosition().x <= -d) {
        engine::Vector3 p = a->localPosition();
        a->set_localPosition({b->localPosition().x + d, p.y, p.z});
    } else if (b->localPosition().x <= -d) {
        engine::Vector3 p = b->localPosition();
        b->set_localPosition({a->localPosition().x + d, p.y, p.z});
    }
}

// The argument is not used: the coin side is switched off and the weapon side on. The boxes are
// switched through their parents, which also carry the released weapons.
void StageData::SetBonusStage(int) {
    for (auto& v : coinBonusStage)
        if (v) v->SetActive(false);
    if (!weaponBonusStage.empty() && weaponBonusStage[0]) weaponBonusStage[0]->SetActive(true);
    if (bonusStageTreasureBox)
        if (engine::Transform* p = bonusStageTreasureBox->transform()->parent()) p->gameObject()->SetActive(false);
    if (bonusStageWeaponBox)
        if (engine::Transform* p = bonusStageWeaponBox->transform()->parent()) p->gameObject()->SetActive(true);
}

BonusStageTreasureBox* StageData::GetBonusStageBox() const { return bonusStageWeaponBox.get(); }

float StageData::GetMoveTime(int _areaNo) const {
    if (_areaNo < 0 || _areaNo >= static_cast<int>(scaffoldMoveAnchor.size())) return 0;
    float t = 0;
    for (const auto& p : scaffoldMoveAnchor[static_cast<size_t>(_areaNo)].moveData) t += p.time;
    return t;
}

// Undoes the flip made in Awake, so a waypoint stored as -30 comes back as 30, the place of the
// area in the template. A bad index or an empty list gives a default vector.
engine::Vector3 StageData::LastWaypoint(int list) const {
    if (list < 0 || list >= static_cast<int>(scaffoldMoveAnchor.size())) return {};
    const auto& data = scaffoldMoveAnchor[static_cast<size_t>(list)].moveData;
    if (data.empty() || !data.back().anchor) return {};
    return -data.back().anchor->localPosition();
}

void StageData::MoveScaffold(int _areaNo) { StartRoutine(_MoveScaffold(_areaNo)); }

engine::Routine StageData::_MoveScaffold(int _areaNo) {
    // The collider stays off until the last leg has ended. A bad area number or a missing scaffold
    // skips the loop without a wait, so the collider comes straight back on.
    if (mainCol) mainCol->set_enabled(false);
    if (_areaNo >= 0 && _areaNo < static_cast<int>(scaffoldMoveAnchor.size()) && scaffoldAnchor) {
        for (const auto& p : scaffoldMoveAnchor[static_cast<size_t>(_areaNo)].moveData) {
            if (!p.anchor) continue;
            engine::DelayTween::MoveLocal(scaffoldAnchor->gameObject(), p.anchor->localPosition(), p.time)
                .SetEase(engine::EaseType::Linear);
            // Waiting as long as the tween runs keeps the legs in sequence; otherwise they would
            // all pull at the scaffold at once.
            co_await engine::WaitForSeconds(p.time);
        }
    }
    if (mainCol) mainCol->set_enabled(true);
}

// ---------------------------------------------------------------- catalogue

namespace {
StageData* Make(const engine::Ref<engine::GameObject>& templ, const char* what) {
    if (!templ) {
        engine::Log::Error(std::string("No stage template for the ") + what + " stage.");
        return nullptr;
    }
    engine::GameObject* go = engine::Instantiate(templ.get());
    StageData* stage = go->GetComponent<StageData>();
    // A template without the component still yields a stage, one with default settings.
    if (!stage) stage = go->AddComponent<StageData>();
    return stage;
}
}  // namespace

StageData* StageListManager::InstantiateStage(int _no) {
    // A null template sends a bad index through the same log line and null result as an empty
    // slot.
    if (_no < 0 || _no >= GetNum()) return Make(nullptr, "normal");
    return Make(stageList[static_cast<size_t>(_no)], "normal");
}
StageData* StageListManager::InstantiateRandomStage() { return GetNum() ? InstantiateStage(engine::Random::Range(0, GetNum())) : nullptr; }
StageData* StageListManager::InstantiateLongStage(int _no) {
    if (_no < 0 || _no >= static_cast<int>(longStageList.size())) return Make(nullptr, "long");
    return Make(longStageList[static_cast<size_t>(_no)], "long");
}
StageData* StageListManager::InstantiateRandomLongStage() {
    const int n = static_cast<int>(longStageList.size());
    return n ? InstantiateLongStage(engine::Random::Range(0, n)) : nullptr;
}
StageData* StageListManager::InstantiateBonusStage() { return Make(bonusStage, "bonus"); }
