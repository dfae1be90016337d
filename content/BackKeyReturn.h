#pragma once
// Scene wiring for a screen that the back key should leave: while its object is shown it is the
// top layer of the layer-close stack, and the back key runs the screen's own way back (its
// return button's handler). Remove it where a screen handles the back key itself.
#include "engine/Callback.h"
#include "engine/Component.h"
#include "framework/SceneManager.h"

class BackKeyReturn : public engine::Component {
    ENGINE_COMPONENT(BackKeyReturn)
public:
    engine::Callback<> onBack;

    void OnEnable() override;
    void OnDisable() override;
    void LayerEnd(SceneManager::LayerCloseType _closeType);
    bool IsActive() const;
};
