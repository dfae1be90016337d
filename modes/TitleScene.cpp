#include "modes/TitleScene.h"

void TitleScene::Show() {
    if (rootObj) rootObj->SetActive(true);
}

void TitleScene::Hide() {
    if (rootObj) rootObj->SetActive(false);
}
