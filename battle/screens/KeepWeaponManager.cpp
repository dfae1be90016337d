/*
 * Fills in the steps of the reward offer for a single weapon. Offer, unlock and acquire each read
 * the saved weapon selection anew, so it must not change while the offer is open.
 */
#include "battle/screens/KeepWeaponManager.h"

#include "battle/MainScene.h"
#include "drawing/WeaponListManager.h"
#include "engine/render/TextMesh.h"
#include "framework/GameSaveData.h"

void KeepWeaponManager::ShowTexts(bool rewarded) {
    // The size checks let a scene set one text or none.
    if (infoText.size() > 0 && infoText[0]) infoText[0]->gameObject()->SetActive(!rewarded);
    if (infoText.size() > 1 && infoText[1]) infoText[1]->gameObject()->SetActive(rewarded);
}

std::vector<int> KeepWeaponManager::OfferedWeapons() const { return {GameSaveData::GetSelectWeaponNo()}; }

void KeepWeaponManager::Unlock() { GameSaveData::SetUnlockWeapon(GameSaveData::GetSelectWeaponNo(), true); }

void KeepWeaponManager::Acquire() {
    if (WeaponListManager* weapons = WeaponListManager::Instance()) {
        // The reset comes before the add, so that it cannot drop the weapon just added.
        weapons->ResetAcquiredWeapons();
        weapons->AddAcquiredWeapons(GameSaveData::GetSelectWeaponNo());
    }
}

void KeepWeaponManager::LeadOn() {
    if (MainScene* battle = MainScene::Instance()) battle->GoResut();
}
