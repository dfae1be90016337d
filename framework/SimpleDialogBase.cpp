/*
 * Opens and closes a dialog by scaling it between 0 and 1 while the sprite behind it fades. Open
 * adds a close layer and CloseComplete removes it, so the layer lasts until the closing animation
 * ends. The tweens reach OpenComplete and CloseComplete by name through this object, and
 * isDialogAnimation stays set until one of them runs, which keeps the return button from acting in
 * between.
 */
#include "framework/SimpleDialogBase.h"

#include "engine/tween/KeyTween.h"
#include "presentation/SpriteController.h"
#include "presentation/cTween.h"

using engine::KeyTween;

// A copy is closed and at rest; its completion hooks are its owner's to set.
SimpleDialogBase::SimpleDialogBase(const SimpleDialogBase& o)
    : engine::Component(o), backGround(o.backGround), dialog(o.dialog), OPEN_TIME(o.OPEN_TIME), FADE_ALPHA(o.FADE_ALPHA) {}

void SimpleDialogBase::OpenLayer() {
    if (SceneManager* sm = SceneManager::Instance())
        sm->AddNowLayerCloseCallBack(SceneManager::LayerClose::Bind(this, &SimpleDialogBase::LayerEnd));
}

bool SimpleDialogBase::IsActive() const {
    SceneManager* sm = SceneManager::Instance();
    return sm && sm->GetNowLayerCloseCallBack() ==
                     SceneManager::LayerClose::Bind(const_cast<SimpleDialogBase*>(this), &SimpleDialogBase::LayerEnd);
}

// Acts only when this dialog is the top layer, is active and is not animating, so a second press
// during closing cannot start the closing again. LayerEnd comes through here too, whatever the
// close type.
void SimpleDialogBase::ClickReturnButton() {
    if (IsBtnActive()) Close();
}

void SimpleDialogBase::LayerEnd(SceneManager::LayerCloseType /*_closeType*/) { ClickReturnButton(); }

// Needs backGround to be set; both callers test it. The fade starts from the sprite's present
// colour, so closing during the opening fade continues from the alpha reached.
void SimpleDialogBase::FadeBackGround(float alpha, float time) {
    engine::GameObject* bg = backGround->gameObject();
    KeyTween::Stop(bg);
    colorTemp = backGround->Color();
    colorTemp.a = alpha;
    engine::Ref<SpriteController> sprite = backGround;
    KeyTween::ValueTo(bg, KeyTween::Hash({"from", backGround->Color(), "to", colorTemp, "time", time, "easetype",
                                          engine::EaseType::Linear, "ignoretimescale", true, "onupdate",
                                          [sprite](engine::Color c) {
                                              if (sprite) sprite->set_Color(c);
                                          }}));
}

void SimpleDialogBase::Open() {
    // The dialog object stays active until CloseComplete, so opening it again while it is open or
    // still closing does nothing and adds no second layer.
    if (!dialog || dialog->activeSelf()) return;
    OpenLayer();
    isDialogAnimation = true;
    if (backGround) {
        backGround->set_ColorA(0);
        backGround->gameObject()->SetActive(true);
        // Half the opening time: with the default 0.5 s the background is dimmed after 0.25 s,
        // before the dialog has finished growing.
        FadeBackGround(FADE_ALPHA, OPEN_TIME * 0.5f);
    }
    KeyTween::Stop(dialog.get());
    // Set before activation, so the dialog does not appear at its earlier size.
    dialog->transform()->set_localScale({0, 0, 1});
    dialog->SetActive(true);
    KeyTween::ScaleTo(dialog.get(),
                      KeyTween::Hash({"x", 1, "y", 1, "time", OPEN_TIME, "easetype",
                                      [](float t) { return cTween::easeOutBack(0, 1, t); }, "ignoretimescale", true,
                                      "oncomplete", Methods::OpenComplete, "oncompletetarget", gameObject()}));
}

void SimpleDialogBase::OpenComplete() {
    isDialogAnimation = false;
    if (OnOpenComplete) OnOpenComplete();
}

// To be called on an open dialog, since CloseComplete will pop whichever layer is on top. The
// scale is first set to full, even if the opening was still running.
void SimpleDialogBase::Close() {
    if (!dialog) return;
    isDialogAnimation = true;
    if (backGround) FadeBackGround(0, OPEN_TIME);
    KeyTween::Stop(dialog.get());
    dialog->transform()->set_localScale({1, 1, 1});
    KeyTween::ScaleTo(dialog.get(),
                      KeyTween::Hash({"x", 0, "y", 0, "time", OPEN_TIME, "easetype",
                                      [](float t) { return cTween::easeInBack(0, 1, t); }, "ignoretimescale", true,
                                      "oncomplete", Methods::CloseComplete, "oncompletetarget", gameObject()}));
}

void SimpleDialogBase::CloseComplete() {
    if (backGround) backGround->gameObject()->SetActive(false);
    if (dialog) dialog->SetActive(false);
    isDialogAnimation = false;
    if (SceneManager* sm = SceneManager::Instance()) sm->CloseComplete();
    // Last, so the hook finds the dialog inactive, its layer removed and the animation flag clear,
    // and may open it again.
    if (OnCloseComplete) OnCloseComplete();
}
