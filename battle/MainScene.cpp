#include "battle/MainScene.h"

#include "engine/Engine.h"

void MainScene::Show() {
    if (rootObj) rootObj->SetActive(true);
    engine::Time::set_timeScale(1.0f);
}

void MainScene::Hide() {
    if (rootObj) rootObj->SetActive(false);
}
