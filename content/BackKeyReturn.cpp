/*
 * Registers LayerEnd with the SceneManager while the object is enabled and runs onBack only when
 * the layer was closed by the back key.
 */
#include "content/BackKeyReturn.h"

namespace {
SceneManager* Layers() { return SceneManager::instance.get(); }
}  // namespace

void BackKeyReturn::OnEnable() {
    if (SceneManager* sm = Layers()) sm->AddNowLayerCloseCallBack(SceneManager::LayerClose::Bind(this, &BackKeyReturn::LayerEnd));
}

// Leaving the screen any way takes its layer down with it.
void BackKeyReturn::OnDisable() {
    if (IsActive()) Layers()->CloseComplete();
}

void BackKeyReturn::LayerEnd(SceneManager::LayerCloseType _closeType) {
    if (_closeType == SceneManager::LayerCloseType::BACK_KEY && onBack.IsSet()) onBack();
}

// Callbacks are compared by object and method, so this holds only while this screen's own layer is
// the current one.
bool BackKeyReturn::IsActive() const {
    SceneManager* sm = Layers();
    return sm && sm->GetNowLayerCloseCallBack() ==
                     SceneManager::LayerClose::Bind(const_cast<BackKeyReturn*>(this), &BackKeyReturn::LayerEnd);
}
