#include "modes/MiniGameScene.h"

#include "engine/Engine.h"

void MiniGameScene::Show() {
    if (rootObj) rootObj->SetActive(true);
    engine::Time::set_timeScale(1.0f);
}

void MiniGameScene::Hide() {
    if (rootObj) rootObj->SetActive(false);
}
