/*
 * Registers LayerEnd as a close layer and recognises itself on top of the stack by comparing equal
 * bindings, not a stored handle.
 */
#include "framework/Scene_MainGame.h"

void Scene_MainGame::OpenLayer() {
    if (SceneManager* sm = SceneManager::Instance())
        sm->AddNowLayerCloseCallBack(SceneManager::LayerClose::Bind(this, &Scene_MainGame::LayerEnd));
}

bool Scene_MainGame::IsActive() const {
    SceneManager* sm = SceneManager::Instance();
    return sm && sm->GetNowLayerCloseCallBack() ==
                     SceneManager::LayerClose::Bind(const_cast<Scene_MainGame*>(this), &Scene_MainGame::LayerEnd);
}
