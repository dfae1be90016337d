#include "drawing/DrawScene.h"

#include "engine/Engine.h"

void DrawScene::Show() {
    if (rootObj) rootObj->SetActive(true);
    engine::Time::set_timeScale(1.0f);
}

void DrawScene::Hide() {
    if (rootObj) rootObj->SetActive(false);
}
