#include "battle/MainScene.h"

#include "battle/WeaponScript.h"
#include "battle/weapons/SwordScript.h"
#include "drawing/DrawScene.h"
#include "drawing/DrawingManager.h"
#include "drawing/UpgradeRules.h"
#include "drawing/WeaponListManager.h"
#include "engine/Engine.h"
#include "engine/Transform.h"
#include "framework/GameSaveData.h"

void MainScene::Show() {
    if (rootObj) rootObj->SetActive(true);
    engine::Time::set_timeScale(1.0f);
    BuildPlayerSword();
}

void MainScene::Hide() {
    if (rootObj) rootObj->SetActive(false);
}

void MainScene::BuildPlayerSword() {
    if (playerSword) engine::Destroy(playerSword->gameObject());
    if (playerWeapon) engine::Destroy(playerWeapon->gameObject());
    playerSword = nullptr;
    playerWeapon = nullptr;
    if (DrawScene* hub = DrawScene::Instance()) {
        SwordScript* sword = hub->InstantiateSword();
        sword->gameObject()->set_name(SWORD_NAME);
        if (swordAnchor) {
            sword->transform()->SetParent(swordAnchor.get(), false);
            sword->transform()->set_localPosition({});
        }
        playerSword = sword;
    }
    if (WeaponListManager* weapons = WeaponListManager::Instance()) {
        if (WeaponScript* weapon = weapons->InstantiateWeapon(GameSaveData::GetSelectWeaponNo())) {
            if (weaponAnchor) weapon->transform()->SetParent(weaponAnchor.get(), false);
            playerWeapon = weapon;
        }
    }
    if (drawingManager) {
        drawingManager->lenghLimit =
            UpgradeRules::InkLimit(GameSaveData::GetUpgradeNum(GameSaveData::UpgradeType::INK));
        drawingManager->lineLength = 0.0f;
    }
}
