/*
 * Runs one shop button for three kinds of item, told apart by tabNo: skins below INK_TAB_NO, then
 * inks, then weapon packs. SetData stores the numbers, hooks up the tap, builds the model and sets
 * the first state; SetUnlockData and Unlock change that state later. The state is kept in which
 * background object is active, and IsUnlock reads it back from there. Prices, levels and item
 * kinds are asked from the list managers each time they are needed, not cached.
 */
#include "drawing/SkinSelectBtn.h"

#include <string>

#include "drawing/InkListManager.h"
#include "drawing/InkObj.h"
#include "drawing/WeaponListManager.h"
#include "drawing/WeaponPackObj.h"
#include "engine/Engine.h"
#include "framework/GameSaveData.h"
#include "presentation/ButtonController.h"
#include "presentation/SlicedController.h"

namespace {

void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
// An unset reference counts as inactive.
bool IsActive(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }

// The object switched on or off is the text's parent, which acts as its box. The string is written
// only when the box turns on, so callers that hide it can pass an empty one.
void SetBox(const engine::Ref<engine::TextMesh>& text, bool on, const std::string& value) {
    if (!text) return;
    if (on) text->set_text(value);
    if (engine::Transform* box = text->transform()->parent()) box->gameObject()->SetActive(on);
}

SkinListManager* Skins() { return SkinListManager::Instance(); }
InkListManager* Inks() { return InkListManager::Instance(); }
WeaponListManager* Weapons() { return WeaponListManager::Instance(); }

// The stage from which weapon pack n can be had.
int PackStage(int n) { return 10 * n + 11; }

}  // namespace

// Each entry is scale, turn about y, then x and y, so the third part is drawn at 1.2 and turned by
// -30. A type outside the six takes the first pose instead of reading past the array.
const SkinSelectBtn::Pose& SkinSelectBtn::PartPose(SkinListManager::Type _type) {
    // The skin models are centred on their origin in one unit box, whole costumes included, so
    // each sits at the anchor itself and a costume at the size of a part.
    static const Pose poses[6] = {{0.9f, 20, 0, 0}, {1.0f, 20, 0, 0}, {1.2f, -30, 0, 0},
                                  {1.1f, -20, 0, 0}, {1.0f, -10, 0, 0}, {1.0f, -20, 0, 0}};
    const int part = static_cast<int>(_type);
    return poses[part >= 0 && part < 6 ? part : 0];
}

void SkinSelectBtn::SetData(SkinListManager::Type _type, int _no, int _skinNo, BtnCallBack _btnCallBack, bool _unlock,
                            int _tabNo) {
    btnNo = _no;
    skinNo = _skinNo;
    skinType = _type;
    isUnlock = _unlock;
    tabNo = _tabNo;
    btnCallBack = _btnCallBack;
    if (frame) {
        // Clearing before adding keeps a repeated SetData from stacking handlers, which would
        // report one tap twice.
        frame->RemoveClickEvent();
        frame->AddClickEvent(ButtonController::ClickCallback::Bind(this, &SkinSelectBtn::ClickFrame));
    }
    // Only a pack uses the question mark.
    if (tabNo != WEAPON_PUCK_TAB_NO) SetActive(questionMark, false);
    // IsSkinTab reads the tabNo member, so the fields above must be stored before this branch.
    if (IsSkinTab()) {
        SkinListManager* skins = Skins();
        // The model is built only while skinObj is empty, so calling again updates the state
        // without adding a second model.
        if (!skinObj && skins) {
            if (SkinObject* model = skins->InstantiateSkin(skinType, skinNo)) {
                engine::Transform* t = model->transform();
                t->SetParent(skinCreateAnchor ? skinCreateAnchor.get() : transform(), false);
                const Pose& pose = PartPose(skinType);
                t->set_localScale({pose.scale, pose.scale, pose.scale});
                t->set_localEulerAngles({0, pose.yAngle, 0});
                t->set_localPosition({pose.x, pose.y, 0});
                skinObj = model->gameObject();
            }
        }
        // Without a manager both kinds read as false, and an item that is not owned then shows the
        // plain lock.
        SetBacks(skins && skins->IsRewardedVideo(skinType, skinNo), skins && skins->IsDailyBonus(skinType, skinNo), isUnlock);
        SetActive(noUseFade, false);
        if (!isUnlock) SetLabels();
    } else if (tabNo == INK_TAB_NO) {
        if (inkTemplate) {
            engine::GameObject* ink = engine::Instantiate(inkTemplate.get());
            ink->transform()->SetParent(skinCreateAnchor ? skinCreateAnchor.get() : transform(), false);
            ink->transform()->set_localPosition({0, 0, 0});
            if (auto* obj = ink->GetComponent<InkObj>()) {
                obj->SetColorIndex(skinNo);
                obj->SetScale(INK_SCALE);
            }
            skinObj = ink;
        }
        InkListManager* inks = Inks();
        SetBacks(inks && inks->IsRewardedVideo(skinNo), inks && inks->IsDailyBonus(skinNo), isUnlock);
        SetActive(noUseFade, false);
        if (!isUnlock) SetLabels();
    } else {
        // The model has to exist before SetPackBacks, which decides whether it is visible; created
        // afterwards, it would show next to the question mark.
        CreateWeaponPack();
        SetPackBacks(isUnlock);
    }
}

// At most one back is active. Ownership hides all three; otherwise video wins over daily bonus,
// and the plain lock is left for items of neither kind.
void SkinSelectBtn::SetBacks(bool videoKind, bool dailyKind, bool owned) {
    SetActive(lockObjBack, !videoKind && !dailyKind && !owned);
    SetActive(rewardedVideoBack, videoKind && !owned);
    SetActive(dailyBonusBack, !videoKind && dailyKind && !owned);
}

void SkinSelectBtn::ShowStageBox(int stage) {
    SetBox(priceText, false, "");
    SetBox(levelText, true, "Stage " + std::to_string(stage));
}

// Skins are looked up by btnNo but inks by skinNo. HEAD position 4 opens at level 11 and costs
// 1000, so a high level of 9 shows "Stage 11" and a high level of 11 shows "1000". Packs have no
// case here because SetPackBacks writes their stage.
void SkinSelectBtn::SetLabels() {
    if (IsSkinTab()) {
        SkinListManager* skins = Skins();
        if (!skins) return;
        if (skins->IsPurchaseOtherThanDefault(skinType, btnNo)) {
            SetBox(priceText, true, std::to_string(skins->GetPrice(skinType, btnNo)));
            SetBox(levelText, false, "");
        } else {
            ShowStageBox(skins->GetStageLevelAvailablePurchase(skinType, btnNo));
        }
    } else if (tabNo == INK_TAB_NO) {
        InkListManager* inks = Inks();
        if (!inks) return;
        if (inks->IsPurchasableLevel(skinNo)) {
            SetBox(priceText, true, std::to_string(inks->GetPrice(skinNo)));
            SetBox(levelText, false, "");
        } else {
            ShowStageBox(inks->GetPurchasableLevel(skinNo));
        }
    }
}

void SkinSelectBtn::SetPackBacks(bool owned) {
    WeaponListManager* weapons = Weapons();
    if (weapons && weapons->IsCanGetLevelWeaponPuck(skinNo)) {
        SetActive(lockObjBack, false);
        SetActive(rewardedVideoBack, !owned);
        SetActive(dailyBonusBack, false);
    } else {
        SetActive(lockObjBack, !owned);
        SetActive(rewardedVideoBack, false);
        SetActive(dailyBonusBack, false);
        // Pack 0 shows stage 11 and pack 2 shows 10 * 2 + 11 = 31.
        if (!owned) ShowStageBox(PackStage(skinNo));
    }
    // These two lines depend on their order: the question mark copies the lock back set above, and
    // the model then takes the opposite of the question mark. A locked pack thus hides its
    // contents.
    SetActive(questionMark, IsActive(lockObjBack));
    SetActive(weaponPackObj, !IsActive(questionMark));
}

// Builds no model, and for skins and inks leaves the price and stage texts as they were.
void SkinSelectBtn::SetUnlockData(bool _unlock) {
    if (tabNo == WEAPON_PUCK_TAB_NO) {
        SetPackBacks(_unlock);
    } else if (tabNo == INK_TAB_NO) {
        InkListManager* inks = Inks();
        SetBacks(inks && inks->IsRewardedVideo(skinNo), inks && inks->IsDailyBonus(skinNo), _unlock);
    } else {
        SkinListManager* skins = Skins();
        SetBacks(skins && skins->IsRewardedVideo(skinType, skinNo), skins && skins->IsDailyBonus(skinType, skinNo), _unlock);
    }
}

// Clears every back without asking the managers, so IsUnlock answers true afterwards on any tab. A
// pack also trades its question mark for its model.
void SkinSelectBtn::Unlock() {
    SetActive(lockObjBack, false);
    SetActive(rewardedVideoBack, false);
    SetActive(dailyBonusBack, false);
    SetActive(questionMark, false);
    if (tabNo == WEAPON_PUCK_TAB_NO) SetActive(weaponPackObj, true);
}

bool SkinSelectBtn::IsUnlock() const {
    if (tabNo == INK_TAB_NO) return !IsActive(lockObjBack);
    if (tabNo == WEAPON_PUCK_TAB_NO) return !IsActive(rewardedVideoBack);
    SkinListManager* skins = Skins();
    // Video is tested before daily bonus, as in SetBacks, so the back examined for a skin is the
    // one SetBacks would have shown.
    if (skins && skins->IsRewardedVideo(skinType, skinNo)) return !IsActive(rewardedVideoBack);
    if (skins && skins->IsDailyBonus(skinType, skinNo)) return !IsActive(dailyBonusBack);
    return !IsActive(lockObjBack);
}

int SkinSelectBtn::GetSelectSkinNo() const { return GameSaveData::GetSelectSkinNo(skinType); }

void SkinSelectBtn::CreateWeaponPack() {
    WeaponListManager* weapons = Weapons();
    if (!weapons || weaponPackObj) return;
    const std::vector<int>& numbers = weapons->GetPuckWeaponNo(skinNo);
    for (const engine::Ref<WeaponPackObj>& pack : weaponSetTemplates) {
        // The first template that matches the pack's weapon numbers is used. If none does,
        // weaponPackObj stays empty and a later call searches again.
        if (!pack || !pack->CheckMyPack(numbers)) continue;
        engine::GameObject* model = engine::Instantiate(pack->gameObject());
        model->transform()->SetParent(skinCreateAnchor ? skinCreateAnchor.get() : transform(), false);
        model->transform()->set_localPosition({0, 0, 0});
        model->transform()->set_localScale({PACK_SCALE, PACK_SCALE, PACK_SCALE});
        weaponPackObj = model;
        return;
    }
    engine::Log::Error("no display model for weapon pack " + std::to_string(skinNo));
}

void SkinSelectBtn::ClickFrame() {
    // Both arguments are plain ints, so the compiler would not notice a swap: display position
    // first, item number second.
    if (btnCallBack) btnCallBack(btnNo, skinNo);
}

// Packs return early because SetLabels has no case for them; only their stage box is written
// again.
void SkinSelectBtn::OnEnable() {
    if (tabNo == WEAPON_PUCK_TAB_NO) {
        WeaponListManager* weapons = Weapons();
        if (weapons && !weapons->IsCanGetLevelWeaponPuck(skinNo)) ShowStageBox(PackStage(skinNo));
        return;
    }
    SetActive(noUseFade, false);
    // Prices and stages follow the player's current level.
    if (!isUnlock) SetLabels();
}

ButtonController* SkinSelectBtn::Button() const { return frame.get(); }
