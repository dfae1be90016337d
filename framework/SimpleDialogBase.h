#pragma once
// Base of the pop-up dialogs: a fixed opening and closing animation on unscaled time, an
// optional dimming sprite behind, a place on the layer-close stack while open, and closing by the
// back key or a return button.
#include <functional>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "framework/SceneManager.h"

class SpriteController;

class SimpleDialogBase : public engine::Component {
    ENGINE_COMPONENT(SimpleDialogBase)
    ENGINE_METHODS(SimpleDialogBase, ::engine::Component, {Methods::OpenComplete, &SimpleDialogBase::OpenComplete},
                   {Methods::CloseComplete, &SimpleDialogBase::CloseComplete})
public:
    // Names of the methods that messages and delayed calls reach.
    struct Methods {
        static constexpr const char* OpenComplete = "OpenComplete";
        static constexpr const char* CloseComplete = "CloseComplete";
    };
public:
    // Scene settings.
    engine::Ref<SpriteController> backGround;
    engine::Ref<engine::GameObject> dialog;
    float OPEN_TIME = 0.5f;
    float FADE_ALPHA = 0.5f;
    std::function<void()> OnOpenComplete;
    std::function<void()> OnCloseComplete;

    SimpleDialogBase() = default;
    SimpleDialogBase(const SimpleDialogBase& o);

    void Open();
    void Close();
    void OpenComplete();
    void CloseComplete();
    bool IsOpen() const { return dialog && dialog->activeSelf(); }
    bool IsActive() const;
    bool IsBtnActive() const { return IsActive() && IsOpen() && !isDialogAnimation; }
    void ClickReturnButton();
    void LayerEnd(SceneManager::LayerCloseType _closeType);
    void OpenLayer();
    bool IsDialogAnimation() const { return isDialogAnimation; }
    void SetDialog(engine::GameObject* _dialog) { dialog = _dialog; }
    engine::GameObject* GetDialog() const { return dialog.get(); }

private:
    void FadeBackGround(float alpha, float time);
    engine::Color colorTemp;
    bool isDialogAnimation = false;
};
