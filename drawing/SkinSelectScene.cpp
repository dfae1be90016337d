#include "drawing/SkinSelectScene.h"

void SkinSelectScene::Show() {
    if (rootObj) rootObj->SetActive(true);
}

void SkinSelectScene::Hide() {
    if (rootObj) rootObj->SetActive(false);
}
