/*
 * Puts one shop item at a time on the turntable. SetSkin, SetInk and SetWeapon share one sequence:
 * hide every display, switch on their own, record the number, restart the turn, then fill the
 * display. The avatar is made once and dressed again for each skin, whereas ink and pack models
 * are destroyed and built anew.
 */
#include "drawing/SkinSelectManager.h"

#include "battle/fighter/CharacterAvater.h"
#include "battle/fighter/CharacterListManager.h"
#include "drawing/InkObj.h"
#include "drawing/WeaponListManager.h"
#include "drawing/WeaponPackObj.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace {
// Accepts null, so unset anchors can be passed straight in.
void SetActive(engine::Transform* t, bool on) {
    if (t) t->gameObject()->SetActive(on);
}
}  // namespace

// Also switches the avatar off, so each setter must turn its own display on again after this call.
// The emptiness test has to precede the read of the first weapon anchor.
void SkinSelectManager::HideSampleObj() {
    if (charaObj) charaObj->gameObject()->SetActive(false);
    if (!weaponCreateAnchor.empty() && weaponCreateAnchor[0]) SetActive(weaponCreateAnchor[0]->parent(), false);
    SetActive(inkCreateAnchor.get(), false);
    SetActive(weaponSetCreateAnchor.get(), false);
}

// Returns the avatar set in the scene or made earlier. On failure charaObj stays empty, so the
// next call tries again.
CharacterAvater* SkinSelectManager::Avatar() {
    if (charaObj) return charaObj.get();
    CharacterListManager* characters = CharacterListManager::Instance();
    engine::GameObject* chara = characters ? characters->InstantiateAvaterChara() : nullptr;
    CharacterAvater* avatar = chara ? chara->GetComponent<CharacterAvater>() : nullptr;
    if (!avatar) {
        engine::Log::Error("SkinSelectManager: no avatar to dress");
        // The character was created but has no avatar component; without this it would stay behind
        // in the scene.
        if (chara) engine::Destroy(chara);
        return nullptr;
    }
    engine::Transform* t = chara->transform();
    // The parent is avatarAnchor if set, else rootUniformOperation, else this object.
    t->SetParent(avatarAnchor ? avatarAnchor.get() : (rootUniformOperation ? rootUniformOperation.get() : transform()), false);
    t->set_localPosition({0, 0, 0});
    t->set_localEulerAngles({0, AVATAR_YAW, 0});
    t->set_localScale({AVATAR_SCALE, AVATAR_SCALE, AVATAR_SCALE});
    charaObj = avatar;
    return avatar;
}

// The number and type are recorded even when no avatar can be made. The other two setters leave
// selectSkinType alone, so it keeps the part of the last skin shown.
void SkinSelectManager::SetSkin(SkinListManager::Type _type, int _no) {
    HideSampleObj();
    CharacterAvater* avatar = Avatar();
    if (avatar) avatar->gameObject()->SetActive(true);
    selectSkinNo = _no;
    selectSkinType = _type;
    RestartTurn();
    if (avatar) avatar->ChangeSkin(_type, _no);
    isAutoRot = true;
}

void SkinSelectManager::SetInk(int _no) {
    HideSampleObj();
    SetActive(inkCreateAnchor.get(), true);
    selectSkinNo = _no;
    RestartTurn();
    if (inkCreateAnchor) {
        // The old ink is removed before the new one is parented, while child 0 is still the
        // previous sprite.
        if (inkCreateAnchor->childCount() > 0) engine::Destroy(inkCreateAnchor->GetChild(0)->gameObject());
        if (inkTemplate) {
            engine::GameObject* ink = engine::Instantiate(inkTemplate.get());
            ink->transform()->SetParent(inkCreateAnchor.get(), false);
            ink->transform()->set_localPosition({0, 0, 0});
            if (auto* obj = ink->GetComponent<InkObj>()) {
                obj->SetColorIndex(_no);
                obj->SetScale(INK_SCALE);
            }
        }
    }
    isAutoRot = false;
}

void SkinSelectManager::SetWeapon(int _no) {
    HideSampleObj();
    SetActive(weaponSetCreateAnchor.get(), true);
    selectSkinNo = _no;
    RestartTurn();
    if (weaponSetCreateAnchor) {
        // Clears the previous pack model but spares unknownWeaponPack, which may sit under the
        // same anchor and is reused.
        for (engine::Transform* child : weaponSetCreateAnchor->children())
            if (!unknownWeaponPack || child->gameObject() != unknownWeaponPack.get()) engine::Destroy(child->gameObject());
        if (unknownWeaponPack) unknownWeaponPack->SetActive(false);
        WeaponListManager* weapons = WeaponListManager::Instance();
        bool shown = false;
        if (weapons && weapons->IsCanGetLevelWeaponPuck(_no)) {
            const std::vector<int>& numbers = weapons->GetPuckWeaponNo(_no);
            for (const engine::Ref<WeaponPackObj>& pack : weaponSetTemplates) {
                if (!pack || !pack->CheckMyPack(numbers)) continue;
                engine::GameObject* model = engine::Instantiate(pack->gameObject());
                model->transform()->SetParent(weaponSetCreateAnchor.get(), false);
                model->transform()->set_localPosition({0, 0, 0});
                model->transform()->set_localScale({PACK_SCALE, PACK_SCALE, PACK_SCALE});
                shown = true;
                break;
            }
        }
        // The unknown-pack object stands in when the pack's level is not reached, when there is no
        // weapon manager, or when no template matches.
        if (!shown && unknownWeaponPack) unknownWeaponPack->SetActive(true);
    }
    isAutoRot = true;
}
