/*
 * Fills in the steps of the reward offer for a whole pack of weapons. Each step asks the weapon
 * list for the current level's pack again, so the level must not change between offer, unlock and
 * acquire.
 */
#include "battle/screens/NewWeaponsManager.h"

#include "battle/MainScene.h"
#include "drawing/WeaponListManager.h"
#include "engine/render/TextMesh.h"
#include "framework/GameSaveData.h"

void NewWeaponsManager::ShowTexts(bool rewarded) {
    if (infoText) infoText->gameObject()->SetActive(rewarded);
}

std::vector<int> NewWeaponsManager::OfferedWeapons() const {
    const WeaponListManager* weapons = WeaponListManager::Instance();
    // Without a weapon list the offer is empty, and Unlock and Acquire do nothing.
    return weapons ? weapons->GetPuckWeaponNo(weapons->GetWeaponsPuckNoNowLevel()) : std::vector<int>{};
}

void NewWeaponsManager::Unlock() {
    if (WeaponListManager* weapons = WeaponListManager::Instance())
        GameSaveData::SetUnlockWeaponsPuck(weapons->GetWeaponsPuckNoNowLevel(), true);
}

void NewWeaponsManager::Acquire() {
    if (WeaponListManager* weapons = WeaponListManager::Instance())
        weapons->SetAcquiredWeapons(weapons->GetPuckWeaponNo(weapons->GetWeaponsPuckNoNowLevel()));
}

// Unlike the single-weapon offer, the way on here leads through GoBonusWeapons.
void NewWeaponsManager::LeadOn() {
    if (MainScene* battle = MainScene::Instance()) battle->GoBonusWeapons();
}
