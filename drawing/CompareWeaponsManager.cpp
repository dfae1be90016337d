/*
 * Picks a weapon that resembles the drawing by sampling both on one grid of points and scoring
 * their flags against each other. Init builds the candidate list, samples each model and hides it;
 * CheckDrawing then samples the drawing and stores the chosen weapon in the save data, so Init has
 * to come first. One candidate index ties availableWeaponsNo, weapons, weaponsMatchArray and
 * scores_ together, and choices stay such indices until they are turned into weapon numbers.
 * ShowHintWeapon brings one of the same hidden models back into view.
 */
#include "drawing/CompareWeaponsManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "battle/WeaponScript.h"
#include "drawing/WeaponListManager.h"
#include "drawing/WeaponMatchMath.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/DetachedShapes2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Renderer.h"
#include "framework/DebugManager.h"
#include "framework/GameSaveData.h"
#include "framework/PrefsCustom.h"
#include "presentation/ScrollBarManager.h"

using engine::Vector2;
using engine::Vector3;

namespace {

constexpr int kDefaultRayNum = 100;
constexpr int kDefaultRowNum = 2;

// The score as the diagnostic log shows it.
std::string ScoreText(float score) {
    // Spelled out because printf writes NaN differently from platform to platform.
    if (std::isnan(score)) return "NaN";
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(score));
    return text;
}

}  // namespace

// The second test settles it, as every multiple of 10 is also one of 5: levels 0, 5, 10 and 15 are
// not normal, 11 is.
bool CompareWeaponsManager::IsNormalLevel(int level) { return level % 10 != 0 && level % 5 != 0; }

int CompareWeaponsManager::GetCountTrue(const SampleBits& _value) { return WeaponMatchMath::CountTrue(_value); }

// The order matters: the grid is mended before arrays are sized by it, the candidates are listed
// before their count is used, and the anchor is put in its corner before CheckWeapons takes the
// sample positions from it.
void CompareWeaponsManager::Init() {
    if (isInit) return;
    if (!WeaponMatchMath::IsValidGrid(rayNum, rowNum)) {
        engine::Log::Error("CompareWeaponsManager: sample grid " + std::to_string(rayNum) + " / " +
                           std::to_string(rowNum) + " needs two columns and two rows; using " +
                           std::to_string(kDefaultRayNum) + " / " + std::to_string(kDefaultRowNum));
        rayNum = kDefaultRayNum;
        rowNum = kDefaultRowNum;
    }
    BuildCandidates();

    if (weaponsAnchor) {
        // Copy the list first: destroying detaches at the end of the frame, but be safe anyway.
        std::vector<engine::Transform*> children = weaponsAnchor->children();
        for (engine::Transform* child : children) engine::Destroy(child->gameObject());
    }
    // Each candidate gets an entry, even if its model cannot be made later, so the shared index
    // never shifts.
    const size_t n = availableWeaponsNo.size();
    weapons.assign(n, nullptr);
    weaponTrueCountArray.assign(n, 0);
    drawingMatchArray.assign(static_cast<size_t>(rayNum), false);
    weaponsMatchArray.assign(n, SampleBits(static_cast<size_t>(rayNum), false));
    scores_.clear();

    // Moves the anchor to the top-left corner: a draw area at (0, 0) sized 6 by 9 puts it at (-3,
    // 4.5), with z kept. Both positions are local, so this rests on the two having the same parent
    // frame.
    if (topLeftRayAnchor && drawAreaCollider) {
        Vector3 p = drawAreaCollider->transform()->localPosition();
        Vector3 s = drawAreaCollider->size;
        Vector3 own = topLeftRayAnchor->localPosition();
        topLeftRayAnchor->set_localPosition({p.x - s.x * 0.5f, p.y + s.y * 0.5f, own.z});
    } else {
        engine::Log::Error("CompareWeaponsManager: the draw area or its top-left anchor is not set");
    }

    CheckWeapons();

    if (debugMatchPercentBar) debugMatchPercentBar->SetKnobValue(static_cast<float>(matchTolerancePercent) / 100.0f);

    // The stored history replaces what this run held, so a second opening does not repeat it.
    hintDispList = PrefsCustom::GetIntArray(DEFINE_HINT_DISP_LIST);
}

// The order is relied on: the catalogue's available weapons, then unlocked special ones, then, on
// a level that is not normal, the extra weapon at the very end, where ShowHintWeapon looks for it.
// The loop leaves the extra one out so that it does not add it a second time. Without a catalogue
// both lists stay empty.
void CompareWeaponsManager::BuildCandidates() {
    availableWeaponsNo.clear();
    tempSpecialWeaponNoList.clear();
    WeaponListManager* list = WeaponListManager::Instance();
    if (!list) return;
    // Asked in this order, as the catalogue's own log lines follow it.
    for (int n = 0; n < list->GetNum(); ++n) {
        if (list->GetSpecialWeaponType(n) != WeaponListManager::SpecialWeaponType::NONE &&
            GameSaveData::IsUnlockWeapon(n) && n != list->GetAddSpecialWeaponsNo())
            tempSpecialWeaponNoList.push_back(n);
    }
    availableWeaponsNo = list->GetAvailableWeaponsNo();
    availableWeaponsNo.insert(availableWeaponsNo.end(), tempSpecialWeaponNoList.begin(), tempSpecialWeaponNoList.end());
    if (!IsNormalLevel(GameSaveData::GetHighLevel())) {
        int extra = list->GetAddSpecialWeaponsNo();
        if (extra >= 0) availableWeaponsNo.push_back(extra);
    }
}

void CompareWeaponsManager::CheckWeapons() {
    WeaponListManager* list = WeaponListManager::Instance();
    if (!list) return;
    // Each model is sampled alone over the world as it stands: the world is asked once, and
    // each model's own colliders are tested beside that answer without entering the world.
    const bool grid = WeaponMatchMath::IsValidGrid(rayNum, rowNum) && !availableWeaponsNo.empty();
    // This also fills columnX_ and rowY_, which the detached test below reads, so it has to come
    // before the loop.
    if (grid) AskWorld(worldHits_);
    engine::DetachedShapes2D shapes;
    for (size_t i = 0; i < availableWeaponsNo.size(); ++i) {
        const int no = availableWeaponsNo[i];
        WeaponScript* model = list->InstantiateWeapon(no);
        if (!model) continue;  // the catalogue has logged it; an empty silhouette never qualifies
        weapons[i] = model;
        engine::Transform* t = model->transform();
        t->SetParent(weaponsAnchor.get(), false);
        t->set_localScale({MODEL_SCALE, MODEL_SCALE, MODEL_SCALE});
        t->set_localPosition(Vector3::zero());

        // Level the centre of the model's bounds with the anchor.
        Vector3 c = GetCenterPosition(t);
        // Shifts y by the gap between the bounds' centre and the anchor: with the model at 2, its
        // centre at 3 and the anchor at 0, y becomes -1 and the centre lands on 0.
        Vector3 pos = t->position();
        float anchorY = weaponsAnchor ? weaponsAnchor->position().y : 0.0f;
        t->set_position({pos.x, (pos - c).y + anchorY, pos.z});

        // Added after the levelling, which would otherwise cancel its y part, and before the
        // sampling, so the flags describe the model where the hint will show it.
        Vector2 offset = list->GetHintPosOffset(no);
        Vector3 local = t->localPosition();
        t->set_localPosition({local.x + offset.x, local.y + offset.y, local.z});

        // The dragon's flat model has no animation to stop: its hint stands still as it is.

        if (grid && shapes.Take(model->gameObject())) {
            // A fresh copy for each model, as the test below writes this model's hits into it and
            // the previous model's must not linger.
            hits_ = worldHits_;
            shapes.OverlapGrid(columnX_.data(), columnX_.size(), rowY_.data(), rowY_.size(), hits_.data(),
                               engine::Physics2D::DefaultRaycastLayers);
            FlagPoints(WEAPON_TAG, hits_, weaponsMatchArray[i]);
        } else {
            QueryPoints(WEAPON_TAG, weaponsMatchArray[i]);  // a model the world must place itself
        }

        // Hidden before the next model is made, so that a query of the whole world does not find
        // this one too.
        model->gameObject()->SetActive(false);
        // The flags are stored by now, and a silhouette left on the model could be hit in place of
        // the drawing while the hint is shown.
        if (auto* silhouette = model->GetComponent<engine::PolygonCollider2D>()) engine::Destroy(silhouette);
        weaponTrueCountArray[i] = GetCountTrue(weaponsMatchArray[i]);
        model->ChangeHintMaterial();
        local = t->localPosition();
        t->set_localPosition({local.x, local.y, HINT_LOCAL_Z});
    }
}

// Joins the bounds of the colliders and renderers, those of inactive children included, and
// returns the middle of the joint box: parts reaching from y 0 to 2 and from 1 to 5 give 2.5. With
// neither kind present the transform's own position serves.
Vector3 CompareWeaponsManager::GetCenterPosition(engine::Transform* target) {
    if (!target) return Vector3::zero();
    engine::GameObject* go = target->gameObject();
    std::vector<engine::Collider*> colliders = go->GetComponentsInChildren<engine::Collider>(true);
    std::vector<engine::Renderer*> renderers = go->GetComponentsInChildren<engine::Renderer>(true);
    if (colliders.empty() && renderers.empty()) return target->position();
    const float inf = std::numeric_limits<float>::infinity();
    Vector3 lo{inf, inf, inf}, hi{-inf, -inf, -inf};
    auto take = [&](const engine::Bounds& b) {
        lo = Vector3::Min(lo, b.center - b.size() * 0.5f);
        hi = Vector3::Max(hi, b.center + b.size() * 0.5f);
    };
    for (auto* c : colliders) take(c->bounds());
    for (auto* r : renderers) take(r->bounds());
    return (lo + hi) * 0.5f;
}

Vector2 CompareWeaponsManager::SamplePosition(int j) const {
    Vector2 origin = topLeftRayAnchor ? Vector2(topLeftRayAnchor->position()) : Vector2::zero();
    Vector2 size = drawAreaCollider ? Vector2(drawAreaCollider->size) : Vector2::zero();
    return WeaponMatchMath::SamplePoint(j, rayNum, rowNum, origin, size);
}

// Works out the column and row coordinates only when the grid, the anchor or the draw area's size
// has changed since the last call. The grid must be valid, as rowNum is a divisor.
void CompareWeaponsManager::UpdateSampleGrid() {
    Vector2 origin = topLeftRayAnchor ? Vector2(topLeftRayAnchor->position()) : Vector2::zero();
    Vector2 size = drawAreaCollider ? Vector2(drawAreaCollider->size) : Vector2::zero();
    if (rayNum == samplesRayNum_ && rowNum == samplesRowNum_ && origin == samplesOrigin_ && size == samplesSize_) return;
    // Sample j lies in column j % rowNum of row j / rowNum; a short last row is asked in full.
    const int rows = (rayNum + rowNum - 1) / rowNum;
    columnX_.resize(static_cast<size_t>(rowNum));
    rowY_.resize(static_cast<size_t>(rows));
    // The first row's samples give each column's x, and the first sample of each row gives its y:
    // row 3 of a two-column grid reads sample 6.
    for (int c = 0; c < rowNum; ++c) columnX_[static_cast<size_t>(c)] = WeaponMatchMath::SamplePoint(c, rayNum, rowNum, origin, size).x;
    for (int r = 0; r < rows; ++r) rowY_[static_cast<size_t>(r)] = WeaponMatchMath::SamplePoint(r * rowNum, rayNum, rowNum, origin, size).y;
    samplesRayNum_ = rayNum;
    samplesRowNum_ = rowNum;
    samplesOrigin_ = origin;
    samplesSize_ = size;
}

// The answer can be longer than rayNum: 7 samples at two per row round up to 4 rows and 8 entries.
// FlagPoints reads entry j as sample j and stops at rayNum.
void CompareWeaponsManager::AskWorld(std::vector<engine::Collider2D*>& hits) {
    UpdateSampleGrid();
    // Each sample is a zero-length ray, i.e. the nearest collider under the point; one physics
    // sync and one pass over the colliders near the grid serve them all.
    hits.resize(columnX_.size() * rowY_.size());
    engine::Physics2D::OverlapGrid(columnX_.data(), columnX_.size(), rowY_.data(), rowY_.size(), hits.data(),
                                   engine::Physics2D::DefaultRaycastLayers);
}

// A point that hits nothing leaves its flag as it was, while a hit with another tag clears it.
// What the flags start from is therefore up to the caller; Init and ResetDrawing set them to
// false.
void CompareWeaponsManager::FlagPoints(const char* tag, const std::vector<engine::Collider2D*>& hits, SampleBits& flags) {
    const size_t count = std::min({static_cast<size_t>(rayNum), flags.size(), hits.size()});
    // Neighbouring samples mostly share their collider: its tag is compared once per run.
    const engine::Collider2D* last = nullptr;
    bool tagged = false;
    for (size_t j = 0; j < count; ++j) {
        if (!hits[j]) continue;
        // Empty points do not reset last, so a collider met again past a gap is not compared
        // twice.
        if (hits[j] != last) {
            last = hits[j];
            tagged = last->gameObject()->CompareTag(tag);
        }
        flags[j] = tagged;
    }
}

void CompareWeaponsManager::QueryPoints(const char* tag, SampleBits& flags) {
    if (!WeaponMatchMath::IsValidGrid(rayNum, rowNum)) return;
    AskWorld(hits_);
    FlagPoints(tag, hits_, flags);
}

void CompareWeaponsManager::CheckDrawing() {
    if (drawingMatchArray.size() != static_cast<size_t>(rayNum)) drawingMatchArray.assign(static_cast<size_t>(rayNum), false);
    QueryPoints(DRAWING_TAG, drawingMatchArray);
    CompareDrawingAndWeapons();
}

// Empty for a bad index or a model that was not made, so the name search in ShowHintWeapon passes
// over such entries.
std::string CompareWeaponsManager::ModelName(int index) const {
    if (index < 0 || index >= static_cast<int>(weapons.size()) || !weapons[static_cast<size_t>(index)]) return "";
    return weapons[static_cast<size_t>(index)]->gameObject()->name();
}

void CompareWeaponsManager::CompareDrawingAndWeapons() {
    const size_t n = weaponsMatchArray.size();
    scores_.assign(n, 0.0f);
    for (size_t i = 0; i < n; ++i) scores_[i] = WeaponMatchMath::Score(drawingMatchArray, weaponsMatchArray[i]);

    // Fills selectWeaponNoList with candidate indices, not weapon numbers; they index scores_ and
    // availableWeaponsNo below.
    const bool fallback = WeaponMatchMath::SelectEligible(scores_, matchTolerancePercent, selectWeaponNoList);
    // The scores' diagnostic lines, built only when someone reads them: a stroke end has
    // microseconds to spare.
    if (engine::Log::Wanted()) {
        if (fallback)
            for (size_t i = 0; i < n; ++i) engine::Log::Info(ModelName(static_cast<int>(i)) + " __ " + ScoreText(scores_[i]));
        engine::Log::Info("");
        for (int e : selectWeaponNoList)
            engine::Log::Info(ScoreText(scores_[static_cast<size_t>(e)]) + " % " + ModelName(e));
        engine::Log::Info("");
    }

    // Also stops when the candidate list is shorter than the flag arrays, as the index drawn below
    // could then point past its end.
    if (selectWeaponNoList.empty() || availableWeaponsNo.size() < n) {
        engine::Log::Warning("CompareWeaponsManager: no candidate weapons; the selected weapon is kept");
        return;
    }
    int e = selectWeaponNoList[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(selectWeaponNoList.size())))];
    GameSaveData::SetSelectWeaponNo(availableWeaponsNo[static_cast<size_t>(e)], true);
    // Written second, so that the debug choice replaces the drawn one while recording.
    if (DebugManager::IsRecordVideo() && DebugManager::IsFixedMyWeapon())
        GameSaveData::SetSelectWeaponNo(GameSaveData::GetDebugSelectMyWeapon(), true);
}

// With _isChange false the earlier choice is shown again. The history is extended and saved either
// way, even if the chosen model is missing and nothing appears.
void CompareWeaponsManager::ShowHintWeapon(bool _isChange) {
    const int n = static_cast<int>(weapons.size());
    if (n == 0) {
        engine::Log::Warning("CompareWeaponsManager: no candidate weapons to hint");
        return;
    }
    if (_isChange) {
        // Stands when nothing below replaces it, for instance on a normal level with no weapon
        // just acquired.
        selectHintWeaponNo = WeaponMatchMath::DrawHintIndex(n, hintDispList);
        WeaponListManager* list = WeaponListManager::Instance();
        if (IsNormalLevel(GameSaveData::GetHighLevel())) {
            if (list) {
                // A weapon a reward screen has just given goes first: the only one, or one of three.
                std::vector<int> acquired = list->GetAcquiredWeapons();
                if (acquired.size() == 1 || acquired.size() == 3) {
                    int w = acquired.size() == 1 ? acquired[0] : acquired[static_cast<size_t>(engine::Random::Range(0, 3))];
                    const std::string name = list->GetWeaponTemplateName(w) + "(Clone)";
                    // If no model bears the name, the first candidate is hinted.
                    selectHintWeaponNo = 0;
                    for (int i = 0; i < n; ++i) {
                        if (ModelName(i) == name) {
                            selectHintWeaponNo = i;
                            break;
                        }
                    }
                }
                // Cleared whatever the count was, so a new weapon is favoured for one choice only.
                list->ResetAcquiredWeapons();
            }
        } else {
            // Relies on BuildCandidates adding the extra weapon last.
            selectHintWeaponNo = n - 1;  // the level's extra special weapon
        }
    }
    if (selectHintWeaponNo < 0 || selectHintWeaponNo >= n) {
        engine::Log::Warning("CompareWeaponsManager: no hint chosen yet (" + std::to_string(selectHintWeaponNo) + ")");
        return;
    }
    if (auto& model = weapons[static_cast<size_t>(selectHintWeaponNo)]) model->gameObject()->SetActive(true);
    WeaponMatchMath::AppendHint(hintDispList, selectHintWeaponNo);
    PrefsCustom::SetIntArray(DEFINE_HINT_DISP_LIST, hintDispList);
}

void CompareWeaponsManager::SetModelsActive(bool active) {
    for (auto& model : weapons)
        if (model) model->gameObject()->SetActive(active);
}

void CompareWeaponsManager::ResetDrawing() {
    // A negative rayNum counts as zero, since the cast to size_t would make it huge.
    const size_t count = std::min(drawingMatchArray.size(), static_cast<size_t>(std::max(rayNum, 0)));
    for (size_t j = 0; j < count; ++j) drawingMatchArray[j] = false;
    SetModelsActive(false);
}

// Hides every model, so it needs no record of which one is showing.
void CompareWeaponsManager::HideHintWeapon() { SetModelsActive(false); }
