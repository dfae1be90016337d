#include "modes/TitleScene.h"

#include "framework/CommonUIManager.h"
#include "framework/GameSaveData.h"

void TitleScene::Show() {
    if (rootObj) rootObj->SetActive(true);
    if (CommonUIManager* hud = CommonUIManager::Instance()) hud->SetPointText(GameSaveData::GetHavePoint());
}

void TitleScene::Hide() {
    if (rootObj) rootObj->SetActive(false);
}
