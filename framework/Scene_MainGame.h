#pragma once
// The main-game template's marker and the bottom layer of the layer-close stack: it ignores
// every close request, so the back key does nothing on the screens.
#include "engine/Component.h"
#include "framework/SceneManager.h"

class Scene_MainGame : public engine::Component {
    ENGINE_COMPONENT(Scene_MainGame)
public:
    void OnEnable() override { OpenLayer(); }
    void LayerEnd(SceneManager::LayerCloseType /*_closeType*/) {}
    void OpenLayer();
    bool IsActive() const;
    void QuitGame() {}
};
