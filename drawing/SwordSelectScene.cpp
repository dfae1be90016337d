#include "drawing/SwordSelectScene.h"

void SwordSelectScene::Show() {
    if (rootObj) rootObj->SetActive(true);
}

void SwordSelectScene::Hide() {
    if (rootObj) rootObj->SetActive(false);
}
